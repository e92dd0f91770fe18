#pragma once

#include "engine/template/FieldSet.h"
#include "engine/template/OrderedMap.h"
#include "minigames/scratch/DayScratchCardDataModel.h"
#include "minigames/scratch/PlayerRewardModel.h"

#include <optional>

namespace Pim {

struct ScratchCardItem;
class SDKSetting;

// The scratch-card record, stored under "pim_scratchcard_data". On read the counts are clamped to
// MAX_STORED_COUNT (freeTimes, which a card may take below 0, as far below) and the cooling to
// SDKSetting::MAX_COOLING_SECONDS.
struct ScratchCardData {
    // Cards left in stock; it only ever falls.
    int cardAmount = 0;
    // Cards completed today.
    int todayTimes = 0;
    // Group counters of the cash and coin prizes.
    int todayCashTimes = 0;
    int todayCoinTimes = 0;
    // Cards completed since the install.
    int totalTimes = 0;
    // The current run of third prizes.
    int thirdTimes = 0;
    // Cards left before a rewarded video is required.
    int freeTimes = 0;
    // Rewarded videos watched for cards since the install.
    int unlockTimes = 0;
    // Seconds of cooling left before the next video may be watched.
    int coolingTime = 0;
    // Kept in the record; always false.
    bool isWatchVideo = false;
    // Set when the next draw may give a first prize.
    bool canHasFirstReward = false;
    // The first-prize stock per card, keyed by card id in decimal, in table order.
    engine::OrderedMap<DayScratchCardDataModel> dayScratchCardData;
    // The prize drawn for the card being shown, kept until the card is completed; stored as an
    // object, or null when there is none.
    std::optional<PlayerRewardModel> pendingReward;

    // The record of a new install: the stock of the settings, and a first-prize stock entry for
    // every card whose TotalMax is above 0, in table order, holding its DayMax for the first day.
    static ScratchCardData NewInstall(const SDKSetting& settings,
                                      const engine::OrderedMap<ScratchCardItem>& cards);

    static const engine::FieldSet<ScratchCardData>& Fields();
};

}  // namespace Pim
