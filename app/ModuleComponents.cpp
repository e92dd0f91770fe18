#include "app/ModuleComponents.h"

#include "frame/FrameComponents.h"
#include "rewards/RewardComponents.h"
#include "rewards/common/RewardCommonComponents.h"

namespace app {

void RegisterModuleComponents() {
    Pim::RegisterFrameComponents();
    Pim::RegisterRewardCommonComponents();
    Pim::RegisterRewardComponents();
}

}  // namespace app
