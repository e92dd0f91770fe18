/*
 * Registers the reward views and their parts as template components, after the shared reward
 * pieces.
 */
#include "rewards/RewardComponents.h"

#include "common/RewardCommonComponents.h"
#include "rewards/CardItem.h"
#include "rewards/CardTurnOverComponent.h"
#include "rewards/LuckCardView.h"
#include "rewards/SettingView.h"
#include "rewards/SpinWheelComponent.h"
#include "rewards/StarBoxUI.h"
#include "rewards/TurnRewardView.h"
#include "rewards/TurnShow.h"
#include "rewards/TurntableItem.h"
#include "rewards/TurntableView.h"

#include <mutex>

namespace Pim {

void RegisterRewardComponents() {
    RegisterRewardCommonComponents();
    // The shared registration above lies outside this flag and is reached on each call.
    // std::call_once makes a concurrent caller wait until the first has finished, so none returns
    // with the list half registered.
    static std::once_flag once;
    std::call_once(once, [] {
        SettingView::Register();
        SpinWheelComponent::Register();
        TurntableItem::Register();
        TurnShow::Register();
        TurntableView::Register();
        TurnRewardView::Register();
        CardTurnOverComponent::Register();
        CardItem::Register();
        LuckCardView::Register();
        StarBoxUI::Register();
    });
}

}  // namespace Pim
