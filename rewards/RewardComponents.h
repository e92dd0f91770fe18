#pragma once

namespace Pim {

// Makes the components of the reward views, and the shared reward pieces they hold, known to
// templates (once; later calls do nothing).
void RegisterRewardComponents();

}  // namespace Pim
