#include "app/ModuleComponents.h"

#include "frame/FrameComponents.h"
#include "minigames/scratch/ScratchCardComponents.h"
#include "minigames/slot/SlotComponents.h"
#include "puzzle/PuzzleComponents.h"
#include "rewards/RewardComponents.h"
#include "rewards/common/RewardCommonComponents.h"

namespace app {

void RegisterModuleComponents() {
    Pim::RegisterFrameComponents();
    Pim::RegisterRewardCommonComponents();
    Quillon::Game::Common::RegisterPuzzleComponents();
    Pim::RegisterRewardComponents();
    Pim::RegisterScratchCardComponents();
    Pim::RegisterSlotComponents();
}

}  // namespace app
