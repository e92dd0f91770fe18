#pragma once

namespace Pim {

// Registers the slot reels' components (PimSlotReel, PimSlotReelItem, ScrollMachine, MachineItem)
// for templates.
void RegisterSlotReelComponents();

}  // namespace Pim
