/*
 * Assigns each table without checking its loaded flag, which is left to the readers.
 */
#include "state/ConfigManager.h"

namespace Pim {

void ConfigManager::Initialize() {
    levelRewardConfig = LevelRewardConfig::Load();
    starBoxConfig = StarBoxConfig::Load();
    commonRewardConfig = CommonRewardConfig::Load();
    turnTabRewardConfig = TurnTabRewardConfig::Load();
}

}  // namespace Pim
