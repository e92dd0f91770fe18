/*
 * Maps the JSON members of the common reward table to struct fields and loads it through
 * LoadConfigTable, giving an empty table on failure.
 */
#include "state/CommonRewardConfig.h"

#include "engine/template/ContainerCodecs.h"
#include "state/ConfigTable.h"

#include <cfloat>
#include <climits>

namespace Pim {

// Each Range bounds the field added just before it, so its place in the chain matters: here it
// keeps Min and Max from being negative.
const engine::FieldSet<CommonRewardData>& CommonRewardData::Fields() {
    static const auto fields = engine::FieldSet<CommonRewardData>()
                                   .Add("ID", &CommonRewardData::ID)
                                   .Add("RewardType", &CommonRewardData::RewardType)
                                   .Add("Min", &CommonRewardData::Min)
                                   .Range(0, FLT_MAX)
                                   .Add("Max", &CommonRewardData::Max)
                                   .Range(0, FLT_MAX)
                                   .Add("Icon", &CommonRewardData::Icon)
                                   .Add("AuditIcon", &CommonRewardData::AuditIcon)
                                   .Add("Weight", &CommonRewardData::Weight);
    return fields;
}

// The loaded flag is not declared here, so it is not read from the file.
const engine::FieldSet<CommonRewardConfig>& CommonRewardConfig::Fields() {
    static const auto fields =
        engine::FieldSet<CommonRewardConfig>().Add("CommonRewardConfig", &CommonRewardConfig::rewards);
    return fields;
}

CommonRewardConfig CommonRewardConfig::Load() {
    CommonRewardConfig table;
    // LoadConfigTable replaces the whole struct, loaded included, so the flag has to be set from
    // its result afterwards.
    table.loaded = LoadConfigTable("CommonRewardConfig", table);
    return table;
}

}  // namespace Pim
