#pragma once

#include "frame/util/Singleton.h"
#include "state/CommonRewardConfig.h"
#include "state/LevelRewardConfig.h"
#include "state/StarBoxConfig.h"
#include "state/TurnTabRewardConfig.h"

namespace Pim {

// The puzzle's reward tables, loaded once after the first preload. A table that fails to load is
// logged and stays empty (its `loaded` false); its readers then find no content.
class ConfigManager : public Singleton<ConfigManager> {
public:
    LevelRewardConfig levelRewardConfig;
    StarBoxConfig starBoxConfig;
    CommonRewardConfig commonRewardConfig;
    TurnTabRewardConfig turnTabRewardConfig;

    // Loads the four tables, in the order level reward, star box, common reward, wheel.
    void Initialize();

private:
    friend class SingletonCreator;
    ConfigManager() = default;
};

}  // namespace Pim
