/*
 * Runs one script that bombs the puzzle board and then uses the change-all, dumping the board
 * before, just after the bomb and just after the change. The first two dumps are compared cell by
 * cell, the last two by their number of blocks.
 */
#include "engine/core/Json.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

class PuzzleBoostersPlayTest : public testing_support::ModuleTest {
protected:
    testing_support::TempDir dir;
    std::string errors;
};

TEST_F(PuzzleBoostersPlayTest, TheDumpShowsTheBoardAsTheBombAndTheChangeAllLeaveIt) {
    const auto file = [this](const char* name) { return (dir.Path() / name).string(); };
    // The two later dumps come two frames after their tap, to catch the board before it moves on.
    // The 3 s after the bomb's dump let the blocks settle before the change-all.
    const std::string script = "wait 2\ndump " + file("before.json") +
                               "\ntap GameRoot/GUI/UIRoot/ViewLayer/ClickGamePlay/Boom\nwait 0.6\n"
                               "tap-cell 3 3\nframes 2\ndump " +
                               file("bomb.json") +
                               "\nwait 3\ntap GameRoot/GUI/UIRoot/ViewLayer/ClickGamePlay/Change\nwait 0.6\n"
                               "tap-cell 0 0\nframes 2\ndump " +
                               file("change.json") + "\n";
    ASSERT_EQ(runner_test::RunScriptCapturing(script, dir.Path(), errors), 0) << errors;
    const engine::Json before = runner_test::ReadJsonFile(file("before.json"))["board"];
    const engine::Json bomb = runner_test::ReadJsonFile(file("bomb.json"))["board"];
    const engine::Json change = runner_test::ReadJsonFile(file("change.json"))["board"];
    ASSERT_TRUE(before.is_object() && bomb.is_object() && change.is_object()) << errors;
    const int width = before["width"].get<int>();
    const int height = before["height"].get<int>();
    // A bomb at column 3, row 3 clears columns and rows 2 to 4, so the whole square needs a board
    // of at least five each way.
    ASSERT_GE(width, 5);
    ASSERT_GE(height, 5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Cells run row by row from the top: with a width of 8, column 3, row 3 is cell 27.
            const int cell = x + y * width;
            const auto i = static_cast<size_t>(cell);
            const bool inSquare = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            if (inSquare) EXPECT_TRUE(bomb["cells"][i].is_null()) << "cell " << i << " was bombed";
            else EXPECT_EQ(bomb["cells"][i], before["cells"][i]) << "cell " << i;
        }
    // The change-all's cells hold their new blocks before the moves end: the bottom row starts
    // with the largest colour, and the kinds on the board are the same as before it.
    std::map<std::string, int> changed;
    // Each new count is compared as it is made, so this ends as the highest total of one kind.
    int largest = 0;
    for (const auto& cell : change["cells"])
        if (cell.is_string()) largest = std::max(largest, ++changed[cell.get<std::string>()]);
    const int bottomRow = (height - 1) * width;
    const auto bottomLeft = static_cast<size_t>(bottomRow);
    ASSERT_TRUE(change["cells"][bottomLeft].is_string());
    const std::string first = change["cells"][bottomLeft].get<std::string>();
    // Counts are compared, not names, because several kinds may share the highest total.
    EXPECT_EQ(changed[first], largest) << "a largest colour starts from the bottom left";
    EXPECT_EQ(change["cells"][bottomLeft + 1], first);
    int elements = 0;
    // The bomb's dump gives the count from before the change-all, since settling may move blocks
    // but must not add or remove one.
    for (const auto& cell : bomb["cells"]) elements += cell.is_string() ? 1 : 0;
    int after = 0;
    for (const auto& [kind, count] : changed) after += count;
    EXPECT_EQ(after, elements) << "the change-all keeps every block of the settled board";
}

}  // namespace
