/*
 * Maps the level reward table's JSON to rows, loads it, and picks the row whose level span covers
 * a given level.
 */
#include "state/LevelRewardConfig.h"

#include "engine/template/ContainerCodecs.h"
#include "state/ConfigTable.h"
#include "state/RangeRule.h"

#include <cfloat>
#include <climits>

namespace Pim {

// A Range call applies to the field added just before it; LevelMin and LevelMax have none.
const engine::FieldSet<LevelRewardData>& LevelRewardData::Fields() {
    static const auto fields = engine::FieldSet<LevelRewardData>()
                                   .Add("ID", &LevelRewardData::ID)
                                   .Add("LevelMin", &LevelRewardData::LevelMin)
                                   .Add("LevelMax", &LevelRewardData::LevelMax)
                                   .Add("Min", &LevelRewardData::Min)
                                   .Range(0, FLT_MAX)
                                   .Add("Max", &LevelRewardData::Max)
                                   .Range(0, FLT_MAX);
    return fields;
}

const engine::FieldSet<LevelRewardConfig>& LevelRewardConfig::Fields() {
    static const auto fields =
        engine::FieldSet<LevelRewardConfig>().Add("LevelRewardConfig", &LevelRewardConfig::rows);
    return fields;
}

// Returns a copy, so the caller holds no pointer into rows. When no row fits, as in a table left
// empty by a failed load, the result is a default LevelRewardData.
LevelRewardData LevelRewardConfig::GetRewardRange(int level) const {
    const LevelRewardData* row =
        FirstRowInRange(rows, level, &LevelRewardData::LevelMin, &LevelRewardData::LevelMax);
    return row ? *row : LevelRewardData{};
}

LevelRewardConfig LevelRewardConfig::Load() {
    LevelRewardConfig table;
    // The call overwrites the whole struct, so loaded is stored only after it returns.
    table.loaded = LoadConfigTable("LevelRewardConfig", table);
    return table;
}

}  // namespace Pim
