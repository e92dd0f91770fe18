/*
 * Draws the random part of a card's face: which cells win, and what the remaining cells show. Both
 * draws remove each picked entry from a list, so a winning cell cannot repeat and a decoy is
 * limited by its copies in the pool. The results are plain indices, and no state is kept between
 * calls.
 */
#include "minigames/scratch/ScratchCardLayout.h"

#include "engine/core/Log.h"
#include "frame/util/Utils.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace Pim {
namespace {

constexpr int DECOY_COPIES = 2;

// For 3 decoys the pool is 0, 1, 2, 0, 1, 2.
std::vector<int> DecoyPool(int decoyCount) {
    std::vector<int> pool;
    for (int copy = 0; copy < DECOY_COPIES; ++copy)
        for (int decoy = 0; decoy < decoyCount; ++decoy) pool.push_back(decoy);
    return pool;
}

}  // namespace

std::array<PrizeIconSize, ScratchCardLayout::WINNING_CELLS> ScratchCardLayout::PrizeIcons(int rewardLevel) {
    using enum PrizeIconSize;
    switch (rewardLevel) {
        case 2: return {Big, Big, Small};
        case 3: return {Mini, Small, Big};
        default: return {Big, Big, Big};
    }
}

std::vector<int> ScratchCardLayout::DrawWinningCells(int cellCount) {
    std::vector<int> free(static_cast<size_t>(std::max(cellCount, 0)));
    std::iota(free.begin(), free.end(), 0);
    std::vector<int> winning;
    for (int i = 0; i < WINNING_CELLS && !free.empty(); ++i) {
        // The key is a position in free, not a cell number; once a cell has been erased the two
        // can differ.
        const int key = Utils::getRandomKeyInArrayList(free);
        winning.push_back(free[static_cast<size_t>(key)]);
        free.erase(free.begin() + key);
    }
    return winning;
}

std::vector<int> ScratchCardLayout::DrawDecoys(int decoyCount, int freeCells) {
    std::vector<int> decoys;
    // Returns before the loop, since a refilled pool would still be empty and offer nothing to
    // pick.
    if (decoyCount <= 0) return std::vector<int>(static_cast<size_t>(std::max(freeCells, 0)), -1);
    std::vector<int> pool = DecoyPool(decoyCount);
    for (int cell = 0; cell < freeCells; ++cell) {
        // With 4 decoys and 9 cells the pool's 8 entries run out before the ninth cell, which
        // draws from a second pool.
        if (pool.empty()) {
            engine::Log::Error("ScratchCardUI: " + std::to_string(decoyCount) + " decoys cannot fill " +
                               std::to_string(freeCells) +
                               " cells twice at most; some are shown three times");
            pool = DecoyPool(decoyCount);
        }
        const int key = Utils::getRandomKeyInArrayList(pool);
        decoys.push_back(pool[static_cast<size_t>(key)]);
        pool.erase(pool.begin() + key);
    }
    return decoys;
}

}  // namespace Pim
