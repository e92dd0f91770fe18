/*
 * Takes a card from draw to completion, with record as the one state that is saved. Initialize
 * must run first, after the card table is loaded, since a new install's record is made from that
 * table. GetReward draws a prize and keeps it in record.pendingReward; AddCount settles the card
 * and clears it, and may start the cooling. Unlock refills the free cards, and DayReload resets
 * the day's counts and stock. AddCount and Unlock do not check CanPlay, IsNeedWatchVideo or
 * IsCooling themselves, so that is up to the caller.
 */
#include "minigames/scratch/PimScratchCardModel.h"

#include "engine/core/Log.h"
#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/ScratchPrizeDraw.h"
#include "state/Constant.h"
#include "state/RecordStorage.h"
#include "state/SDKSetting.h"

#include <algorithm>
#include <string>

namespace Pim {

PimScratchCardModel::PimScratchCardModel() { MonitorModel::Register(this); }

// The cooling countdown ends with the model.
PimScratchCardModel::~PimScratchCardModel() = default;

void PimScratchCardModel::Save() const { RecordStorage::Save(Constant::PIM_SCRATCHCARD_DATA, record); }

void PimScratchCardModel::Initialize() {
    // Members a stored record lacks or cannot give keep a new install's values.
    const ScratchCardData fresh =
        ScratchCardData::NewInstall(SDKSetting::Instance(), PimScratchCardConfig::Instance().config());
    record = fresh;
    if (RecordStorage::Load(Constant::PIM_SCRATCHCARD_DATA, record) != RecordStorage::LoadResult::Loaded)
        record = fresh;
    // A prize kept by a build that headlined the card's CardValue shows what its card can pay.
    if (record.pendingReward)
        record.pendingReward->maxReward =
            KeptPrizeHeadline(*record.pendingReward, PimScratchCardConfig::Instance());
    Save();
    prize = record.pendingReward.value_or(PlayerRewardModel{});
    StartCooling();
}

// Listeners run before the save but after record holds the new stock, so they can read it back
// from the model.
void PimScratchCardModel::cardAmount(int value) {
    record.cardAmount = value;
    amountChange.Raise(value);
    Save();
}

bool PimScratchCardModel::CanPlay() const {
    return record.todayTimes < PimScratchCardConfig::Instance().general().MaxScratchTimes.Value;
}

bool PimScratchCardModel::IsNeedWatchVideo() const { return record.freeTimes <= 0; }

bool PimScratchCardModel::IsCooling() const { return record.coolingTime > 0; }

const PlayerRewardModel* PimScratchCardModel::GetReward() {
    if (!CanPlay()) return nullptr;
    // The card on show keeps its prize until it is completed, however often it is shown.
    if (record.pendingReward) {
        prize = *record.pendingReward;
        return &prize;
    }
    const PimScratchCardConfig& table = PimScratchCardConfig::Instance();
    const int day = MonitorModel::gameDay();
    const std::optional<PlayerRewardModel> drawn =
        prizeDraw ? prizeDraw(record, table, day) : DrawScratchPrize(record, table, day);
    // Stored and saved before the prize is handed out, so a restart shows the same one. An empty
    // draw is saved too, because drawing may have changed the record.
    record.pendingReward = drawn;
    Save();
    if (!drawn) return nullptr;
    prize = *drawn;
    return &prize;
}

void PimScratchCardModel::AddCount() {
    record.todayTimes += 1;
    record.totalTimes += 1;
    record.freeTimes -= 1;
    record.pendingReward.reset();
    // This setter raises amountChange, so the counts are updated and the finished prize is cleared
    // before it; the cooling is not decided yet when listeners run.
    cardAmount(record.cardAmount - 1);
    const SDKSetting& settings = SDKSetting::Instance();
    // unlockTimes + 1 is the number of the video due next: with an interval of 3 and two videos
    // watched, 3 is tested against 3. The cast keeps the + 1 from overflowing an int.
    if (record.freeTimes <= 0 && IsMultiple(static_cast<long long>(record.unlockTimes) + 1,
                                            settings.GetScratchCardCoolingInterval())) {
        record.coolingTime = settings.GetScratchCardCoolingTime();
        StartCooling();
    }
    scratchComplete.Raise();
    Save();
}

void PimScratchCardModel::Unlock() {
    // Sets the free cards rather than adding to them, so unused ones do not pile up.
    record.freeTimes = SDKSetting::Instance().GetScratchCardVideoInterval();
    record.unlockTimes += 1;
    Save();
}

void PimScratchCardModel::OnNewDayFromLogin() { DayReload(); }

void PimScratchCardModel::OnNewDayFromDynamic() { DayReload(); }

void PimScratchCardModel::DayReload() {
    record.todayTimes = 0;
    record.todayCashTimes = 0;
    record.todayCoinTimes = 0;
    // One fewer than a watched video grants: an interval of 3 leaves 2 free cards, and an interval
    // of 1 leaves none, so the day starts with a video. The kept prize and a running cooling are
    // not touched.
    record.freeTimes = SDKSetting::Instance().GetScratchCardVideoInterval() - 1;
    const PimScratchCardConfig& table = PimScratchCardConfig::Instance();
    engine::OrderedMap<DayScratchCardDataModel> stock;
    for (auto [key, entry] : record.dayScratchCardData) {
        if (const ScratchCardItem* card = table.GetScratchCardConfig(std::to_string(entry.Id))) {
            // Today's stock comes from the lifetime stock left; DayMax serves the first day only.
            const int total = card->TotalMax;
            // With a TotalMax of 10 and 4 first prizes left, today gets 4. A TotalMax of 0 or
            // below is copied as it is.
            entry.TodayCount = total > 0 ? std::min(total, entry.TotoalMax) : total;
        } else {
            engine::Log::Error("PimScratchCardModel: the first-prize stock of card " +
                               std::to_string(entry.Id) +
                               " names a card the table does not have; it is kept as it is");
        }
        stock.Append(std::move(key), entry);
    }
    record.dayScratchCardData = std::move(stock);
    Save();
}

void PimScratchCardModel::StartCooling() {
    cooling.Start(record.coolingTime, [this] { Save(); });
}

}  // namespace Pim
