/*
 * Deals different prizes by weight. DrawCardPrizes filters the table through ReachableCardPrizes,
 * then repeatedly draws a position in the filtered list and takes it out of the pool until count
 * prizes are collected. The results are copies, so later changes to the table do not touch them.
 */
#include "state/StarBoxPrizeDraw.h"

#include "engine/core/Log.h"
#include "frame/util/ArrayUtils.h"

#include <algorithm>
#include <string>

namespace Pim {

std::vector<StarBoxRewardData> ReachableCardPrizes(const engine::OrderedMap<StarBoxRewardData>& rewards) {
    std::vector<StarBoxRewardData> reachable;
    for (const auto& [key, prize] : rewards) {
        // The key must be the exact decimal text of the ID: with the ID 7, "7" is kept, while "07"
        // is left out.
        if (key != std::to_string(prize.ID)) {
            engine::Log::Warning("StarBoxPrizeDraw: the prize keyed \"" + key + "\" has the ID " +
                                 std::to_string(prize.ID) + " and can never be drawn");
            continue;
        }
        reachable.push_back(prize);
    }
    return reachable;
}

std::vector<StarBoxRewardData> DrawCardPrizes(const engine::OrderedMap<StarBoxRewardData>& rewards,
                                              size_t count) {
    std::vector<StarBoxRewardData> candidates = ReachableCardPrizes(rewards);
    if (candidates.size() < count) {
        engine::Log::Error("StarBoxPrizeDraw: the star box reward table has " +
                           std::to_string(candidates.size()) + " prizes to draw from; a card deal needs " +
                           std::to_string(count));
        return {};
    }
    // Candidates are picked by position, so two entries alike in every field stay two candidates.
    std::vector<size_t> positions(candidates.size());
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    std::vector<StarBoxRewardData> drawn;
    drawn.reserve(count);
    // Each round adds one prize and removes one position. The size check above therefore keeps
    // positions from running empty: 5 candidates and a count of 4 leave one over.
    while (drawn.size() < count) {
        size_t picked = ArrayUtils::RandomItem<size_t>(
            positions, [&candidates](const size_t& at) { return candidates[at].Weight; });
        // A draw that picked nothing (weights too large to add up) still deals a prize not yet drawn.
        if (std::find(positions.begin(), positions.end(), picked) == positions.end())
            picked = positions.front();
        drawn.push_back(candidates[picked]);
        // Only the position is removed. Candidates keeps its size and order, so the positions
        // still in the pool go on naming the right prizes.
        std::erase(positions, picked);
    }
    return drawn;
}

}  // namespace Pim
