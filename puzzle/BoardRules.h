#pragma once

#include "puzzle/LevelTypes.h"

#include <cstdint>
#include <vector>

namespace Quillon::Game::Common {

// What a board cell holds, as the board's rules see it. A block's kind keeps its BlockType code
// (colours 0 to 5, then Empty, Ball, Stone, Collectable); Nothing is a cell without an element.
enum class CellKind : std::int8_t {
    Nothing = -1,
    Colour1 = 0,
    Colour2 = 1,
    Colour3 = 2,
    Colour4 = 3,
    Colour5 = 4,
    Colour6 = 5,
    EmptyBlock = 7,
    Ball = 8,
    Stone = 9,
    Collectable = 10,
    Booster = 11
};

// The cell of a block of a kind (RandomBlock is a tile's kind, never a block's: it gives Nothing).
CellKind CellOfBlock(BlockType type);
// A block of a colour kind (IsColorKind): a cell's kind keeps its block's code.
constexpr bool IsColourCell(CellKind kind) { return IsColorKind(static_cast<BlockType>(kind)); }
// Any block, an empty block and a stone included; not a booster.
constexpr bool IsBlockCell(CellKind kind) {
    return IsColourCell(kind) || (kind >= CellKind::EmptyBlock && kind <= CellKind::Collectable);
}

// A board: width × height cells, row-major, cell x + y × width, row 0 on top.
struct BoardGrid {
    int width = 0;
    int height = 0;
    std::vector<CellKind> cells;

    // A positive size with one cell each; the rules do nothing with any other grid.
    bool Valid() const {
        return width > 0 && height > 0 &&
               cells.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    CellKind At(int x, int y) const {
        return cells[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width)];
    }
};

// An element going from one cell to another.
struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

// The group of the block in cell index, breadth first in layers by distance, the seed's layer
// first; neighbours are looked at above, below, left, right. Blocks of one kind match (any block
// kind, not only colours); a booster or an empty cell matches nothing. Empty when the block has
// no neighbour of its kind, so a group has at least two blocks.
std::vector<std::vector<int>> GroupLayers(const BoardGrid& grid, int index);

// Lets the elements fall, column by column from the left and in each column from the bottom up,
// and returns the moves in that order. An element falls to the lowest empty cell it reaches
// before a stone; stones never fall, and empty blocks neither fall nor stop what falls past them.
std::vector<Move> GravityMoves(BoardGrid& grid);

// Closes empty columns (no element at all; an empty block counts as one) towards the left, from
// the rightmost column on, so that several side by side all close; empty blocks stay where they
// are. Returns the moves of elements in the order made.
std::vector<Move> LeftShiftMoves(BoardGrid& grid);

// The cells a bomb on cell index clears: those of the 3 × 3 square around it that lie on the
// board, row by row from the top left, but for cells holding nothing, an empty block or a
// collectable. Empty when index is off the board.
std::vector<int> BombCells(const BoardGrid& grid, int index);

// The change-all regroups the blocks by kind: every block but an empty block leaves its cell, the
// kinds are ordered by their count, most first (among equal counts the first met, columns from the
// left, each from the bottom up), and their blocks, each kind in that order, fill the free cells
// row by row from the bottom, each row from the left. Returns one move per block taken, in that
// order (a move may end where it started); the moves happen at once, each from the board before.
std::vector<Move> ChangeAllMoves(BoardGrid& grid);

// Whether some colour block touches a block of its kind; the board is over when none does.
bool HasAnyGroup(const BoardGrid& grid);

// The score of a clear whose k-th cleared element scored tileScores[k − 1]: the sum of score × k,
// each term × 1.5 and truncated on a board six columns wide.
int ClearScore(const std::vector<int>& tileScores, int width);
// A level score with a clear's score added, held within int (scores are never negative).
int AddScore(int levelScore, int clearScore);

// The group a player taking the largest would tap: its cell (the first in cell order among equal
// groups) and its layers; cell -1 and no layers when the board has no group.
struct LargestGroupFound {
    int cell = -1;
    std::vector<std::vector<int>> layers;
};
LargestGroupFound LargestGroup(const BoardGrid& grid);
// Empties the cells of a group.
void ClearCells(BoardGrid& grid, const std::vector<std::vector<int>>& layers);

}  // namespace Quillon::Game::Common
