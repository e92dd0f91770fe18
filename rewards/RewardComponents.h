#pragma once

namespace Pim {

// Makes the components of the reward views known to templates (once; later calls do nothing).
void RegisterRewardComponents();

}  // namespace Pim
