/*
 * Defines how a drawn prize is stored and how its amount is rounded for its currency. Fields sends
 * the enumerations through NumberedEnum, which accepts only the listed numbers, so a stored prize
 * cannot carry an unknown currency or level.
 */
#include "minigames/scratch/PlayerRewardModel.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

namespace Pim {
namespace {

// An enumeration stored as its number; only the listed values are read.
template <class E, E... Known>
struct NumberedEnum {
    using Value = E;

    // The number is read with a throwaway context, so that text and an unlisted number end in the
    // same single error, which names the allowed choices.
    static std::optional<E> Decode(const engine::Json& json, engine::ReadContext& ctx) {
        engine::ReadContext probe;
        if (const std::optional<int> number = engine::Codec<int>::Decode(json, probe)) {
            for (const E known : {Known...})
                if (static_cast<int>(known) == *number) return known;
        }
        std::string choices;
        for (const E known : {Known...}) {
            if (!choices.empty()) choices += ", ";
            choices += std::to_string(static_cast<int>(known));
        }
        ctx.Error(engine::Expected("one of " + choices, json));
        return std::nullopt;
    }
    static engine::Json Encode(E value) { return static_cast<int>(value); }
};

using RewardTypeCodec =
    NumberedEnum<ScratchCardRewardType, ScratchCardRewardType::Gold, ScratchCardRewardType::USD>;
using RewardLevelCodec =
    NumberedEnum<RewardLevel, RewardLevel::First, RewardLevel::Second, RewardLevel::Third>;

}  // namespace

// Halves round away from zero: 0.5 coins pay 1, while 0.4 pay 0, which the table's check refuses
// as a prize. Cash is not rounded at all.
float PrizeAmount(ScratchCardRewardType currency, float amount) {
    return currency == ScratchCardRewardType::Gold ? std::round(amount) : amount;
}

const engine::FieldSet<PlayerRewardModel>& PlayerRewardModel::Fields() {
    using P = PlayerRewardModel;
    static const auto fields = engine::FieldSet<P>()
                                   .Add("maxReward", &P::maxReward)
                                   .Add<RewardTypeCodec>("scratchCardType", &P::scratchCardType)
                                   .Add<RewardTypeCodec>("rewardType", &P::rewardType)
                                   .Add<RewardLevelCodec>("rewardLevel", &P::rewardLevel)
                                   .Add("rewardValue", &P::rewardValue);
    return fields;
}

}  // namespace Pim
