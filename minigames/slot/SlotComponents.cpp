/*
 * Gathers the slot's component registrations into one call, leaving those of the reels and cells
 * to RegisterSlotReelComponents.
 */
#include "minigames/slot/SlotComponents.h"

#include "minigames/slot/PimSlotRewardItem.h"
#include "minigames/slot/PimSlotRewardView.h"
#include "minigames/slot/PimSlotView.h"
#include "minigames/slot/SlotReelComponents.h"

namespace Pim {

void RegisterSlotComponents() {
    RegisterSlotReelComponents();
    PimSlotView::Register();
    PimSlotRewardView::Register();
    PimSlotRewardItem::Register();
}

}  // namespace Pim
