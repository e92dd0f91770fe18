#pragma once

#include "engine/template/FieldSet.h"
#include "engine/template/OrderedMap.h"

#include <string>

namespace Pim {

// One accumulated-clear reward of the puzzle view.
struct CommonRewardData {
    int ID = 0;
    // 1 is cash; anything else is shown as a coin amount.
    int RewardType = 0;
    float Min = 0;
    float Max = 0;
    // A sprite of the atlas "Atlas/Common".
    std::string Icon;
    std::string AuditIcon;
    int Weight = 0;

    static const engine::FieldSet<CommonRewardData>& Fields();
};

// "Config/CommonRewardConfig": { "CommonRewardConfig": key -> CommonRewardData }, in file order.
struct CommonRewardConfig {
    engine::OrderedMap<CommonRewardData> rewards;
    bool loaded = false;

    static const engine::FieldSet<CommonRewardConfig>& Fields();
    static CommonRewardConfig Load();
};

}  // namespace Pim
