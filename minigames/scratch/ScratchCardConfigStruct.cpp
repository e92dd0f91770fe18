#include "minigames/scratch/ScratchCardConfigStruct.h"

#include "engine/template/ContainerCodecs.h"

namespace Pim {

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

const engine::FieldSet<RewardItem>& RewardItem::Fields() {
    static const auto fields = engine::FieldSet<RewardItem>()
                                   .Add("RewardId", &RewardItem::RewardId)
                                   .Add("RewardType", &RewardItem::RewardType)
                                   .Range(1, 2)
                                   .Add("Reward", &RewardItem::Reward);
    return fields;
}

const engine::FieldSet<ScratchCardGeneralItem>& ScratchCardGeneralItem::Fields() {
    static const auto fields = engine::FieldSet<ScratchCardGeneralItem>()
                                   .Add("Key", &ScratchCardGeneralItem::Key)
                                   .Add("Value", &ScratchCardGeneralItem::Value);
    return fields;
}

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

const engine::FieldSet<ScratchCardConfigStruct>& ScratchCardConfigStruct::Fields() {
    static const auto fields = engine::FieldSet<ScratchCardConfigStruct>()
                                   .Add("Config", &ScratchCardConfigStruct::Config)
                                   .Add("Reward", &ScratchCardConfigStruct::Reward)
                                   .Add("General", &ScratchCardConfigStruct::General);
    return fields;
}

}  // namespace Pim
