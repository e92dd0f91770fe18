#pragma once

#include <array>
#include <vector>

namespace Pim {

// The icon sizes a card's three winning cells show.
enum class PrizeIconSize { Big, Small, Mini };

// How a card is filled: which cells carry the prize and which decoy each other cell shows. Decoys
// come from a pool holding every decoy of the design twice, so none is used more than twice.
class ScratchCardLayout {
public:
    static constexpr int WINNING_CELLS = 3;

    // The sizes of winning cells 0, 1, 2 for a prize level (1 first, 2 second, 3 third); a level
    // outside those shows three big icons.
    static std::array<PrizeIconSize, WINNING_CELLS> PrizeIcons(int rewardLevel);

    // Picks the winning cells out of cellCount cells, uniformly and in turn; fewer when there are
    // fewer cells. Cells are 0-based.
    static std::vector<int> DrawWinningCells(int cellCount);

    // A decoy index for each of freeCells cells. A design with too few decoys for its cells starts
    // the pool afresh rather than leaving a cell empty (with an error line); without decoys every
    // entry is -1.
    static std::vector<int> DrawDecoys(int decoyCount, int freeCells);
};

}  // namespace Pim
