/*
 * Hands registration on to each component family in turn; it keeps no guard of its own, so
 * repeated calls rely on the functions it calls.
 */
#include "app/ModuleComponents.h"

#include "common/RewardCommonComponents.h"
#include "frame/startup/FrameComponents.h"
#include "minigames/scratch/ScratchCardComponents.h"
#include "minigames/slot/SlotComponents.h"
#include "puzzle/PuzzleComponents.h"
#include "rewards/RewardComponents.h"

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
