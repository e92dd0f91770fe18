/*
 * Turns a drawn reel result into payout lines, and payout lines into totals. SlotRewards takes the
 * ordinary or the special path by mode, both pass amounts through Paid, and lines that come to 0
 * are dropped last. SlotPaidRewards then works on amounts already rounded, so a paid line is its
 * drawn line times a power of two. Nothing is kept between calls, and only the ordinary path draws
 * from random.
 */
#include "minigames/slot/SlotRewards.h"

#include "engine/core/Random.h"
#include "frame/util/UnitFormat.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotModel.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Pim {
namespace {

// The table holds the type as a plain int; OrdinaryLines asks here first, so its cast to
// PimRewardType sees only Coin or Cash.
bool Pays(int type) {
    return type == static_cast<int>(PimRewardType::Coin) || type == static_cast<int>(PimRewardType::Cash);
}

// Coins are whole and cash is to the cent: the reel's count-up, the pop-up and the wallet then
// show the same number.
float Paid(PimRewardType type, float amount) {
    // std::round takes halves away from zero: 12.5 coins become 13.
    return type == PimRewardType::Coin ? std::round(amount)
                                       : static_cast<float>(UnitFormat::ShownCash(amount));
}

std::vector<SlotRewardLine> OrdinaryLines(std::span<const SlotEntry> result, const PimSlotConfig& table,
                                          engine::Rng& random) {
    std::vector<SlotRewardLine> lines;
    for (size_t reel = 0; reel < result.size(); ++reel) {
        const int id = result[reel][0];
        const RellItem* item = table.GetItem(id);
        // A skipped reel takes no number from random, so the symbols decide how many draws a spin
        // uses.
        if (PimSlotModel::IsSeven(id) || !item || !Pays(item->Type)) continue;
        const float amount = random.Range(item->RewardRange[0], item->RewardRange[1]);
        const auto type = static_cast<PimRewardType>(item->Type);
        lines.push_back({type, id, Paid(type, amount), static_cast<int>(reel)});
    }
    return lines;
}

std::vector<SlotRewardLine> SpecialLines(std::span<const SlotEntry> result,
                                         const SpecialRewardItem& combination, const PimSlotConfig& table) {
    const auto type = static_cast<PimRewardType>(combination.RewardType);
    if (combination.ObtainType == 1) {
        // The line's label goes on the first reel whose cell is not taken by a seven's show.
        size_t reel = 0;
        while (reel < result.size() && PimSlotModel::IsSeven(result[reel][0])) ++reel;
        if (reel == result.size()) reel = 0;
        // A combination without symbols shows the icon of the symbol under its label.
        int id = 0;
        // With an empty result reel is 0, which equals the size, so the bound check below prevents
        // the read and id stays 0.
        if (!combination.Match.empty()) id = combination.Match.front();
        else if (reel < result.size()) id = result[reel][0];
        return {{type, id, Paid(type, static_cast<float>(combination.Reward)), static_cast<int>(reel)}};
    }
    std::vector<SlotRewardLine> lines;
    for (size_t k = 0; k < combination.Match.size(); ++k) {
        const int id = combination.Match[k];
        const RellItem* item = table.GetItem(id);
        // A symbol the table does not know gives 0, and SlotRewards then erases its line.
        lines.push_back({type, id, item ? Paid(type, item->RewardRange[1]) : 0.0f, static_cast<int>(k)});
    }
    return lines;
}

}  // namespace

std::vector<SlotRewardLine> SlotRewardLine::Double(std::vector<SlotRewardLine> lines) {
    for (SlotRewardLine& line : lines) line.amount *= 2;
    return lines;
}

std::vector<SlotRewardLine> SlotRewards(std::span<const SlotEntry> result, SlotRewardMode mode,
                                        const SpecialRewardItem* combination, const PimSlotConfig& table,
                                        engine::Rng& random) {
    std::vector<SlotRewardLine> lines;
    if (mode == SlotRewardMode::ORDINARY) lines = OrdinaryLines(result, table, random);
    else if (combination) lines = SpecialLines(result, *combination, table);
    // This runs after the rounding, so a draw of 0.4 coins has become 0 and its line goes too.
    std::erase_if(lines, [](const SlotRewardLine& line) { return line.amount == 0; });
    return lines;
}

std::vector<int> SlotSevenReels(std::span<const SlotEntry> result) {
    std::vector<int> reels;
    for (size_t reel = 0; reel < result.size(); ++reel)
        if (PimSlotModel::IsSeven(result[reel][0])) reels.push_back(static_cast<int>(reel));
    return reels;
}

std::vector<SlotRewardLine> SlotPaidRewards(std::vector<SlotRewardLine> lines,
                                            std::span<const SlotEntry> result, SlotRewardMode mode) {
    if (mode != SlotRewardMode::ORDINARY) return lines;
    // One doubling per seven: with two sevens a line of 1.25 becomes 2.5 and then 5.
    for (size_t seven = SlotSevenReels(result).size(); seven > 0; --seven)
        lines = SlotRewardLine::Double(std::move(lines));
    return lines;
}

SlotRewardTotals SumSlotRewards(std::span<const SlotRewardLine> lines) {
    // The sums are kept in double and narrowed to float once at the end, which avoids a rounding
    // at each addition.
    double cash = 0;
    double coin = 0;
    for (const SlotRewardLine& line : lines) (line.type == PimRewardType::Cash ? cash : coin) += line.amount;
    return {static_cast<float>(cash), static_cast<float>(coin)};
}

}  // namespace Pim
