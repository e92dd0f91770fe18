#pragma once

#include "engine/template/EnumCodec.h"
#include "engine/template/FieldSet.h"
#include "engine/template/OrderedMap.h"

#include <span>
#include <string>

namespace Pim {

enum class CardRewardType { Coin = 1, Cash = 2 };
inline constexpr engine::EnumMember<CardRewardType> CARD_REWARD_TYPES[] = {{"Coin", CardRewardType::Coin},
                                                                           {"Cash", CardRewardType::Cash}};
constexpr std::span<const engine::EnumMember<CardRewardType>> EnumMembers(CardRewardType) {
    return CARD_REWARD_TYPES;
}

// A threshold of the star box: the stars needed while the number of boxes opened is in range.
struct StarBoxData {
    int ID = 0;
    int OpenTimesMin = 0;
    int OpenTimesMax = 0;
    int Star = 0;
    int Level = 0;

    static const engine::FieldSet<StarBoxData>& Fields();
};

// A prize of the card flip; its entry's key is its ID in decimal.
struct StarBoxRewardData {
    int ID = 0;
    int Reward = 0;
    int Weight = 0;
    std::string Icon;
    std::string AuditIcon;
    float IconScale = 1;
    CardRewardType Type = CardRewardType::Coin;

    static const engine::FieldSet<StarBoxRewardData>& Fields();
};

// "Config/StarBoxConfig": { "StarBox": key -> StarBoxData, "Rewards": key -> StarBoxRewardData }.
struct StarBoxConfig {
    engine::OrderedMap<StarBoxData> boxes;
    engine::OrderedMap<StarBoxRewardData> rewards;
    bool loaded = false;

    // The threshold row for a number of boxes opened, by the tables' range rule; nothing when none.
    const StarBoxData* GetStarBox(int openTimes) const;
    // The prize whose entry is keyed by id, or nothing.
    const StarBoxRewardData* GetReward(int id) const;

    static const engine::FieldSet<StarBoxConfig>& Fields();
    static StarBoxConfig Load();
};

}  // namespace Pim
