#include "app/ModuleComponents.h"

#include "frame/FrameComponents.h"
#include "puzzle/PuzzleComponents.h"
#include "rewards/RewardComponents.h"

namespace app {

void RegisterModuleComponents() {
    Pim::RegisterFrameComponents();
    Quillon::Game::Common::RegisterPuzzleComponents();
    Pim::RegisterRewardComponents();
}

}  // namespace app
