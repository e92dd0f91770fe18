#pragma once

#include "frame/Remainder.h"
#include "minigames/scratch/PlayerRewardModel.h"

#include <optional>

namespace Pim {

class PimScratchCardConfig;
struct ScratchCardData;

// The rules of one scratch-card draw, over the record and the table, without saving: the
// first-prize rule, the run of third prizes, the first-prize stock and the group counters.
// gameDay gates the cards by their UnlockDay. Nothing, with an error line, when no card can give
// a prize; the first-prize flag set by this draw stays set then.
std::optional<PlayerRewardModel> DrawScratchPrize(ScratchCardData& record, const PimScratchCardConfig& table,
                                                  int gameDay);

}  // namespace Pim
