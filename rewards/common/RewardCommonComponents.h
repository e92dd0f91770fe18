#pragma once

namespace Pim {

// Makes the flying-reward service, the currency counters and the reward labels known to templates
// (once; later calls do nothing).
void RegisterRewardCommonComponents();

}  // namespace Pim
