#pragma once

#include "engine/core/Random.h"
#include "minigames/slot/SlotConfigStruct.h"
#include "minigames/slot/SlotTypes.h"

#include <span>
#include <vector>

namespace Pim {

class PimSlotConfig;

// One amount a spin pays, shown on one reel's label and as one line of the reward pop-up.
struct SlotRewardLine {
    PimRewardType type = PimRewardType::Coin;
    // The symbol whose icon the pop-up shows beside the amount.
    int symbolId = 0;
    float amount = 0;
    // The 0-based reel whose label shows the amount; -1: no reel shows it.
    int reel = -1;

    // The lines with every amount doubled, as one seven of an ordinary result does.
    static std::vector<SlotRewardLine> Double(std::vector<SlotRewardLine> lines);

    bool operator==(const SlotRewardLine&) const = default;
};

// The amounts of one result, drawn when the spin starts, before any seven doubles them.
// ORDINARY: one line per reel whose symbol is not the seven and is of Type 1 or 2, the amount
// drawn in the symbol's RewardRange. A special mode with ObtainType 1: one line of the
// combination's Reward on the first reel not showing the seven (reel 0 when all do), with the
// icon of the first Match symbol, or of the symbol under the label when Match is empty. Another
// ObtainType: one line per position of Match, with the top of the symbol's RewardRange, on that
// reel. No lines for a special mode without its combination. Every amount is rounded as it is
// paid, cash to cents through the cash text and coins to whole coins; a line that comes to 0 is
// no win and is left out. The amounts are drawn from random.
std::vector<SlotRewardLine> SlotRewards(std::span<const SlotEntry> result, SlotRewardMode mode,
                                        const SpecialRewardItem* combination, const PimSlotConfig& table,
                                        engine::Rng& random = engine::Random::Global());

// The reels of the result that show the seven, in reel order.
std::vector<int> SlotSevenReels(std::span<const SlotEntry> result);

// The lines as finally paid: in an ordinary result each seven doubles every amount (two sevens
// four times); special results are paid as they are.
std::vector<SlotRewardLine> SlotPaidRewards(std::vector<SlotRewardLine> lines,
                                            std::span<const SlotEntry> result, SlotRewardMode mode);

// The lines summed per currency, so that cash is credited as cash and coins as coins.
struct SlotRewardTotals {
    float cash = 0;
    float coin = 0;
};
SlotRewardTotals SumSlotRewards(std::span<const SlotRewardLine> lines);

}  // namespace Pim
