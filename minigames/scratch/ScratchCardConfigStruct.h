#pragma once

#include "engine/template/FieldSet.h"
#include "engine/template/OrderedMap.h"

#include <string>
#include <vector>

namespace Pim {

// One card of the scratch-card table; its entry's key is its ScratchCardId in decimal.
struct ScratchCardItem {
    int ScratchCardId = 0;
    // The headline the table's authors give the card, in the currency of ScratchCardType. The card
    // shows the largest prize it can draw instead; a CardValue above that is warned about at load.
    float CardValue = 0;
    // The first game day on which the card can be drawn.
    int UnlockDay = 0;
    // A ScratchCardRewardType value, copied into the card's second and third prizes; coins when
    // the table omits it.
    int ScratchCardType = 1;
    // Carried in the table; no rule reads it.
    int IsHaveFirstReward = 0;
    // First prizes over the whole install; 0 or less: none.
    int TotalMax = 0;
    // First prizes on the first day of an install.
    int DayMax = 0;
    // The reward id of the card's first prize.
    int FirstReward = 0;
    std::vector<int> SecondGoldReward;
    std::vector<int> SecondUSDReward;
    std::vector<int> ThirdGoldReward;
    std::vector<int> ThirdUSDReward;

    static const engine::FieldSet<ScratchCardItem>& Fields();
};

// One reward the cards refer to by id; its entry's key is its RewardId in decimal.
struct RewardItem {
    int RewardId = 0;
    // A ScratchCardRewardType value: 1 coins (also when the table omits it), 2 cash.
    int RewardType = 1;
    // The amount; one that is not a finite number above 0, or coins that round to none, is refused
    // at load and never drawn.
    float Reward = 0;

    static const engine::FieldSet<RewardItem>& Fields();
};

// One general limit: Key is a label for the table's authors, Value the number the rules use.
struct ScratchCardGeneralItem {
    std::string Key;
    int Value = 0;

    static const engine::FieldSet<ScratchCardGeneralItem>& Fields();
};

// The general limits of the scratch cards. Members the table omits are 0.
struct ScratchCardGeneralConfig {
    // Cards that may be completed per day.
    ScratchCardGeneralItem MaxScratchTimes;
    // Every card whose number of the day is a multiple of this carries a first prize.
    ScratchCardGeneralItem FirstRewardInterval;
    // The longest run of third prizes before a second prize is forced.
    ScratchCardGeneralItem MaxThirdReward;
    // The group length of the cash and coin counters.
    ScratchCardGeneralItem CardGroupAmount;
    // Carried; no rule reads it.
    ScratchCardGeneralItem GroupCashAmount;
    // Carried; no rule reads it.
    ScratchCardGeneralItem GroupCoinAmount;
    // Copies of the cash rewards in a second or third prize pool, beside one copy of the coin rewards.
    ScratchCardGeneralItem CashRate;
    // Carried; no rule reads it.
    ScratchCardGeneralItem CoinRate;

    static const engine::FieldSet<ScratchCardGeneralConfig>& Fields();
};

// The table "Config/ScratchCardConfig": the cards and the rewards in file order, and the limits.
struct ScratchCardConfigStruct {
    engine::OrderedMap<ScratchCardItem> Config;
    engine::OrderedMap<RewardItem> Reward;
    ScratchCardGeneralConfig General;

    static const engine::FieldSet<ScratchCardConfigStruct>& Fields();
};

}  // namespace Pim
