#pragma once

#include "engine/template/FieldSet.h"
#include "engine/template/OrderedMap.h"

namespace Pim {

// The settlement's cash reward for a range of levels.
struct LevelRewardData {
    int ID = 0;
    int LevelMin = 0;
    int LevelMax = 0;
    float Min = 0;
    float Max = 0;

    static const engine::FieldSet<LevelRewardData>& Fields();
};

// "Config/LevelRewardConfig": { "LevelRewardConfig": key -> LevelRewardData }, in file order.
struct LevelRewardConfig {
    engine::OrderedMap<LevelRewardData> rows;
    bool loaded = false;

    // The first row in file order whose range holds level (a row with equal bounds is open-ended
    // upward); an all-zero row when none does.
    LevelRewardData GetRewardRange(int level) const;

    static const engine::FieldSet<LevelRewardConfig>& Fields();
    static LevelRewardConfig Load();
};

}  // namespace Pim
