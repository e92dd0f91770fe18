#pragma once

#include "engine/template/FieldSet.h"

#include <string>
#include <vector>

namespace Pim {

// One prize of the lucky wheel.
struct TurnTabRewardData {
    int ID = 0;
    float Reward = 0;
    int Weight = 0;
    std::string Icon;
    std::string AuditIcon;
    // 2 cash, 1 coin.
    int Type = 0;

    static const engine::FieldSet<TurnTabRewardData>& Fields();
};

// "Config/TurnTabRewardConfig": { "TurnTabRewardConfig": [TurnTabRewardData, ...] }, one wheel
// cell per element in file order.
struct TurnTabRewardConfig {
    std::vector<TurnTabRewardData> rewards;
    bool loaded = false;

    static const engine::FieldSet<TurnTabRewardConfig>& Fields();
    static TurnTabRewardConfig Load();
};

}  // namespace Pim
