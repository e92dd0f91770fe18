#include "minigames/slot/PimSlotModel.h"

#include "engine/core/Log.h"
#include "frame/timers/TimerManager.h"
#include "frame/util/Remainder.h"
#include "frame/util/TimeUtils.h"
#include "frame/util/UnitFormat.h"
#include "minigames/slot/PimSlotConfig.h"
#include "state/Constant.h"
#include "state/RecordStorage.h"
#include "state/SDKSetting.h"
#include "state/UserModel.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <numeric>
#include <string>

namespace Pim {
namespace {

// Redraws of the reels a short combination leaves open before the open reels are searched.
constexpr int MAX_REDRAWS = 32;

// How a spin's credit names itself to the wallet and in the "Reward" event.
constexpr const char* REWARD_MODEL = "老虎机";
constexpr const char* REWARD_NAME = "老虎机奖励";

SlotEntry DrawEntry(const PimSlotConfig::Reel& reel) {
    return TimeUtils::RandomItem(reel, [](const SlotEntry& entry) { return entry[1]; });
}

// The index of the combination a forced result shows, drawn by the combinations' weights.
size_t DrawCombination(const std::vector<SpecialRewardItem>& combinations) {
    std::vector<size_t> indices(combinations.size());
    std::iota(indices.begin(), indices.end(), size_t{0});
    return TimeUtils::RandomItem(indices, [&](const size_t& index) { return combinations[index].Weight; });
}

// A result showing the combination at index: its symbols on the reels its Match covers, the
// other reels drawn as in an ordinary spin but never so that an earlier combination of the
// table is the one the result matches.
std::vector<SlotEntry> ForcedResult(const PimSlotConfig& config, size_t index) {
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
        for (const size_t k : open) result[k] = DrawEntry(reels[k]);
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
    for (const size_t k : open) result[k] = DrawEntry(reels[k]);
    return result;
}

}  // namespace

PimSlotModel::PimSlotModel() { MonitorModel::Register(this); }

// The countdown's callbacks see the life token go and do nothing; the timer runs out by itself.
PimSlotModel::~PimSlotModel() = default;

void PimSlotModel::Save() const { RecordStorage::Save(Constant::PIM_SLOT_DATA, record); }

void PimSlotModel::Initialize() {
    // Members a stored record lacks or cannot give keep a new install's values.
    record = SlotDataStruct{};
    if (RecordStorage::Load(Constant::PIM_SLOT_DATA, record) != RecordStorage::LoadResult::Loaded)
        record = SlotDataStruct{};
    leftover = record.pendingSpin.has_value();
    Save();
    StartCooling();
}

void PimSlotModel::spinTimes(int value) {
    if (value < 0) {
        engine::Log::Warning("PimSlotModel: spinTimes " + std::to_string(value) + " is stored as 0");
        value = 0;
    }
    record.spinTimes = value;
    const SDKSetting& settings = SDKSetting::Instance();
    const long long next = static_cast<long long>(value) + 1;
    if (value >= 1 && IsMultiple(next, settings.GetSlotCoolingInterval())) {
        record.spinCd = std::max(settings.GetSlotCoolingTime(), 0);
        StartCooling();
    }
    if (value >= 1 && IsMultiple(next, settings.GetSlotVideoInterval())) record.needWatchVideo = true;
    spinComplete.Raise();
    Save();
}

void PimSlotModel::needWatchVideo(bool value) {
    record.needWatchVideo = value;
    Save();
}

std::vector<SlotEntry> PimSlotModel::GetRandomResult() {
    std::vector<SlotEntry> result = DrawResult();
    if (!result.empty()) Save();
    return result;
}

std::vector<SlotEntry> PimSlotModel::DrawResult() {
    const PimSlotConfig& config = PimSlotConfig::Instance();
    std::string why;
    if (!config.IsUsable(why)) {
        engine::Log::Error("PimSlotModel: no spin, " + why);
        return {};
    }
    const SlotConfigStruct& table = config.config();
    // Without special combinations there is nothing to force, and every spin is ordinary.
    if (record.guarantee < table.General.PrizeProgress.Value || table.SpecialReward.empty()) {
        std::vector<SlotEntry> result;
        for (const PimSlotConfig::Reel& reel : config.reels()) result.push_back(DrawEntry(reel));
        if (GetRewardMode(result) != SlotRewardMode::ORDINARY) record.guarantee = 0;
        else CollectGuarantee(result);
        return result;
    }
    record.guarantee = 0;
    return ForcedResult(config, DrawCombination(table.SpecialReward));
}

SlotSpin PimSlotModel::DrawSpin() {
    SettlePendingSpin();
    std::vector<SlotEntry> result = DrawResult();
    if (result.empty()) return {};
    SlotSpin spin = Keep(std::move(result));
    Save();
    return spin;
}

SlotSpin PimSlotModel::KeepSpin(std::vector<SlotEntry> result) {
    SettlePendingSpin();
    SlotSpin spin = Keep(std::move(result));
    Save();
    return spin;
}

SlotSpin PimSlotModel::Keep(std::vector<SlotEntry> result) {
    const SpecialRewardItem* combination = GetResultConfig(result);
    const SlotRewardMode mode = combination ? combination->RewardMode : SlotRewardMode::ORDINARY;
    std::vector<SlotRewardLine> lines = SlotRewards(result, mode, combination, PimSlotConfig::Instance());
    record.pendingSpin = SlotPendingSpin{SlotPaidRewards(lines, result, mode), false};
    // A spin drawn now is this run's, whatever was left before.
    leftover = false;
    return {std::move(result), std::move(lines)};
}

void PimSlotModel::CreditPendingSpin() {
    if (!record.pendingSpin || record.pendingSpin->credited) return;
    record.pendingSpin->credited = true;
    const SlotRewardTotals totals = SumSlotRewards(record.pendingSpin->lines);
    UserModel& wallet = UserModel::Instance();
    // The wallet refuses, with its own line, an amount that could be a debit.
    if (totals.cash != 0 && wallet.AddCash(totals.cash, REWARD_MODEL, REWARD_NAME, false))
        rewardCallback.Raise(PimRewardType::Cash);
    if (totals.coin != 0 && wallet.AddCoin(totals.coin, std::string(REWARD_MODEL) + "/" + REWARD_NAME))
        rewardCallback.Raise(PimRewardType::Coin);
    Save();
}

void PimSlotModel::CompletePendingSpin() {
    if (!record.pendingSpin) return;
    record.pendingSpin.reset();
    spinTimes(record.spinTimes + 1);
}

void PimSlotModel::SettleLeftoverSpin() {
    if (!leftover) return;
    leftover = false;
    SettlePendingSpin();
}

void PimSlotModel::SettlePendingSpin() {
    if (!record.pendingSpin) return;
    if (!record.pendingSpin->credited) {
        const SlotRewardTotals totals = SumSlotRewards(record.pendingSpin->lines);
        engine::Log::Info("PimSlotModel: the spin left unpaid in \"" + std::string(Constant::PIM_SLOT_DATA) +
                          "\" is paid now: " + UnitFormat::ToCash(totals.cash) + " cash and " +
                          UnitFormat::ToCoin(totals.coin) + " coins");
        CreditPendingSpin();
    }
    CompletePendingSpin();
}

const SpecialRewardItem* PimSlotModel::GetResultConfig(std::span<const SlotEntry> result) const {
    const SlotConfigStruct& table = PimSlotConfig::Instance().config();
    const int index = table.FindCombination(result);
    return index < 0 ? nullptr : &table.SpecialReward[static_cast<size_t>(index)];
}

SlotRewardMode PimSlotModel::GetRewardMode(std::span<const SlotEntry> result) const {
    const SpecialRewardItem* combination = GetResultConfig(result);
    return combination ? combination->RewardMode : SlotRewardMode::ORDINARY;
}

void PimSlotModel::AddGuarantee(std::span<const SlotEntry> result) {
    CollectGuarantee(result);
    Save();
}

void PimSlotModel::CollectGuarantee(std::span<const SlotEntry> result) {
    const PimSlotConfig& config = PimSlotConfig::Instance();
    long long points = record.guarantee;
    for (const SlotEntry& entry : result)
        if (const RellItem* item = config.GetItem(entry[0])) points += item->Prize;
    // The counter stays a count a stored record can hold.
    record.guarantee = static_cast<int>(std::clamp<long long>(points, 0, INT_MAX));
}

void PimSlotModel::StartCooling() {
    TimerManager& timers = TimerManager::Instance();
    // One countdown at a time, whatever restarted it.
    if (coolingTimer != 0) timers.DeleteTimer(coolingTimer);
    coolingTimer = 0;
    if (record.spinCd <= 0) return;
    coolingTimer = timers.CallActionDelay(
        [this, alive = std::weak_ptr<int>(life)] {
            if (alive.expired() || record.spinCd <= 0) return;
            record.spinCd -= 1;
            Save();
        },
        1, record.spinCd, 0);
}

}  // namespace Pim
