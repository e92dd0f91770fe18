#pragma once

#include "frame/util/Remainder.h"
#include "minigames/scratch/PlayerRewardModel.h"

#include <optional>

namespace Pim {

class PimScratchCardConfig;
struct ScratchCardData;
struct ScratchCardItem;

// The rules of one scratch-card draw, over the record and the table, without saving: the
// first-prize rule, the run of third prizes, the first-prize stock and the group counters.
// gameDay gates the cards by their UnlockDay. Nothing, with an error line, when no card can give
// a prize; the first-prize flag set by this draw stays set then.
std::optional<PlayerRewardModel> DrawScratchPrize(ScratchCardData& record, const PimScratchCardConfig& table,
                                                  int gameDay);

// The largest prize in currency that card can draw from table, as it would pay: its first prize
// (cash) when it gives first prizes, and the rewards of its second- and third-prize pools. 0 when
// it can draw none in that currency.
float LargestScratchPrize(const ScratchCardItem& card, ScratchCardRewardType currency,
                          const PimScratchCardConfig& table);

// The headline of a prize kept from an earlier run: its own when that is the largest prize of a
// card that can give the prize; otherwise (kept by a build that showed CardValue) the smallest of
// those cards' largest prizes, or the prize itself when no card of the table gives it.
float KeptPrizeHeadline(const PlayerRewardModel& prize, const PimScratchCardConfig& table);

}  // namespace Pim
