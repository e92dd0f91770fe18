#include "minigames/slot/SlotDraw.h"

#include "engine/core/Log.h"
#include "frame/util/ArrayUtils.h"
#include "minigames/slot/PimSlotConfig.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <numeric>
#include <string>
#include <utility>

namespace Pim {
namespace {

// Redraws of the reels a short combination leaves open before the open reels are searched.
constexpr int MAX_REDRAWS = 32;

SlotEntry DrawEntry(const PimSlotConfig::Reel& reel, engine::Rng& random) {
    return ArrayUtils::RandomItem(random, std::span<const SlotEntry>(reel),
                                  [](const SlotEntry& entry) { return entry[1]; });
}

// The index of the combination a forced result shows, drawn by the combinations' weights.
size_t DrawCombination(const std::vector<SpecialRewardItem>& combinations, engine::Rng& random) {
    std::vector<size_t> indices(combinations.size());
    std::iota(indices.begin(), indices.end(), size_t{0});
    return ArrayUtils::RandomItem(random, std::span<const size_t>(indices),
                                  [&](const size_t& index) { return combinations[index].Weight; });
}

// A result showing the combination at index: its symbols on the reels its Match covers, the
// other reels drawn as in an ordinary spin but never so that an earlier combination of the
// table is the one the result matches.
std::vector<SlotEntry> ForcedResult(const PimSlotConfig& config, size_t index, engine::Rng& random) {
    const SlotConfigStruct& table = config.config();
    const auto& reels = config.reels();
    const std::vector<int>& match = table.SpecialReward[index].Match;
    std::vector<SlotEntry> result(reels.size());
    std::vector<size_t> open;
    for (size_t k = 0; k < reels.size(); ++k) {
        if (k >= match.size()) {
            open.push_back(k);
            continue;
        }
        // The table's check makes sure the symbol is on its reel.
        const auto found = std::find_if(reels[k].begin(), reels[k].end(),
                                        [&](const SlotEntry& entry) { return entry[0] == match[k]; });
        result[k] = found != reels[k].end() ? *found : SlotEntry{};
    }
    if (open.empty()) return result;
    const auto shows = [&] { return table.FindCombination(result) == static_cast<int>(index); };
    for (int attempt = 0; attempt < MAX_REDRAWS; ++attempt) {
        for (const size_t k : open) result[k] = DrawEntry(reels[k], random);
        if (shows()) return result;
    }
    // Rare fillings are searched row by row, so a reachable combination is always shown.
    const std::function<bool(size_t)> search = [&](size_t depth) {
        if (depth == open.size()) return shows();
        for (const SlotEntry& entry : reels[open[depth]]) {
            result[open[depth]] = entry;
            if (search(depth + 1)) return true;
        }
        return false;
    };
    if (search(0)) return result;
    engine::Log::Error(
        "PimSlotModel: special combination " + std::to_string(index) +
        " is hidden by an earlier one on every filling of the reels; the earlier one is shown");
    for (const size_t k : open) result[k] = DrawEntry(reels[k], random);
    return result;
}

}  // namespace

std::optional<SlotResultDraw> DrawSlotResult(const PimSlotConfig& config, int guarantee,
                                             engine::Rng& random) {
    std::string why;
    if (!config.IsUsable(why)) {
        engine::Log::Error("PimSlotModel: no spin, " + why);
        return std::nullopt;
    }
    const SlotConfigStruct& table = config.config();
    // Without special combinations of some weight there is nothing to force, and every spin is
    // drawn by the reels' weights.
    if (guarantee < table.General.PrizeProgress.Value || !config.ForcesCombinations()) {
        SlotResultDraw drawn;
        for (const PimSlotConfig::Reel& reel : config.reels())
            drawn.result.push_back(DrawEntry(reel, random));
        const SpecialRewardItem* combination = SlotCombinationOf(drawn.result, config);
        const bool special = combination && combination->RewardMode != SlotRewardMode::ORDINARY;
        drawn.guarantee = special ? 0 : SlotGuaranteeAfter(guarantee, drawn.result, config);
        return drawn;
    }
    return SlotResultDraw{ForcedResult(config, DrawCombination(table.SpecialReward, random), random), 0};
}

SlotOutcome SlotOutcomeOf(std::span<const SlotEntry> result, const PimSlotConfig& table,
                          engine::Rng& random) {
    SlotOutcome outcome;
    outcome.combination = SlotCombinationOf(result, table);
    outcome.mode = outcome.combination ? outcome.combination->RewardMode : SlotRewardMode::ORDINARY;
    outcome.lines = SlotRewards(result, outcome.mode, outcome.combination, table, random);
    outcome.paid = SlotPaidRewards(outcome.lines, result, outcome.mode);
    return outcome;
}

std::optional<SlotDraw> DrawSlotSpin(const PimSlotConfig& table, int guarantee, engine::Rng& random) {
    std::optional<SlotResultDraw> drawn = DrawSlotResult(table, guarantee, random);
    if (!drawn) return std::nullopt;
    SlotOutcome outcome = SlotOutcomeOf(drawn->result, table, random);
    return SlotDraw{std::move(drawn->result), std::move(outcome), drawn->guarantee};
}

const SpecialRewardItem* SlotCombinationOf(std::span<const SlotEntry> result, const PimSlotConfig& table) {
    const SlotConfigStruct& config = table.config();
    const int index = config.FindCombination(result);
    return index < 0 ? nullptr : &config.SpecialReward[static_cast<size_t>(index)];
}

int SlotGuaranteeAfter(int guarantee, std::span<const SlotEntry> result, const PimSlotConfig& table) {
    long long points = guarantee;
    for (const SlotEntry& entry : result)
        if (const RellItem* item = table.GetItem(entry[0])) points += item->Prize;
    // The counter stays a count a stored record can hold.
    return static_cast<int>(std::clamp<long long>(points, 0, INT_MAX));
}

}  // namespace Pim
