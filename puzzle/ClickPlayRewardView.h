#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/BaseUI.h"
#include "state/CommonRewardConfig.h"

// The accumulated-clear reward "ClickPlayReward": a row of the common reward table drawn by weight,
// an amount drawn in its range (cash in whole cents, boosters in whole numbers, so the text shows
// exactly what is added), and one claim that credits it and closes the popup.
class ClickPlayRewardView : public Pim::BaseUI {
public:
    static constexpr const char* VIEW_NAME = "ClickPlayReward";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> rewardTxt;
    float reward = 0;
    Pim::CommonRewardData configData;

    void SetParams();
    // Draws the reward; false, with an error, when the table has no row to draw.
    bool InitReward();
    void OnGetRewardClick();

    static void Register();

protected:
    void OnStart() override;

private:
    bool drawn = false;
    bool claimed = false;
};
