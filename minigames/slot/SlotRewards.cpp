#include "minigames/slot/SlotRewards.h"

#include "minigames/slot/PimSlotConfig.h"

namespace Pim {

std::vector<SlotRewardLine> SlotRewardLine::Double(std::vector<SlotRewardLine> lines) {
    for (SlotRewardLine& line : lines) line.amount *= 2;
    return lines;
}

std::vector<SlotRewardLine> SlotRewards(std::span<const SlotEntry>, SlotRewardMode, const SpecialRewardItem*,
                                        const PimSlotConfig&) {
    return {};
}

std::vector<int> SlotSevenReels(std::span<const SlotEntry>) { return {}; }

std::vector<SlotRewardLine> SlotPaidRewards(std::vector<SlotRewardLine> lines, std::span<const SlotEntry>,
                                            SlotRewardMode) {
    return lines;
}

SlotRewardTotals SumSlotRewards(std::span<const SlotRewardLine>) { return {}; }

}  // namespace Pim
