/*
 * Plans a whole play of level 1 with the board rules alone, then has the runner perform the same
 * taps and compares its dumps with the plan. The level's tiles become a grid, the greedy planner
 * turns the grid into taps with a predicted score, and the taps become script commands with waits
 * between them. The tests hold only while the planner and the board clear, drop and shift cells
 * alike, because each tap is a position in the grid that the earlier taps left behind.
 */
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "puzzle/BoardRules.h"
#include "puzzle/GameConfig.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/TileMapping.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Quillon::Game::Common;

// One tap of a scripted play and what it should earn.
struct PlannedTap {
    int x = 0;
    int y = 0;
    int layers = 0;
    int score = 0;
};

// Plays a board out, always taking the largest group (the first in cell order among equals), with
// the same rules the board plays by.
std::vector<PlannedTap> PlanGreedyPlay(BoardGrid grid, const GameConfig& config) {
    std::vector<PlannedTap> taps;
    while (HasAnyGroup(grid)) {
        auto [bestIndex, best] = LargestGroup(grid);
        std::vector<int> scores;
        // The block scores are read before `ClearCells` runs, while the cells still hold the types
        // of the blocks being taken.
        for (const auto& layer : best)
            for (const int cell : layer)
                scores.push_back(
                    config.BlockScoreOf(static_cast<BlockType>(grid.cells[static_cast<size_t>(cell)])));
        // Cells are numbered row by row, so with a width of 10 the index 23 becomes x = 3, y = 2.
        taps.push_back({bestIndex % grid.width, bestIndex / grid.width, static_cast<int>(best.size()),
                        ClearScore(scores, grid.width)});
        ClearCells(grid, best);
        GravityMoves(grid);
        LeftShiftMoves(grid);
    }
    return taps;
}

class PuzzlePlayTest : public testing_support::ModuleTest {
protected:
    int Play(const std::string& script) {
        return runner_test::RunScriptCapturing(script, dir.Path(), errors);
    }
    engine::Json ReadDump(const std::string& name) const {
        return runner_test::ReadJsonFile(dir.Path() / name);
    }

    testing_support::TempDir dir;
    std::string errors;
};

TEST_F(PuzzlePlayTest, AScriptPlaysLevelOneToItsEndAndEveryClearIsCreditedThroughTheHost) {
    auto level = LevelConfig::Load("Levels/1");
    auto config = GameConfig::Load("game_configuration");
    ASSERT_TRUE(level && config);
    BoardGrid grid{level.value->width, level.value->height, {}};
    for (const auto& tile : level.value->tiles) {
        // The cast gives null for any other kind of tile, which stops the test before a plan is
        // made from a grid it cannot describe.
        const auto* block = dynamic_cast<const BlockTile*>(tile.get());
        ASSERT_NE(block, nullptr) << "level 1 is made of plain blocks";
        grid.cells.push_back(CellOfBlock(block->type));
    }
    const std::vector<PlannedTap> taps = PlanGreedyPlay(grid, *config.value);
    ASSERT_FALSE(taps.empty());

    const std::string middle = (dir.Path() / "middle.json").string();
    const std::string end = (dir.Path() / "end.json").string();
    std::string script = "wait 2\n";
    int expected = 0;
    for (const PlannedTap& tap : taps) {
        script += "tap-cell " + std::to_string(tap.x) + " " + std::to_string(tap.y) + "\n";
        // Comparing addresses picks out the first tap, which works because the loop variable is a
        // reference into `taps`.
        if (&tap == &taps.front()) script += "frames 10\ndump " + middle + "\n";
        // The pause grows with the layers of the group: three layers give 0.1 * 3 + 1.7 = 2.0
        // seconds before the next tap.
        script += "wait " + std::to_string(0.1 * tap.layers + 1.7) + "\n";
        expected += tap.score;
    }
    script += "wait " + std::to_string(0.1 * grid.width + 2.5) + "\ndump " + end + "\n";
    ASSERT_EQ(Play(script), 0) << errors;

    const engine::Json during = ReadDump("middle.json");
    ASSERT_TRUE(during.contains("board")) << "the puzzle view is open";
    EXPECT_EQ(during["board"]["level"], 1);
    EXPECT_EQ(during["board"]["width"], grid.width);
    const engine::Json after = ReadDump("end.json");
    for (const auto& cell : after["board"]["cells"]) EXPECT_TRUE(cell.is_null()) << "swept";
    EXPECT_EQ(after["board"]["score"], expected) << "every +N text arrived, the swept blocks earned nothing";
    int credits = 0;
    for (const auto& call : after["host"])
        if (call["call"] == "AddCash") ++credits;
    EXPECT_EQ(credits, static_cast<int>(taps.size())) << "one credit per clear, when its icons landed";
}

}  // namespace
