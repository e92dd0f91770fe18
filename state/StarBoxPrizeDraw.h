#pragma once

#include "engine/template/OrderedMap.h"
#include "state/StarBoxConfig.h"

#include <cstddef>
#include <vector>

namespace Pim {

// The prizes of the star box table that a draw can reach: those keyed by their ID in decimal, in
// table order. An entry keyed otherwise is logged as a warning and left out.
std::vector<StarBoxRewardData> ReachableCardPrizes(const engine::OrderedMap<StarBoxRewardData>& rewards);

// Draws count different prizes by weight, each draw from the prizes not yet drawn, and gives them
// in draw order; empty, with an error line, when the table has fewer than count reachable prizes.
std::vector<StarBoxRewardData> DrawCardPrizes(const engine::OrderedMap<StarBoxRewardData>& rewards,
                                              size_t count);

}  // namespace Pim
