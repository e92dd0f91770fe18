/*
 * Binds the names in the scratch-card table to its structs, from the root's three sections down to
 * single entries. Each Fields builds its set on the first call and returns the same one
 * afterwards. A Range belongs to the Add just before it. Reward amounts alone use
 * RewardAmountCodec, and the later check for finite rewards relies on the infinities it lets
 * through.
 */
#include "minigames/scratch/ScratchCardConfigStruct.h"

#include "engine/template/ContainerCodecs.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Pim {
namespace {

// A reward's amount: any number, one beyond the range of a float read as an infinity, so that the
// table's check refuses that reward alone rather than the read failing the whole table.
struct RewardAmountCodec {
    using Value = float;

    // Read as a double first, since 1e39 fits one but lies beyond the largest float, about 3.4e38.
    // It becomes infinity, and -1e39 becomes negative infinity. A value that is no number gives
    // nothing.
    static std::optional<float> Decode(const engine::Json& json, engine::ReadContext& ctx) {
        const std::optional<double> value = engine::Codec<double>::Decode(json, ctx);
        if (!value) return std::nullopt;
        constexpr float INF = std::numeric_limits<float>::infinity();
        // The comparison is made in double because converting an out-of-range double to float is
        // undefined. The largest float itself passes and is converted normally.
        if (std::abs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
            return *value > 0 ? INF : -INF;
        return static_cast<float>(*value);
    }
    static engine::Json Encode(float value) { return engine::Codec<float>::Encode(value); }
};

}  // namespace

// ScratchCardId should match the key the card is listed under, since lookups go by the key.
// ScratchCardType is later cast to the currency enumeration without a check, so its Range must
// keep to the values that enumeration has.
const engine::FieldSet<ScratchCardItem>& ScratchCardItem::Fields() {
    static const auto fields = engine::FieldSet<ScratchCardItem>()
                                   .Add("ScratchCardId", &ScratchCardItem::ScratchCardId)
                                   .Add("CardValue", &ScratchCardItem::CardValue)
                                   .Add("UnlockDay", &ScratchCardItem::UnlockDay)
                                   .Add("ScratchCardType", &ScratchCardItem::ScratchCardType)
                                   .Range(1, 2)
                                   .Add("IsHaveFirstReward", &ScratchCardItem::IsHaveFirstReward)
                                   .Add("TotalMax", &ScratchCardItem::TotalMax)
                                   .Add("DayMax", &ScratchCardItem::DayMax)
                                   .Add("FirstReward", &ScratchCardItem::FirstReward)
                                   .Add("SecondGoldReward", &ScratchCardItem::SecondGoldReward)
                                   .Add("SecondUSDReward", &ScratchCardItem::SecondUSDReward)
                                   .Add("ThirdGoldReward", &ScratchCardItem::ThirdGoldReward)
                                   .Add("ThirdUSDReward", &ScratchCardItem::ThirdUSDReward);
    return fields;
}

// RewardType is cast in the same way; PrizeAmount would treat a number other than Gold's as cash
// and leave it unrounded. RewardId follows the same key rule as a card's id.
const engine::FieldSet<RewardItem>& RewardItem::Fields() {
    static const auto fields = engine::FieldSet<RewardItem>()
                                   .Add("RewardId", &RewardItem::RewardId)
                                   .Add("RewardType", &RewardItem::RewardType)
                                   .Range(1, 2)
                                   .Add<RewardAmountCodec>("Reward", &RewardItem::Reward);
    return fields;
}

const engine::FieldSet<ScratchCardGeneralItem>& ScratchCardGeneralItem::Fields() {
    static const auto fields = engine::FieldSet<ScratchCardGeneralItem>()
                                   .Add("Key", &ScratchCardGeneralItem::Key)
                                   .Add("Value", &ScratchCardGeneralItem::Value);
    return fields;
}

// CanPlay compares today's count with the Value of MaxScratchTimes: at 10 the tenth card is the
// day's last, and at 0 none can be played.
const engine::FieldSet<ScratchCardGeneralConfig>& ScratchCardGeneralConfig::Fields() {
    using G = ScratchCardGeneralConfig;
    static const auto fields = engine::FieldSet<G>()
                                   .Add("MaxScratchTimes", &G::MaxScratchTimes)
                                   .Add("FirstRewardInterval", &G::FirstRewardInterval)
                                   .Add("MaxThirdReward", &G::MaxThirdReward)
                                   .Add("CardGroupAmount", &G::CardGroupAmount)
                                   .Add("GroupCashAmount", &G::GroupCashAmount)
                                   .Add("GroupCoinAmount", &G::GroupCoinAmount)
                                   .Add("CashRate", &G::CashRate)
                                   .Add("CoinRate", &G::CoinRate);
    return fields;
}

// Config and Reward are keyed maps that keep their order, while General is a single object. A
// default-constructed struct takes the place of a table that could not be read.
const engine::FieldSet<ScratchCardConfigStruct>& ScratchCardConfigStruct::Fields() {
    static const auto fields = engine::FieldSet<ScratchCardConfigStruct>()
                                   .Add("Config", &ScratchCardConfigStruct::Config)
                                   .Add("Reward", &ScratchCardConfigStruct::Reward)
                                   .Add("General", &ScratchCardConfigStruct::General);
    return fields;
}

}  // namespace Pim
