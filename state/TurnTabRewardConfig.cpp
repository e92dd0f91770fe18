/*
 * Binds the wheel's table to its JSON keys, one field set for a prize and one for the list around
 * it, and fills a fresh object on every Load.
 */
#include "state/TurnTabRewardConfig.h"

#include "engine/template/ContainerCodecs.h"
#include "state/ConfigTable.h"

#include <cfloat>
#include <climits>

namespace Pim {

const engine::FieldSet<TurnTabRewardData>& TurnTabRewardData::Fields() {
    // Built once, on the first call; Range bounds the field added just before it, so only Reward
    // has limits here.
    static const auto fields = engine::FieldSet<TurnTabRewardData>()
                                   .Add("ID", &TurnTabRewardData::ID)
                                   .Add("Reward", &TurnTabRewardData::Reward)
                                   .Range(0, FLT_MAX)
                                   .Add("Weight", &TurnTabRewardData::Weight)
                                   .Add("Icon", &TurnTabRewardData::Icon)
                                   .Add("AuditIcon", &TurnTabRewardData::AuditIcon)
                                   .Add("Type", &TurnTabRewardData::Type);
    return fields;
}

const engine::FieldSet<TurnTabRewardConfig>& TurnTabRewardConfig::Fields() {
    static const auto fields =
        engine::FieldSet<TurnTabRewardConfig>().Add("TurnTabRewardConfig", &TurnTabRewardConfig::rewards);
    return fields;
}

TurnTabRewardConfig TurnTabRewardConfig::Load() {
    TurnTabRewardConfig table;
    // The result is kept in the table because an empty rewards list alone does not tell a failed
    // load; loaded is no field, so the file cannot set it.
    table.loaded = LoadConfigTable("TurnTabRewardConfig", table);
    return table;
}

}  // namespace Pim
