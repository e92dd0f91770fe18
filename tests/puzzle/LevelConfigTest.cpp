/*
 * Checks the numbering of level files, the reading of level and settings records, the bounds of a
 * playable level and the score of an element under a list of overrides. Files are written to a
 * temporary folder that serves as the resource root and are then loaded, which gives either a
 * value or an error text. LevelConfig::Load reads a record and refuses a file that is too long,
 * while LoadPlayableLevel also refuses a board whose shape or tile count does not fit. The score
 * tests write no files and read their settings from text.
 */
#include "engine/core/Resources.h"
#include "puzzle/Block.h"
#include "puzzle/Blocker.h"
#include "puzzle/Booster.h"
#include "puzzle/GameConfig.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/PlayableLevel.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace Quillon::Game::Common;

namespace {

TEST(LevelFilesTest, LevelNumbersPlayFilesOneToHundredOnceThenCycleFromTwenty) {
    struct Case {
        int level;
        int file;
    };
    // After level 100 the files repeat in a cycle of 80: files 20 to 98, then 100. Level 179 is 78
    // steps after level 101 and plays 20 + 78 = 98. Level 180 is one step further, where 99 would
    // follow, and plays 100 instead.
    for (const Case c : {Case{1, 1},
                         {99, 99},
                         {100, 100},
                         {101, 20},
                         {179, 98},
                         {180, 100},
                         {181, 20},
                         {260, 100},
                         {261, 20},
                         {2147483647, 46}}) {
        // The last case is the largest int. It lies 2147483546 steps after level 101, which leaves
        // 26 over whole cycles of 80, so it plays file 20 + 26 = 46.
        EXPECT_EQ(LevelFileNumber(c.level), c.file) << "level " << c.level;
        EXPECT_EQ(LevelFilePath(c.level), "Levels/" + std::to_string(c.file)) << "level " << c.level;
    }
}

TEST(LevelFilesTest, FileNinetyNineIsNeverPlayedAfterLevelNinetyNine) {
    // 240 levels cover three full cycles, so each place in the cycle is met. Level 100 comes
    // before the first cycle, but its file 100 is within the same limits.
    for (int level = 100; level < 100 + 3 * 80; ++level) {
        const int file = LevelFileNumber(level);
        EXPECT_NE(file, 99) << "level " << level;
        EXPECT_GE(file, 20) << "level " << level;
        EXPECT_LE(file, 100) << "level " << level;
    }
}

// Level and settings files written to a folder of their own as the module's assets.
class LevelConfigTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        engine::Resources::SetRoot(dir.Path());
    }

    // Takes the path without its extension, the form that Load is given too, and creates the
    // folders it names, so "Levels/3" can be written into an empty folder.
    void Write(const std::string& path, const std::string& text) {
        const auto file = dir.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    testing_support::TempDir dir;
};

TEST_F(LevelConfigTest, ALevelFileReadsEveryTileRecordGoalAndTable) {
    Write("Levels/3", R"({"id": 3, "width": 2, "height": 2, "tiles": [
        {"$type": "Quillon.Game.Common.BlockTile", "blockerType": "None", "type": "Block3"},
        {"$type": "Quillon.Game.Common.BoosterTile", "type": "Dynamite"},
        {"blockerType": "Ice"},
        {"$type": "Quillon.Game.Common.BlockTile", "type": "RandomBlock"}],
      "limitType": "Time", "limit": 90, "penalty": 2,
      "goals": [{"$type": "Quillon.Game.Common.ReachScoreGoal", "score": 400},
                {"$type": "Quillon.Game.Common.CollectBlockGoal", "blockType": "Block2", "amount": 5},
                {"$type": "Quillon.Game.Common.CollectBlockerGoal", "blockerType": "Ice", "amount": 1}],
      "availableColors": ["ColorBlock1", "ColorBlock5"],
      "score1": 100, "score2": 200, "score3": 300, "score4": 400,
      "awardBoostersWithRemainingMoves": true, "awardedBoosterType": "VerticalBomb", "collectableChance": 7,
      "availableBoosters": {"Dynamite": true, "ResetItem": false},
      "scoreReward1": 0.5, "scoreReward2": 1, "scoreReward3": 1.5, "scoreReward4": 2})");
    const auto load = LevelConfig::Load("Levels/3");
    // An assertion and not an expectation, because the next line dereferences the value; the error
    // text is printed if there is none.
    ASSERT_TRUE(load) << load.error;
    const LevelConfig& level = *load.value;
    EXPECT_EQ(level.width, 2);
    ASSERT_EQ(level.tiles.size(), 4u);
    // TileAt takes the column first and then the row, and the file lists the tiles row by row. At
    // width 2, (1, 0) is the second tile and (0, 1) is the third, the one with Ice.
    const auto* block = dynamic_cast<const BlockTile*>(level.TileAt(0, 0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->type, BlockType::Block3);
    const auto* booster = dynamic_cast<const BoosterTile*>(level.TileAt(1, 0));
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->type, BoosterType::Dynamite);
    const LevelTile& plain = *level.TileAt(0, 1);
    // The typeid of a reference to a polymorphic object gives its real type, so this tells a plain
    // LevelTile from a derived one, which a cast to the base could not do.
    EXPECT_EQ(typeid(plain), typeid(LevelTile));
    EXPECT_EQ(plain.blockerType, BlockerType::Ice);
    // Column 2 lies outside a width of 2. Without a check of the column, index 2 + 0 x 2 would run
    // on into the next row and give the Ice tile.
    EXPECT_EQ(level.TileAt(2, 0), nullptr);
    EXPECT_EQ(level.limitType, LimitType::Time);
    ASSERT_EQ(level.goals.size(), 3u);
    const auto* collect = dynamic_cast<const CollectBlockGoal*>(level.goals[1].get());
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->blockType, BlockType::Block2);
    EXPECT_EQ(collect->amount, 5);
    EXPECT_EQ(level.availableColors,
              (std::vector<ColorBlockType>{ColorBlockType::ColorBlock1, ColorBlockType::ColorBlock5}));
    EXPECT_EQ(level.awardedBoosterType, BoosterType::VerticalBomb);
    EXPECT_TRUE(level.availableBoosters.at(BoosterType::Dynamite));
    EXPECT_FLOAT_EQ(level.scoreReward3, 1.5f);
    // Written back, a derived tile names its record and a plain one does not.
    const engine::Json written = engine::WriteRecord(level);
    EXPECT_EQ(written["tiles"][0]["$type"], "Quillon.Game.Common.BlockTile");
    EXPECT_FALSE(written["tiles"][2].contains("$type"));
}

TEST_F(LevelConfigTest, AMalformedFileFailsWithAnErrorAndNoValue) {
    struct Case {
        const char* what;
        const char* text;
        // The start of the expected message. Cases that give just the path leave the rest of the
        // wording open.
        const char* error;
    };
    const Case cases[] = {
        {"not JSON", R"({"width": )", "Levels/1: "},
        {"unknown $type", R"({"tiles": [{"$type": "Quillon.Game.Common.StoneTile"}]})",
         R"(Levels/1: member "tiles[0].$type": expected one of "Quillon.Game.Common.LevelTile", )"
         R"("Quillon.Game.Common.BlockTile", "Quillon.Game.Common.BoosterTile", found )"
         R"("Quillon.Game.Common.StoneTile")"},
        {"a goal without $type", R"({"goals": [{"score": 5}]})", "Levels/1: member \"goals[0]\": missing"},
        {"wrong member type", R"({"width": "six"})",
         R"(Levels/1: member "width": expected an integer, found "six")"},
        {"unknown enumeration member",
         R"({"tiles": [{"$type": "Quillon.Game.Common.BlockTile", "type": "Block9"}]})",
         R"(Levels/1: member "tiles[0].type": expected one of)"},
        {"undeclared member", R"({"width": 6, "colour": 1})", "Levels/1: "},
        {"undeclared member of a tile",
         R"({"tiles": [{"$type": "Quillon.Game.Common.BoosterTile", "type": "Dynamite", "power": 3}]})",
         "Levels/1: "},
        {"a booster table keyed by no booster", R"({"availableBoosters": {"Rocket": true}})", "Levels/1: "},
    };
    for (const Case& c : cases) {
        // The same path is overwritten for each case, so Load has to read the present text and not
        // one kept from an earlier case.
        Write("Levels/1", c.text);
        const auto load = LevelConfig::Load("Levels/1");
        EXPECT_FALSE(load.value.has_value()) << c.what;
        // With a start position of 0, rfind can match only at the beginning, so a result of 0
        // means that the error starts with the expected text.
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << c.what << ": " << load.error;
    }
    const auto missing = LevelConfig::Load("Levels/404");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "Levels/404: no such text asset");
}

// A level file is read up to its bound and no further; the board a playable level lays out fits
// the bound in each direction and has a tile for every cell.
TEST_F(LevelConfigTest, ALevelFilePastItsByteBoundOrABoardPastItsShapeBoundIsRefused) {
    const std::string small =
        R"({"width": 1, "height": 1, "tiles": [{"$type": "Quillon.Game.Common.BlockTile"}]})";
    // The padding brings the file to exactly MAX_LEVEL_FILE_BYTES, which is still read; the next
    // file has one space more and is refused. Blanks after a JSON value mean nothing, so the two
    // files differ in size alone.
    Write("Levels/1", small + std::string(MAX_LEVEL_FILE_BYTES - small.size(), ' '));
    EXPECT_TRUE(LevelConfig::Load("Levels/1")) << "a file of the bound's size is read";
    Write("Levels/1", small + std::string(MAX_LEVEL_FILE_BYTES - small.size() + 1, ' '));
    const auto large = LevelConfig::Load("Levels/1");
    EXPECT_FALSE(large);
    EXPECT_EQ(large.error, "Levels/1: larger than 262144 bytes; it is not read");

    // The number of tiles is passed apart from the width and height, so that a file can claim a
    // board that its tiles do not fill.
    const auto board = [](int width, int height, size_t tiles) {
        std::string text = R"({"width": )" + std::to_string(width) + R"(, "height": )" +
                           std::to_string(height) + R"(, "tiles": [)";
        for (size_t i = 0; i < tiles; ++i)
            text += std::string(i ? "," : "") + R"({"$type": "Quillon.Game.Common.BlockTile"})";
        return text + "]}";
    };
    struct Case {
        int width;
        int height;
        size_t tiles;
        const char* error;  // empty: the level is playable
    };
    // The 20 x 24 board lies on both bounds and passes. The 21 x 1 and 1 x 25 boards have a tile
    // for each cell, so their shape alone is refused. A million by a million cells do not fit a
    // 32-bit int, so the bounds have to be tested on each side and not on an overflowing product.
    // The 3 x 2 board needs 6 tiles and has 5.
    const Case cases[] = {
        {MAX_LEVEL_WIDTH, MAX_LEVEL_HEIGHT, size_t{MAX_LEVEL_WIDTH} * MAX_LEVEL_HEIGHT, ""},
        {MAX_LEVEL_WIDTH + 1, 1, MAX_LEVEL_WIDTH + 1, "Levels/2: the board of 21 x 1 is larger than 20 x 24"},
        {1, MAX_LEVEL_HEIGHT + 1, MAX_LEVEL_HEIGHT + 1,
         "Levels/2: the board of 1 x 25 is larger than 20 x 24"},
        {1000000, 1000000, 1, "Levels/2: the board of 1000000 x 1000000 is larger than 20 x 24"},
        {0, 5, 0, "Levels/2: the board of 0 x 5 has no cells"},
        {3, -2, 0, "Levels/2: the board of 3 x -2 has no cells"},
        {3, 2, 5, "Levels/2: 5 tiles for a board of 3 x 2"},
    };
    for (const Case& c : cases) {
        Write("Levels/2", board(c.width, c.height, c.tiles));
        const auto load = LoadPlayableLevel(2);
        EXPECT_EQ(load.error, c.error) << c.width << " x " << c.height;
        if (!*c.error) {
            ASSERT_TRUE(load);
            // The file gives no id, so the 2 has to come from the level number that was asked for.
            EXPECT_EQ(load.value->id, 2);
        }
    }
}

TEST_F(LevelConfigTest, ASettingsFileKeepsTheDefaultsOfWhatItLeavesOut) {
    Write("game_configuration", R"({"defaultTileScore": 5})");
    const auto load = GameConfig::Load("game_configuration");
    ASSERT_TRUE(load) << load.error;
    const GameConfig& config = *load.value;
    EXPECT_EQ(config.defaultTileScore, 5);
    EXPECT_TRUE(config.tileScoreOverrides.empty());
    // The at call throws for a missing key, so these lines also show that the default tables are
    // still filled after a file that does not mention them.
    EXPECT_EQ(config.boosterNeededMatches.at(BoosterType::ColorBomb), 7);
    EXPECT_EQ(config.boosterNeededMatches.at(BoosterType::Dynamite), 6);
    EXPECT_EQ(config.ingameBoosterCost.at(BoosterType::VerticalBomb), 100);
    EXPECT_EQ(config.onlineRewardTime, 60);
    EXPECT_EQ(config.flyShowTime, 120);

    // This entry names the base record outright, and the entry in the next file has no $type.
    // Neither stands for a concrete score, so both loads fail, unlike a level tile without $type,
    // which is read as a plain LevelTile.
    Write("game_configuration", R"({"tileScoreOverrides": [{"$type": "Quillon.Game.Common.TileScore"}]})");
    EXPECT_FALSE(GameConfig::Load("game_configuration"));
    Write("game_configuration", R"({"tileScoreOverrides": [{"score": 3}]})");
    EXPECT_FALSE(GameConfig::Load("game_configuration")) << "the base record is abstract";
}

// Elements of each kind on an inactive object, so that nothing wakes.
class ScoreTest : public testing_support::ModuleTest {
protected:
    template <class T>
    T* Make() {
        auto* object = engine::SceneObject::Create("Element");
        // The object is made inactive before the component is added; in the other order the
        // component would be added to an active object and could wake.
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // Takes the overrides as the text of a JSON array, "[]" for none, and places it in a whole
    // settings record, so the entries are read by their $type as those of a file are.
    static GameConfig Config(const char* overrides) {
        GameConfig config;
        engine::ReadRecordText(
            std::string(R"({"defaultTileScore": 5, "tileScoreOverrides": )") + overrides + "}", config);
        return config;
    }
};

TEST_F(ScoreTest, AnElementScoresTheFirstOverrideOfItsOwnKindElseTheDefault) {
    auto* block3 = Make<Block>();
    block3->type = BlockType::Block3;
    auto* block1 = Make<Block>();
    auto* dynamite = Make<Booster>();
    dynamite->type = BoosterType::Dynamite;
    // No type is set, so this booster keeps its default and serves the case of a booster beside a
    // BlockScore of code 0.
    auto* bomb = Make<Booster>();
    auto* ice = Make<Blocker>();
    ice->type = BlockerType::Ice;

    const GameConfig none = Config("[]");
    // Block3 is listed twice, so the order of the entries decides between 20 and 90. The scores
    // differ from one another and from the default of 5, so a value taken from the wrong entry
    // shows up in the result.
    const GameConfig some = Config(R"([
        {"$type": "Quillon.Game.Common.BlockScore", "type": "Block3", "score": 20},
        {"$type": "Quillon.Game.Common.BlockScore", "type": "Block3", "score": 90},
        {"$type": "Quillon.Game.Common.BlockScore", "type": "Block1", "score": 40},
        {"$type": "Quillon.Game.Common.BlockerScore", "type": "Ice", "score": 70},
        {"$type": "Quillon.Game.Common.BoosterScore", "type": "Dynamite", "score": 60}])");
    // Codes collide across kinds (Block1 and HorizontalBomb are both 0): each kind reads only its own.
    struct Case {
        const char* what;
        const GameConfig* config;
        const TileElement* tile;
        int score;
    };
    // The Ice entry worth 70 matches the blocker, yet the blocker gets 5: overrides count for
    // blocks and boosters but not for blockers. A null element is allowed and gets the default as
    // well.
    const Case cases[] = {
        {"no overrides", &none, block3, 5},
        {"no element", &some, nullptr, 5},
        {"first of two BlockScores", &some, block3, 20},
        {"BlockScore of its kind", &some, block1, 40},
        {"BoosterScore of its kind", &some, dynamite, 60},
        {"booster without a BoosterScore, beside a BlockScore of code 0", &some, bomb, 5},
        {"a blocker is scored at the default", &some, ice, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(c.config->GetScore(c.tile), c.score) << c.what;
}

}  // namespace
