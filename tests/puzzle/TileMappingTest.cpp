/*
 * Checks how tiles of a level file become board elements in two steps: SourceOfTile maps a tile
 * record to a pool or to a random colour, and RandomColourPool draws a pool from the level's
 * available colours. Input that cannot be served gives nullopt and one logged error, which the
 * tests count through the fixture's log. The random generator is shared state, so one test seeds
 * it to find out whether a draw was made.
 */
#include "engine/core/Random.h"
#include "puzzle/TileMapping.h"
#include "tests/support/TestSupport.h"

#include <memory>
#include <set>

using namespace Quillon::Game::Common;
using engine::LogLevel;

namespace {

class TileMappingTest : public testing_support::ModuleTest {};

// Returns the base type so that blocks and boosters fit in one table; SourceOfTile has to find out
// the derived type itself.
std::shared_ptr<LevelTile> BlockOf(BlockType type) {
    auto tile = std::make_shared<BlockTile>();
    tile->type = type;
    return tile;
}

std::shared_ptr<LevelTile> BoosterOf(BoosterType type) {
    auto tile = std::make_shared<BoosterTile>();
    tile->type = type;
    return tile;
}

TEST_F(TileMappingTest, EveryTileRecordMapsToThePoolOfItsTable) {
    struct Case {
        std::shared_ptr<LevelTile> tile;
        std::optional<ElementSource> source;
    };
    // Only Block1 to Block4 have a pool to themselves; the other fixed block types share
    // Block5Pool. That sharing is a regular result and not a failure, which the empty error log
    // confirms. RandomBlock names no pool yet, since its colour is drawn separately.
    const Case cases[] = {
        {BlockOf(BlockType::Block1), ElementSource::Block1Pool},
        {BlockOf(BlockType::Block2), ElementSource::Block2Pool},
        {BlockOf(BlockType::Block3), ElementSource::Block3Pool},
        {BlockOf(BlockType::Block4), ElementSource::Block4Pool},
        {BlockOf(BlockType::Block5), ElementSource::Block5Pool},
        {BlockOf(BlockType::Block6), ElementSource::Block5Pool},
        {BlockOf(BlockType::Empty), ElementSource::Block5Pool},
        {BlockOf(BlockType::Ball), ElementSource::Block5Pool},
        {BlockOf(BlockType::Stone), ElementSource::Block5Pool},
        {BlockOf(BlockType::Collectable), ElementSource::Block5Pool},
        {BlockOf(BlockType::RandomBlock), ElementSource::RandomColour},
        {BoosterOf(BoosterType::HorizontalBomb), ElementSource::HorizontalBombPool},
        {BoosterOf(BoosterType::VerticalBomb), ElementSource::VerticalBombPool},
        {BoosterOf(BoosterType::Dynamite), ElementSource::DynamitePool},
    };
    for (const Case& c : cases) EXPECT_EQ(SourceOfTile(*c.tile), c.source);
    EXPECT_TRUE(Log().Texts(LogLevel::Error).empty());
}

TEST_F(TileMappingTest, ATileWithoutAnElementIsAnErrorAndMapsToNothing) {
    // The first is a plain LevelTile, neither block nor booster; the other two are boosters
    // without a board element.
    for (const auto& tile : {std::make_shared<LevelTile>(), BoosterOf(BoosterType::ColorBomb),
                             BoosterOf(BoosterType::ResetItem)}) {
        // Cleared each round so that the count of one belongs to this tile. After the loop the log
        // therefore holds just the line of the last tile, the ResetItem.
        Log().Clear();
        EXPECT_EQ(SourceOfTile(*tile), std::nullopt);
        EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
    }
    EXPECT_TRUE(Log().Contains(LogLevel::Error,
                               "Level tile: a ResetItem booster tile has no board element; "
                               "the board cannot be built"));
}

TEST_F(TileMappingTest, ARandomBlockDrawsEachAvailableColourAndOnlyThose) {
    LevelConfig level;
    level.availableColors = {ColorBlockType::ColorBlock2, ColorBlockType::ColorBlock5,
                             ColorBlockType::ColorBlock2};
    std::multiset<int> drawn;
    for (int i = 0; i < 300; ++i) {
        const auto pool = RandomColourPool(level);
        ASSERT_TRUE(pool.has_value());
        drawn.insert(*pool);
    }
    // Pools are numbered from 0, so ColorBlock2 is 1 and ColorBlock5 is 4; counts adding up to 300
    // mean that nothing else was drawn.
    EXPECT_EQ(drawn.count(1) + drawn.count(4), 300u);
    // Each entry is drawn alike, so a colour listed twice comes twice as often.
    EXPECT_GT(drawn.count(1), 150u);
    // The expected shares are 200 and 100 of the 300 draws, so limits of 150 and 60 leave wide
    // room for chance.
    EXPECT_GT(drawn.count(4), 60u);
}

TEST_F(TileMappingTest, ARandomBlockWithoutAUsableColourIsAnErrorAndDrawsNothing) {
    for (const auto& colours :
         {std::vector<ColorBlockType>{},
          std::vector<ColorBlockType>{ColorBlockType::ColorBlock1, ColorBlockType::ColorBlock6}}) {
        LevelConfig level;
        level.id = 12;
        level.availableColors = colours;
        // The first value after seed 7 is noted and the generator seeded again. Getting the same
        // value after the refused call proves that it took nothing from the sequence.
        engine::Random::Seed(7);
        const float expected = engine::Random::Value();
        engine::Random::Seed(7);
        Log().Clear();
        EXPECT_EQ(RandomColourPool(level), std::nullopt);
        EXPECT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
        EXPECT_EQ(engine::Random::Value(), expected) << "a refused tile draws nothing";
    }
}

}  // namespace
