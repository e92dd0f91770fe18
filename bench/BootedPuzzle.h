#pragma once

#include "bench/BootedModule.h"
#include "bench/RunnerProcess.h"
#include "engine/core/SceneObject.h"
#include "puzzle/ClickGamePlayView.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SdlFont;
}

namespace pim_bench {

// One frame of the module's virtual clock, in seconds.
constexpr double FRAME = BootedModule::FRAME;

// A board as rows of block kinds '1' … '5', top row first.
using Rows = std::vector<std::string>;

// A board of that many columns and rows, every block of kind '1'.
Rows OneColourBoard(int width, int height);

// A level file of plain blocks, as the level files ship.
std::string LevelText(const Rows& rows);

// A copy of the shipped assets whose level 1 is the given board (the shipped assets themselves when
// rows is empty). Copied once per benchmark: the module is booted over it as often as needed.
class PuzzleAssets {
public:
    explicit PuzzleAssets(const Rows& rows);
    const std::filesystem::path& Root() const { return root; }

private:
    Scratch scratch;
    std::filesystem::path root;
};

// The module booted as the runner boots it, headless at the design resolution on the virtual
// clock, with the puzzle view open on level 1 and its blocks shown. The log stays quiet.
class BootedPuzzle {
public:
    BootedPuzzle(const PuzzleAssets& assets, std::shared_ptr<engine::SdlFont> uiFont);
    ~BootedPuzzle();
    BootedPuzzle(const BootedPuzzle&) = delete;
    BootedPuzzle& operator=(const BootedPuzzle&) = delete;

    // The open puzzle view with a started board, or nullptr.
    ClickGamePlayView* View() const { return view && view->board.gameStarted ? view : nullptr; }
    // The element of a cell of the open board, or nullptr.
    engine::SceneObject* Cell(int x, int y) const;
    // A finger's tap on the element of a cell, as the script's tap-cell makes it.
    bool TapCell(int x, int y) const;

private:
    std::shared_ptr<engine::SdlFont> font;
    std::unique_ptr<BootedModule> module;
    ClickGamePlayView* view = nullptr;
};

}  // namespace pim_bench
