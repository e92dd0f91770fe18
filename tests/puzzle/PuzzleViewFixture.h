#pragma once

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "puzzle/ClickGamePlayView.h"
#include "tests/frame/sound/SoundTestKit.h"
#include "tests/state/FakeHost.h"

#include <filesystem>
#include <string>
#include <vector>

namespace puzzle_test {

// The shipped puzzle view made from its template over the shipped assets, with the player's state
// up and a host that keeps a ledger. The assets a test writes go to a small folder of its own laid
// over the shipped ones, which stay as they are. Boards are written as rows of block kinds
// ('1' … '5').
class PuzzleViewTest : public sound_test::SoundTest {
protected:
    void SetUp() override;

    // Writes level 1 with these rows and every cleared element scoring 5, opens the view and lets
    // its blocks show.
    ClickGamePlayView* Open(const std::vector<std::string>& rows);
    // The kinds of the board, row by row, '.' for an empty cell.
    std::vector<std::string> Rows() const;
    engine::SceneObject* Cell(int x, int y) const;
    // Writes an asset file (its path below the asset root, extension included) to the test's folder.
    void WriteAsset(const std::string& relative, const std::string& text) const;

public:
    // The text of a level file with these rows.
    static std::string LevelText(const std::vector<std::string>& rows);

protected:
    // The test's own assets, laid over the shipped ones.
    testing_support::TempDir dir;
    state_test::FakeHost* host = nullptr;
    ClickGamePlayView* view = nullptr;
};

}  // namespace puzzle_test
