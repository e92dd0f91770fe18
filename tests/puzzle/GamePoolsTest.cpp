/*
 * Checks how a board's pool component picks the pool for a level tile and for the effects of a
 * block. The fixture writes small templates to a temporary folder, then compiles and instantiates
 * a board whose child objects hold one pool each. A copy stays a child of the pool object it came
 * from, so the tests read an element's origin from its parent's name. Some pools are left unset on
 * purpose, to check that a request for them gives null.
 */
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/template/Templates.h"
#include "puzzle/Block.h"
#include "puzzle/Booster.h"
#include "puzzle/GamePools.h"
#include "puzzle/PuzzleComponents.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace Quillon::Game::Common;
using engine::SceneObject;

namespace {

// A board template whose pools copy element templates written as assets: five block pools
// (each block carrying its own colour), the dynamite pool and the third colour's effects.
class GamePoolsTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        RegisterPuzzleComponents();
        // The root is set before the board is compiled, because the pools name their templates by
        // a path below this folder.
        engine::Resources::SetRoot(dir.Path());
        std::filesystem::create_directories(dir.Path() / "Prefabs" / "Test");
        for (int n = 1; n <= 5; ++n)
            Write("Block" + std::to_string(n),
                  R"({"components": [{"type": "Quillon.Game.Common.Block", "blockType": "Block)" +
                      std::to_string(n) + R"("}]})");
        Write("Dynamite",
              R"({"components": [{"type": "Quillon.Game.Common.Booster", "boosterType": "Dynamite"}]})");
        // The effects need no components, since the tests look only at the pool object they hang
        // under.
        Write("Effect", R"({})");
        std::string pools;
        std::string refs;
        for (const char* name : {"block1Pool", "block2Pool", "block3Pool", "block4Pool", "block5Pool",
                                 "dynamitePool", "block3ParticlesPool", "block3LightsPool"}) {
            std::string source = name;
            // In a colour pool's name the word Pool stands at index 6, after "block" and one
            // digit, so block3Pool gives Block3. In block3ParticlesPool it stands at index 15, and
            // the name falls through to Effect.
            if (source.rfind("block", 0) == 0 && source.find("Pool") == 6)
                source = "Block" + source.substr(5, 1);
            else if (source == "dynamitePool") source = "Dynamite";
            else source = "Effect";
            pools +=
                std::string(pools.empty() ? "" : ",") + R"({"name": ")" + name +
                R"(", "components": [{"type": "Quillon.Core.ElementObjectPool", "templateObject": "Prefabs/Test/)" +
                source + R"("}]})";
            // The component's member and the child object share one name, so a reference reads
            // "block1Pool": "block1Pool" and the same loop can write both the child and the
            // reference to it.
            refs += std::string(R"(, ")") + name + R"(": ")" + name + R"(")";
        }
        const auto document =
            engine::ParseJson(R"({"name": "Board", "components": [{"type": "Quillon.Game.Common.GamePools")" +
                              refs + R"(}], "children": [)" + pools + "]}");
        ASSERT_TRUE(document);
        const engine::TemplatePtr board = engine::Templates::Compile("Prefabs/Board", *document);
        ASSERT_TRUE(board);
        root = board->Instantiate();
        gamePools = root->GetComponent<GamePools>();
        // The frame lets the pools start. The log is cleared afterwards so that the tests count
        // only the messages they cause.
        Frames(1);
        Log().Clear();
    }

    // Takes a bare name and adds the folder and the extension, while the pools refer to the same
    // file without .json. The temporary stream closes at the end of the statement, so the file is
    // complete before it is read.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.Path() / "Prefabs" / "Test" / (name + ".json")) << text;
    }

    static std::shared_ptr<LevelTile> BlockOf(BlockType type) {
        auto tile = std::make_shared<BlockTile>();
        tile->type = type;
        return tile;
    }

    // The pool object an element was taken from.
    static std::string PoolOf(const TileElement* element) {
        return element ? element->Owner().Parent()->Name() : "none";
    }

    testing_support::TempDir dir;
    SceneObject* root = nullptr;
    GamePools* gamePools = nullptr;
    LevelConfig level;
};

TEST_F(GamePoolsTest, TheBlockPoolsAreListedByColourWhenTheComponentWakes) {
    ASSERT_EQ(gamePools->blockPools.size(), 5u);
    // Index i holds the pool of colour i + 1, so blockPools[0] is block1Pool.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(gamePools->blockPools[i]->Owner().Name(), "block" + std::to_string(i + 1) + "Pool");
}

TEST_F(GamePoolsTest, ATileTakesItsElementFromThePoolOfItsKind) {
    struct Case {
        std::shared_ptr<LevelTile> tile;
        const char* pool;
    };
    auto dynamite = std::make_shared<BoosterTile>();
    dynamite->type = BoosterType::Dynamite;
    // Stone and Block6 have no pool of their own on this board, and both are served by the fifth
    // block pool.
    const Case cases[] = {
        {BlockOf(BlockType::Block2), "block2Pool"},
        {BlockOf(BlockType::Stone), "block5Pool"},
        {BlockOf(BlockType::Block6), "block5Pool"},
        {dynamite, "dynamitePool"},
    };
    for (const Case& c : cases) {
        TileElement* element = gamePools->GetTileEntity(level, *c.tile);
        EXPECT_EQ(PoolOf(element), c.pool);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->Owner().ActiveSelf());
    }
    // A block reports the kind of its template, not the tile's.
    const auto* stone =
        dynamic_cast<const Block*>(gamePools->GetTileEntity(level, *BlockOf(BlockType::Stone)));
    ASSERT_NE(stone, nullptr);
    // block5Pool copies the Block5 template, so code that needs to know about the stone has to ask
    // the tile and not the element.
    EXPECT_EQ(stone->type, BlockType::Block5);
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(GamePoolsTest, ARandomBlockComesFromThePoolOfTheDrawnColour) {
    // With a single colour available the draw has one outcome, so the test needs no seed.
    level.availableColors = {ColorBlockType::ColorBlock3};
    EXPECT_EQ(PoolOf(gamePools->GetTileEntity(level, *BlockOf(BlockType::RandomBlock))), "block3Pool");
    // A drawn sixth colour is not sent to the fifth pool as a Block6 tile is: it gives null and
    // one error.
    level.availableColors = {ColorBlockType::ColorBlock6};
    EXPECT_EQ(gamePools->GetTileEntity(level, *BlockOf(BlockType::RandomBlock)), nullptr);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(GamePoolsTest, ATileWithoutAnElementOrWithoutAPoolGetsNothingAndTakesNothing) {
    auto colourBomb = std::make_shared<BoosterTile>();
    colourBomb->type = BoosterType::ColorBomb;
    auto bomb = std::make_shared<BoosterTile>();
    bomb->type = BoosterType::HorizontalBomb;
    // The board sets a pool for Dynamite and for no other booster, and a plain LevelTile is
    // neither a block nor a booster.
    const std::vector<std::shared_ptr<LevelTile>> tiles{colourBomb, bomb, std::make_shared<LevelTile>()};
    for (const auto& tile : tiles) {
        // Cleared for each tile, so that the count of 1 below belongs to this request alone.
        Log().Clear();
        EXPECT_EQ(gamePools->GetTileEntity(level, *tile), nullptr);
        EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
    }
    // No pool here was given an initial size, so a single child would mean that a refused request
    // had still made a copy.
    for (auto* pool : gamePools->AllPools())
        EXPECT_EQ(pool->Owner().ChildCount(), 0u) << pool->Owner().Name();
}

TEST_F(GamePoolsTest, EffectsComeOnlyForBlocksOfTheFiveColours) {
    TileElement* block3 = gamePools->GetTileEntity(level, *BlockOf(BlockType::Block3));
    SceneObject* particles = gamePools->GetParticles(block3);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->Parent()->Name(), "block3ParticlesPool");
    SceneObject* light = gamePools->GetLight(block3);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->Parent()->Name(), "block3LightsPool");

    auto dynamite = std::make_shared<BoosterTile>();
    dynamite->type = BoosterType::Dynamite;
    TileElement* booster = gamePools->GetTileEntity(level, *dynamite);
    // The pools cannot supply a Block6, as the fifth one hands out Block5 copies. A second Block
    // is therefore added to a Block1 copy and its type is set by hand.
    auto* sixth = gamePools->GetTileEntity(level, *BlockOf(BlockType::Block1))->Owner().AddComponent<Block>();
    sixth->type = BlockType::Block6;
    // The casts give the braced list one element type, without which it could not be deduced from
    // a Block pointer and a nullptr.
    for (const TileElement* other :
         {booster, static_cast<TileElement*>(sixth), static_cast<TileElement*>(nullptr)}) {
        EXPECT_EQ(gamePools->GetParticles(other), nullptr);
        EXPECT_EQ(gamePools->GetLight(other), nullptr);
    }
    // The first colour's effect pools are not set: nothing, and no crash.
    EXPECT_EQ(gamePools->GetParticles(gamePools->GetTileEntity(level, *BlockOf(BlockType::Block1))), nullptr);
}

}  // namespace
