#pragma once

#include "engine/template/FieldSet.h"
#include "minigames/scratch/ScratchCardTypes.h"

namespace Pim {

// A prize drawn for a scratch card: what the card shows and what it pays. Written with its
// enumerations as numbers.
struct PlayerRewardModel {
    // The card's headline: the largest prize in rewardType's currency that the card it was drawn
    // on can draw.
    float maxReward = 0;
    ScratchCardRewardType scratchCardType = ScratchCardRewardType::Gold;
    ScratchCardRewardType rewardType = ScratchCardRewardType::Gold;
    RewardLevel rewardLevel = RewardLevel::Third;
    // The amount paid, in coins or cash as rewardType says; coins are whole.
    float rewardValue = 0;

    static const engine::FieldSet<PlayerRewardModel>& Fields();
    bool operator==(const PlayerRewardModel&) const = default;
};

// What a prize of amount pays in currency: whole coins, the nearest to amount, or cash as it is.
float PrizeAmount(ScratchCardRewardType currency, float amount);

}  // namespace Pim
