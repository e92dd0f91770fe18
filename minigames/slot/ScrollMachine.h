#pragma once

#include "minigames/slot/MachineItem.h"
#include "minigames/slot/ReelStrip.h"

namespace Pim {

// A generic scrolling strip laid out and spun as PimSlotReel is, with plain MachineItem cells and
// no award cell, reset or window of its own.
class ScrollMachine : public ReelStrip<ScrollMachine, MachineItem> {
public:
    static constexpr const char* KIND = "ScrollMachine";
    static constexpr const char* CELL_KIND = "MachineItem";

    static void WirePicture(MachineItem& cell, engine::Image* image) { cell.image = image; }
    static void Register();
};

}  // namespace Pim
