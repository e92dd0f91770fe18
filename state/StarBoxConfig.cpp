/*
 * Maps the star box config into two ordered tables, thresholds and prizes, and answers lookups in
 * them. Load builds a table by value and notes in loaded what LoadConfigTable returned. GetStarBox
 * then searches by range, while GetReward searches by key.
 */
#include "state/StarBoxConfig.h"

#include "engine/template/ContainerCodecs.h"
#include "state/ConfigTable.h"
#include "state/RangeRule.h"

#include <cfloat>
#include <climits>

namespace Pim {

const engine::FieldSet<StarBoxData>& StarBoxData::Fields() {
    static const auto fields = engine::FieldSet<StarBoxData>()
                                   .Add("ID", &StarBoxData::ID)
                                   .Add("OpenTimesMin", &StarBoxData::OpenTimesMin)
                                   .Add("OpenTimesMax", &StarBoxData::OpenTimesMax)
                                   .Add("Star", &StarBoxData::Star)
                                   .Add("Level", &StarBoxData::Level);
    return fields;
}

const engine::FieldSet<StarBoxRewardData>& StarBoxRewardData::Fields() {
    // Range belongs to Reward, the member added just before it, so a negative reward is refused as
    // out of range.
    static const auto fields = engine::FieldSet<StarBoxRewardData>()
                                   .Add("ID", &StarBoxRewardData::ID)
                                   .Add("Reward", &StarBoxRewardData::Reward)
                                   .Range(0, INT_MAX)
                                   .Add("Weight", &StarBoxRewardData::Weight)
                                   .Add("Icon", &StarBoxRewardData::Icon)
                                   .Add("AuditIcon", &StarBoxRewardData::AuditIcon)
                                   .Add("IconScale", &StarBoxRewardData::IconScale)
                                   .Add("Type", &StarBoxRewardData::Type);
    return fields;
}

const engine::FieldSet<StarBoxConfig>& StarBoxConfig::Fields() {
    // The file's name for the boxes member is "StarBox". The loaded flag is not declared, so the
    // file cannot set it; Load does.
    static const auto fields = engine::FieldSet<StarBoxConfig>()
                                   .Add("StarBox", &StarBoxConfig::boxes)
                                   .Add("Rewards", &StarBoxConfig::rewards);
    return fields;
}

const StarBoxData* StarBoxConfig::GetStarBox(int openTimes) const {
    // File order decides where ranges overlap. With rows 0-2, 3-5 and 6-6, 4 gives the second row,
    // 40 gives the open-ended third and -1 gives nullptr. The pointer leads into boxes, so it must
    // not outlive the table.
    return FirstRowInRange(boxes, openTimes, &StarBoxData::OpenTimesMin, &StarBoxData::OpenTimesMax);
}

// The entry's key is compared, not its ID member: an entry keyed "7" with the ID 9 is found by 7.
const StarBoxRewardData* StarBoxConfig::GetReward(int id) const { return rewards.Find(std::to_string(id)); }

StarBoxConfig StarBoxConfig::Load() {
    StarBoxConfig table;
    table.loaded = LoadConfigTable("StarBoxConfig", table);
    return table;
}

}  // namespace Pim
