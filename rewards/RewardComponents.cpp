#include "rewards/RewardComponents.h"

#include "rewards/SettingView.h"

#include <mutex>

namespace Pim {

void RegisterRewardComponents() {
    static std::once_flag once;
    std::call_once(once, [] { SettingView::Register(); });
}

}  // namespace Pim
