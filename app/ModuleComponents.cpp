#include "app/ModuleComponents.h"

#include "frame/FrameComponents.h"
#include "rewards/RewardComponents.h"

namespace app {

void RegisterModuleComponents() {
    Pim::RegisterFrameComponents();
    Pim::RegisterRewardComponents();
}

}  // namespace app
