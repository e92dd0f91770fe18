/*
 * Checks the level checker on the 100 shipped levels, on small boards written out by hand and on
 * faulty files in a temporary folder. CheckLevels gives one report for each level number, with the
 * faults as text beside the board's size, colours and two scores. GreedyScore and BeamSearchScore
 * also work on a bare grid. Tests with files of their own set the resource root before they ask
 * for reports. Fault texts are compared in full, so a change of wording has to be made here too.
 */
#include "engine/core/Resources.h"
#include "puzzle/PlayableLevel.h"
#include "tests/support/TestSupport.h"
#include "tools/level_check/LevelCheck.h"

#include <filesystem>
#include <fstream>

using namespace Quillon::Game::Common;

namespace {

class LevelCheckTest : public testing_support::ModuleTest {};

// Every shipped level loads strictly, maps each tile to an element and starts with a group.
TEST_F(LevelCheckTest, TheShippedLevelsHaveNoFault) {
    const auto reports = level_check::CheckLevels(100);
    ASSERT_EQ(reports.size(), 100u);
    for (const auto& report : reports) {
        EXPECT_TRUE(report.faults.empty()) << level_check::FormatReport(report);
        EXPECT_TRUE(report.width == 6 || report.width == 8 || report.width == 10) << report.level;
        // The board's rows fit a 9:16 screen at the board's scale for the width.
        const int mostRows = report.width == 6 ? 8 : report.width == 8 ? 11 : 13;
        EXPECT_GE(report.height, 7) << report.level;
        EXPECT_LE(report.height, mostRows) << report.level;
        EXPECT_GE(report.colours, 3) << report.level;
        EXPECT_LE(report.colours, 5) << report.level;
        // The search may tie with the greedy play but must not fall below it.
        EXPECT_GE(report.searchScore, report.greedyScore) << level_check::FormatReport(report);
    }
    EXPECT_EQ(reports.front().width, 6);
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Error).empty());
}

// The kinds are listed row by row, and the height is their count over the width. The division
// drops a remainder, so a list has to fill whole rows.
BoardGrid Grid(int width, std::initializer_list<int> kinds) {
    BoardGrid grid{width, static_cast<int>(kinds.size()) / width, {}};
    for (int kind : kinds) grid.cells.push_back(static_cast<CellKind>(kind));
    return grid;
}

TEST_F(LevelCheckTest, TheSearchesPlayTheBoardOutWithTheClearScore) {
    GameConfig config;
    // The nth tile of a group counts n times these 5 points, so three tiles give 5 + 10 + 15 = 30.
    // The board played out below comes to 50 + 30 + 15 = 95.
    config.defaultTileScore = 5;
    struct Case {
        const char* what;
        BoardGrid grid;
        int greedy;
        int search;
    };
    // Each board offers at most one group at a time, so both searches have to reach the same
    // total.
    const Case cases[] = {
        // One pair on a six-wide board: 7 + 15.
        {"a pair", Grid(6, {0, 0, 1, 2, 3, 4}), 22, 22},
        {"no group", Grid(2, {0, 1, 1, 0}), 0, 0},
        // Forced: the four 1s (5+10+15+20), then the three 2s the fall lines up (5+10+15), then the
        // two 0s the closing column brings together (5+10).
        {"a board played out",
         Grid(3, {0, 2, 0,  //
                  1, 1, 1,  //
                  2, 1, 2}),
         95, 95},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(level_check::GreedyScore(c.grid, config), c.greedy) << c.what;
        EXPECT_EQ(level_check::BeamSearchScore(c.grid, config), c.search) << c.what;
    }
}

TEST_F(LevelCheckTest, ALevelWithATileWithoutAnElementOrWithoutAGroupIsAFault) {
    testing_support::TempDir dir;
    engine::Resources::SetRoot(dir.Path());
    std::filesystem::create_directories(dir.Path() / "Levels");
    // The start of a tile record, left open inside the value of its type; the pieces below add a
    // name such as Block1 and close it.
    const std::string block = R"({"$type": "Quillon.Game.Common.BlockTile", "type": ")";
    // Level 1 has a second tile that is neither block nor booster. Level 2 puts two different
    // colours side by side, so no group exists. Level 3 has a random block but no availableColors
    // to draw from.
    std::ofstream(dir.Path() / "Levels" / "1.json")
        << R"({"width": 2, "height": 1, "tiles": [)" << block << R"(Block1"}, {"blockerType": "None"}]})";
    std::ofstream(dir.Path() / "Levels" / "2.json")
        << R"({"width": 2, "height": 1, "tiles": [)" << block << R"(Block1"}, )" << block << R"(Block2"}]})";
    std::ofstream(dir.Path() / "Levels" / "3.json") << R"({"width": 2, "height": 1, "tiles": [)" << block
                                                    << R"(RandomBlock"}, )" << block << R"(Block1"}]})";
    std::ofstream(dir.Path() / "game_configuration.json") << R"({"defaultTileScore": 5})";
    // Three level files exist and four are asked for: a missing file becomes a fault in its own
    // report and does not cut the list short.
    const auto reports = level_check::CheckLevels(4);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].faults, (std::vector<std::string>{"level 1: tile 1 maps to no element"}));
    EXPECT_EQ(reports[1].faults, (std::vector<std::string>{"level 2: the board starts without a group"}));
    EXPECT_EQ(reports[2].faults,
              (std::vector<std::string>{"level 3: tile 0 is a RandomBlock without a usable colour"}));
    ASSERT_EQ(reports[3].faults.size(), 1u);
    EXPECT_EQ(reports[3].faults[0], "level 4: Levels/4: no such text asset");
}

// The checker reads a level as play does: a file or a board past play's bounds is a fault with
// the reason play logs when it skips the level.
TEST_F(LevelCheckTest, ALevelPastPlaysBoundsIsAFaultWithPlaysReason) {
    testing_support::TempDir dir;
    engine::Resources::SetRoot(dir.Path());
    std::filesystem::create_directories(dir.Path() / "Levels");
    std::string tiles;
    // 21 tiles fill the 21 x 1 board, so the tile count is right and the width alone breaks the
    // bound.
    for (int x = 0; x < 21; ++x)
        tiles += std::string(x ? "," : "") + R"({"$type": "Quillon.Game.Common.BlockTile"})";
    std::ofstream(dir.Path() / "Levels" / "1.json")
        << R"({"width": 21, "height": 1, "tiles": [)" << tiles << "]}";
    // The spaces alone reach the byte bound, so the record before them pushes the file past it.
    // The expected fault is the size, not the lack of tiles.
    std::ofstream(dir.Path() / "Levels" / "2.json")
        << R"({"width": 2, "height": 1, "tiles": []})" << std::string(MAX_LEVEL_FILE_BYTES, ' ');
    std::ofstream(dir.Path() / "game_configuration.json") << R"({"defaultTileScore": 5})";
    const auto reports = level_check::CheckLevels(2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].faults,
              (std::vector<std::string>{"level 1: Levels/1: the board of 21 x 1 is larger than 20 x 24"}));
    EXPECT_EQ(reports[1].faults,
              (std::vector<std::string>{"level 2: Levels/2: larger than 262144 bytes; it is not read"}));
}

}  // namespace
