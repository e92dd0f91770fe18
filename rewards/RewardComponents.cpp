#include "rewards/RewardComponents.h"

#include "rewards/CardItem.h"
#include "rewards/CardTurnOverComponent.h"
#include "rewards/LuckCardView.h"
#include "rewards/SettingView.h"
#include "rewards/StarBoxUI.h"

#include <mutex>

namespace Pim {

void RegisterRewardComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        SettingView::Register();
        CardTurnOverComponent::Register();
        CardItem::Register();
        LuckCardView::Register();
        StarBoxUI::Register();
    });
}

}  // namespace Pim
