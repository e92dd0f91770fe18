#pragma once

namespace Pim {

// Registers the slot machine's components for templates: the reels and their cells, the view, the
// reward pop-up and its lines.
void RegisterSlotComponents();

}  // namespace Pim
