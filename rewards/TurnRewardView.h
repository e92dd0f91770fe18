#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/BaseUI.h"
#include "state/TurnTabRewardConfig.h"

namespace Pim {

// The wheel's prize view "TurnReward": the prize plain and doubled; the plain button appears after
// two seconds. Either button closes the view and sends the prize flying to its counter, where it
// is credited once as the icons land.
class TurnRewardView : public BaseUI {
public:
    static constexpr const char* VIEW_NAME = "TurnReward";

    engine::Ref<engine::Text> lblReward;
    engine::Ref<engine::Text> lblDoubleReward;
    // Its object is the plain-prize button.
    engine::Ref<engine::Text> lblCloseReward;
    engine::Ref<engine::Image> icon;
    // 2 cash, 1 coin.
    int type = 0;
    TurnTabRewardData config;
    int timerId = -1;

    void SetData(const TurnTabRewardData& data);
    // The doubled prize, then a rewarded video whose outcome does not matter.
    void OnClickCliam();
    // The plain prize, then an interstitial.
    void OnClickClose();

    static void Register();

private:
    void Refresh();
    void StopTimer();
    void Receive(bool isDouble);

    bool received = false;
};

}  // namespace Pim
