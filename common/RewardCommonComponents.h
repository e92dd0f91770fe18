#pragma once

namespace Pim {

// Makes the flying-reward service, the currency counters, the reward labels and the pop-up scaler
// known to templates (once; later calls do nothing).
void RegisterRewardCommonComponents();

}  // namespace Pim
