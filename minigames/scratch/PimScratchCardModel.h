#pragma once

#include "engine/core/Signal.h"
#include "frame/timers/StoredCountdown.h"
#include "frame/util/Singleton.h"
#include "minigames/scratch/PlayerRewardModel.h"
#include "minigames/scratch/ScratchCardData.h"
#include "state/MonitorModel.h"

#include <functional>
#include <optional>
#include <utility>

namespace Pim {

class PimScratchCardConfig;

// The scratch-card state over its record "pim_scratchcard_data": the card stock, today's count,
// the free cards before a rewarded video, the cooling countdown, the first-prize stock and the
// prize draw. Every change is written to the preference store at once. Registers with the day
// monitor when created; both new-day hooks run the day reload.
class PimScratchCardModel : public MonitorModel, public Singleton<PimScratchCardModel> {
public:
    // Raised with the new stock whenever cardAmount is set.
    engine::Signal<int> amountChange;
    // Raised when a card has been completed.
    engine::Signal<> scratchComplete;

    ~PimScratchCardModel() override;

    // Reads the record (or creates a new install's and stores it), and resumes a cooling
    // countdown left over from the last run.
    void Initialize();

    int cardAmount() const { return record.cardAmount; }
    void cardAmount(int value);
    int todayTimes() const { return record.todayTimes; }
    int coolingTime() const { return record.coolingTime; }
    const ScratchCardData& data() const { return record; }

    // Whether another card may be completed today.
    bool CanPlay() const;
    // Whether a rewarded video must be watched before the next card.
    bool IsNeedWatchVideo() const;
    // Whether the cooling before the next video is running.
    bool IsCooling() const;

    // The prize of the card to show: the one kept for the card not yet completed, or a new draw.
    // Nothing when today's limit is reached or nothing can be drawn (an error line says why). The
    // model owns the prize; it stays valid, and may change, until the model goes.
    const PlayerRewardModel* GetReward();
    // The draw of a new card's prize over the record, the table and the game day, as
    // DrawScratchPrize is; it may change the record as that does.
    using PrizeDraw =
        std::function<std::optional<PlayerRewardModel>(ScratchCardData&, const PimScratchCardConfig&, int)>;
    // Replaces the draw of new prizes (so a test can choose them); an empty one restores DrawScratchPrize.
    void SetPrizeDraw(PrizeDraw draw) { prizeDraw = std::move(draw); }
    // Records one completed card: today's and the total count, the free cards, the stock, and
    // the cooling when the next video is due for one.
    void AddCount();
    // Grants the free cards of one watched video.
    void Unlock();

    void OnNewDayFromLogin() override;
    void OnNewDayFromDynamic() override;

private:
    friend class SingletonCreator;
    PimScratchCardModel();

    void Save() const;
    void DayReload();
    // Starts the one-second countdown of coolingTime, replacing one that runs.
    void StartCooling();

    ScratchCardData record;
    PlayerRewardModel prize;
    PrizeDraw prizeDraw;
    // Counts the stored cooling seconds down, saving each step.
    StoredCountdown cooling;
};

}  // namespace Pim
