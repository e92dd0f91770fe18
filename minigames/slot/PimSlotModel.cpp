/*
 * Keeps the slot record and takes a spin from draw to credit to count, saving along the way.
 * DrawSpin and KeepSpin store the pending spin, CreditPendingSpin pays its stored lines, and
 * CompletePendingSpin clears it and counts it through spinTimes. SettlePendingSpin does whichever
 * of the last two steps remain, before a new spin is kept or when SettleLeftoverSpin finds one
 * from an earlier run.
 */
#include "minigames/slot/PimSlotModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/util/Remainder.h"
#include "frame/util/UnitFormat.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/SlotDraw.h"
#include "state/Constant.h"
#include "state/RecordStorage.h"
#include "state/SDKSetting.h"
#include "state/UserModel.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Pim {
namespace {

// How a spin's credit names itself to the wallet and in the "Reward" event.
constexpr const char* REWARD_MODEL = "老虎机";
constexpr const char* REWARD_NAME = "老虎机奖励";

}  // namespace

PimSlotModel::PimSlotModel() { MonitorModel::Register(this); }

// The cooling countdown ends with the model.
PimSlotModel::~PimSlotModel() = default;

void PimSlotModel::Save() const { RecordStorage::Save(Constant::PIM_SLOT_DATA, record); }

void PimSlotModel::Initialize() {
    // Members a stored record lacks or cannot give keep a new install's values.
    record = SlotDataStruct{};
    // Reset again so that nothing a failed load may have filled in stays in the record.
    if (RecordStorage::Load(Constant::PIM_SLOT_DATA, record) != RecordStorage::LoadResult::Loaded)
        record = SlotDataStruct{};
    // No spin has been drawn in this run yet, so a pending one here comes from an earlier run.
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
    // The spin after this one is what is tested: with an interval of 5, the value 4 starts the
    // cooling, and so does 9. Widening before the addition keeps the largest int from overflowing,
    // and value >= 1 keeps an interval of 1 from firing on a count of 0.
    const long long next = static_cast<long long>(value) + 1;
    if (value >= 1 && IsMultiple(next, settings.GetSlotCoolingInterval())) {
        record.spinCd = std::max(settings.GetSlotCoolingTime(), 0);
        StartCooling();
    }
    if (value >= 1 && IsMultiple(next, settings.GetSlotVideoInterval())) record.needWatchVideo = true;
    // Listeners run with the count, the cooling and the video flag already updated, but before the
    // save.
    spinComplete.Raise();
    Save();
}

void PimSlotModel::needWatchVideo(bool value) {
    record.needWatchVideo = value;
    Save();
}

// Stores only the moved guarantee. The result does not become the pending spin, so it pays nothing
// unless it is passed to KeepSpin.
std::vector<SlotEntry> PimSlotModel::GetRandomResult() {
    std::optional<SlotResultDraw> drawn =
        DrawSlotResult(PimSlotConfig::Instance(), record.guarantee, engine::Random::Global());
    if (!drawn) return {};
    record.guarantee = drawn->guarantee;
    Save();
    return std::move(drawn->result);
}

SlotSpin PimSlotModel::DrawSpin() {
    // Keep overwrites the pending spin, so an unpaid one has to be settled first or its reward
    // would be lost. This happens even if the draw below then fails.
    SettlePendingSpin();
    std::optional<SlotDraw> drawn =
        DrawSlotSpin(PimSlotConfig::Instance(), record.guarantee, engine::Random::Global());
    if (!drawn) return {};
    // The counter the draw moved and the spin it drew are kept in one save, before anything shows it.
    record.guarantee = drawn->guarantee;
    SlotSpin spin = Keep(std::move(drawn->result), std::move(drawn->outcome));
    Save();
    return spin;
}

SlotSpin PimSlotModel::KeepSpin(std::vector<SlotEntry> result) {
    SettlePendingSpin();
    SlotOutcome outcome = SlotOutcomeOf(result, PimSlotConfig::Instance(), engine::Random::Global());
    SlotSpin spin = Keep(std::move(result), std::move(outcome));
    Save();
    return spin;
}

SlotSpin PimSlotModel::Keep(std::vector<SlotEntry> result, SlotOutcome outcome) {
    // The paid lines go into the record and outcome.lines go back to the caller, so a credit never
    // depends on what the view shows.
    record.pendingSpin = SlotPendingSpin{std::move(outcome.paid), false};
    // A spin drawn now is this run's, whatever was left before.
    leftover = false;
    return {std::move(result), std::move(outcome.lines)};
}

void PimSlotModel::CreditPendingSpin() {
    if (!record.pendingSpin || record.pendingSpin->credited) return;
    // Marked before the wallet is called, so a listener that comes back here finds the spin
    // credited and cannot pay it twice.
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
    // Cleared before the count, so the save inside spinTimes stores both changes together and
    // spinComplete listeners see no pending spin.
    record.pendingSpin.reset();
    spinTimes(record.spinTimes + 1);
}

void PimSlotModel::SettleLeftoverSpin() {
    if (!leftover) return;
    // Makes a second call do nothing; Keep clears the flag too, once this run has a spin of its
    // own.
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
    // Also reached when the spin was already credited, as when a run stopped between the credit
    // and the count.
    CompletePendingSpin();
}

const SpecialRewardItem* PimSlotModel::GetResultConfig(std::span<const SlotEntry> result) const {
    return SlotCombinationOf(result, PimSlotConfig::Instance());
}

void PimSlotModel::AddGuarantee(std::span<const SlotEntry> result) {
    record.guarantee = SlotGuaranteeAfter(record.guarantee, result, PimSlotConfig::Instance());
    Save();
}

void PimSlotModel::StartCooling() {
    cooling.Start(record.spinCd, [this] { Save(); });
}

}  // namespace Pim
