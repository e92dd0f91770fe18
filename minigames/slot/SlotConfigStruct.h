#pragma once

#include "engine/template/FieldSet.h"
#include "engine/template/OrderedMap.h"
#include "minigames/slot/SlotTypes.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Pim {

// One row of the three reel strips: the row's entry on reel 1, 2 and 3.
struct RellsConfig {
    SlotEntry Rell1{};
    SlotEntry Rell2{};
    SlotEntry Rell3{};

    static const engine::FieldSet<RellsConfig>& Fields();
};

// One symbol of the reels; its entry's key is its Id in decimal.
struct RellItem {
    int Id = 0;
    // A PimRewardType value; other values pay nothing in an ordinary result.
    int Type = 0;
    // The sprite name in the atlas "Atlas/Slot".
    std::string Icon;
    // Carried in the table; no rule reads it.
    float IconScale = 1;
    // [min, max] of the amount the symbol pays.
    std::array<float, 2> RewardRange{};
    // Guarantee points the symbol adds when it is part of an ordinary result.
    int Prize = 0;

    static const engine::FieldSet<RellItem>& Fields();
};

// One special combination: symbol ids position by position from reel 1; positions past the end
// of Match are not compared, so an empty Match matches every result.
struct SpecialRewardItem {
    std::vector<int> Match;
    // The PimRewardType of the payout.
    int RewardType = 1;
    // 1: one payout of Reward for the whole line; otherwise each matched symbol pays the top of its
    // RewardRange.
    int ObtainType = 0;
    int Reward = 0;
    SlotRewardMode RewardMode = SlotRewardMode::ORDINARY;
    // The weight of the combination when a special result is forced.
    int Weight = 0;

    // Whether the result's symbols equal Match position by position.
    bool Matches(std::span<const SlotEntry> result) const;

    static const engine::FieldSet<SpecialRewardItem>& Fields();
};

// One general setting: Key is a label for the table's authors, Value the number the rules use.
struct SlotGeneralItem {
    std::string Key;
    int Value = 0;

    static const engine::FieldSet<SlotGeneralItem>& Fields();
};

struct SlotGeneralConfig {
    // The guarantee points at which the next spin is forced to a special combination.
    SlotGeneralItem PrizeProgress;

    static const engine::FieldSet<SlotGeneralConfig>& Fields();
};

// The table "Config/SlotConfig": the reel rows, the symbols, the special combinations in
// priority order, and the guarantee threshold.
struct SlotConfigStruct {
    std::vector<RellsConfig> Rells;
    engine::OrderedMap<RellItem> Items;
    std::vector<SpecialRewardItem> SpecialReward;
    SlotGeneralConfig General;

    // The index in SpecialReward of the first combination the result matches, or -1.
    int FindCombination(std::span<const SlotEntry> result) const;

    static const engine::FieldSet<SlotConfigStruct>& Fields();
};

}  // namespace Pim
