/*
 * Ties the members of the slot table's structs to their field names and finds the special
 * combination a result forms. Each Fields function builds its set on the first call, in a local
 * static, and returns that same set afterwards. SlotConfigStruct is the root, whose members have
 * the other structs as their types. FindCombination walks the combinations in table order and
 * leaves each comparison to Matches.
 */
#include "minigames/slot/SlotConfigStruct.h"

#include "engine/template/ContainerCodecs.h"
#include "engine/template/EnumCodec.h"

#include <cstddef>

namespace Pim {

const engine::FieldSet<RellsConfig>& RellsConfig::Fields() {
    static const auto fields = engine::FieldSet<RellsConfig>()
                                   .Add("Rell1", &RellsConfig::Rell1)
                                   .Add("Rell2", &RellsConfig::Rell2)
                                   .Add("Rell3", &RellsConfig::Rell3);
    return fields;
}

const engine::FieldSet<RellItem>& RellItem::Fields() {
    static const auto fields = engine::FieldSet<RellItem>()
                                   .Add("Id", &RellItem::Id)
                                   .Add("Type", &RellItem::Type)
                                   .Add("Icon", &RellItem::Icon)
                                   .Add("IconScale", &RellItem::IconScale)
                                   .Add("RewardRange", &RellItem::RewardRange)
                                   .Add("Prize", &RellItem::Prize);
    return fields;
}

// Compares only element 0 of each entry, the symbol id. A Match of {7, 7} fits the ids 7, 7, 3 but
// not 7, 3, 7.
bool SpecialRewardItem::Matches(std::span<const SlotEntry> result) const {
    // Keeps result[k] in range below; a Match longer than the result never fits.
    if (Match.size() > result.size()) return false;
    for (size_t k = 0; k < Match.size(); ++k)
        if (Match[k] != result[k][0]) return false;
    return true;
}

const engine::FieldSet<SpecialRewardItem>& SpecialRewardItem::Fields() {
    using S = SpecialRewardItem;
    // Range applies to the field added just before it, so RewardType is held to 1..2 while
    // ObtainType has no limit.
    static const auto fields = engine::FieldSet<S>()
                                   .Add("Match", &S::Match)
                                   .Add("RewardType", &S::RewardType)
                                   .Range(1, 2)
                                   .Add("ObtainType", &S::ObtainType)
                                   .Add("Reward", &S::Reward)
                                   .Add("RewardMode", &S::RewardMode)
                                   .Add("Weight", &S::Weight);
    return fields;
}

const engine::FieldSet<SlotGeneralItem>& SlotGeneralItem::Fields() {
    static const auto fields = engine::FieldSet<SlotGeneralItem>()
                                   .Add("Key", &SlotGeneralItem::Key)
                                   .Add("Value", &SlotGeneralItem::Value);
    return fields;
}

const engine::FieldSet<SlotGeneralConfig>& SlotGeneralConfig::Fields() {
    static const auto fields =
        engine::FieldSet<SlotGeneralConfig>().Add("PrizeProgress", &SlotGeneralConfig::PrizeProgress);
    return fields;
}

// The first match wins, so a longer combination must stand before a shorter one that it contains:
// {7, 7, 7} placed after {7, 7} is never found.
int SlotConfigStruct::FindCombination(std::span<const SlotEntry> result) const {
    for (size_t i = 0; i < SpecialReward.size(); ++i)
        if (SpecialReward[i].Matches(result)) return static_cast<int>(i);
    return -1;
}

const engine::FieldSet<SlotConfigStruct>& SlotConfigStruct::Fields() {
    static const auto fields = engine::FieldSet<SlotConfigStruct>()
                                   .Add("Rells", &SlotConfigStruct::Rells)
                                   .Add("Items", &SlotConfigStruct::Items)
                                   .Add("SpecialReward", &SlotConfigStruct::SpecialReward)
                                   .Add("General", &SlotConfigStruct::General);
    return fields;
}

}  // namespace Pim
