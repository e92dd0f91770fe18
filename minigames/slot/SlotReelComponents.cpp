/*
 * Gathers the registration of the slot reels' four component types, so that one call sets up all
 * of them.
 */
#include "minigames/slot/SlotReelComponents.h"

#include "minigames/slot/MachineItem.h"
#include "minigames/slot/PimSlotReel.h"
#include "minigames/slot/PimSlotReelItem.h"
#include "minigames/slot/ScrollMachine.h"

namespace Pim {

void RegisterSlotReelComponents() {
    PimSlotReelItem::Register();
    PimSlotReel::Register();
    MachineItem::Register();
    ScrollMachine::Register();
}

}  // namespace Pim
