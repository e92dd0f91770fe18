#pragma once

namespace Pim {

// Registers the scratch-card view's components for templates.
void RegisterScratchCardComponents();

}  // namespace Pim
