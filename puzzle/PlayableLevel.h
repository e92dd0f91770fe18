#pragma once

#include "puzzle/LevelConfig.h"

#include <optional>
#include <string>

namespace Quillon::Game::Common {

// The largest board, in cells. The shipped boards are at most 10 wide and 13 tall; at half the
// shipped cell size (32 of the view's 64 units, 34 with the spacing) the 9:16 screen's board area
// (712 × 851 units less the frame) holds 20 columns and 24 rows, and smaller cells are too small
// to tap.
inline constexpr int MAX_LEVEL_WIDTH = 20;
inline constexpr int MAX_LEVEL_HEIGHT = 24;

// Every level file that a level number from here on can play lies within this many levels: files
// 1 to 100 in order, then a cycle of 80 of them (LevelFileNumber).
inline constexpr int LEVEL_SEARCH_LIMIT = 100;

// Why play cannot lay out the board of a level: it has no cells, is wider or taller than the
// bounds, or has other than width × height tiles. Nothing when it can.
std::optional<std::string> BoardShapeFault(const LevelConfig& level);

// The level file of a level number, read by LevelConfig::Load, with its id set to the number; a board of a
// shape play cannot lay out is an error too. The error names the file.
Quillon::Core::JsonLoad<LevelConfig> LoadPlayableLevel(int level);

}  // namespace Quillon::Game::Common
