#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Text.h"
#include "frame/buttons/ButtonAnimated.h"
#include "frame/views/BaseUI.h"

#include <vector>

// The settlement "Settle" of a won level. Created, it advances the player's progress and draws the
// level's cash reward, which the progress record keeps as unpaid until it is credited (so a
// settlement cut short by the app's end is shown again, as it was, by the next start); a pointer
// sweeps over a bar of multipliers. The plain claim (shown after 2 s) credits the reward, the
// doubled claim the reward times the multiplier under the pointer at the press, after a rewarded
// video (the plain reward when the host says the video failed). The first claim ends the
// settlement: the level's stars fly to the star box, the view closes and EVENT_LEVEL_COMPLETE starts
// the next level.
class SettleView : public Pim::BaseUI {
public:
    static constexpr const char* VIEW_NAME = "Settle";

    engine::Ref<engine::Text> BaseRewardText;
    engine::Ref<engine::Text> DoubleRewardText;
    engine::Ref<engine::Text> MultipleText;
    // The segments of the multiplier bar in order, siblings of the pointer, each pivoted on its left.
    std::vector<engine::Ref<engine::SceneObject>> gears;
    engine::Ref<engine::SceneObject> handle;
    engine::Ref<engine::SceneObject> videoBtn;
    std::vector<engine::Ref<engine::SceneObject>> levelstars;
    // The level's cash reward, in whole cents.
    double reward = 0;
    engine::SequenceHandle sequence;
    std::vector<int> multiple;
    int curIndex = 0;
    int curStar = 0;
    engine::Ref<engine::SceneObject> starBoxObj;
    bool needVideo = true;
    int timerId = 0;

    // Counts a won level in the player's progress (finished, level number, levels today) and saves
    // its stars, without a settlement to pay.
    static void AdvanceProgress();
    // The level number the settled win advanced to; it names the settlement in the record.
    int SettledLevel() const { return settledLevel; }

    void SetPararm(int star, engine::SceneObject* starBox);
    void OnClickReceive();
    void OnClickDoubleReceive();
    // Whether a claim was taken; every later press of either claim is ignored.
    bool Claimed() const { return claimed; }
    // The segment under the pointer now.
    int SegmentUnderHandle() const;

    static void Register();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void LateUpdate() override;

private:
    // Shows reward × multiple[curIndex] on both multiplied texts.
    void ShowMultiplied();
    // Stops the pointer and the multiplied texts where they are; the doubled claim pays them.
    void FreezeMultiplier();
    // Takes the claim unless one was taken; false when it was.
    bool TakeClaim();
    engine::Routine CloseSequence();

    bool claimed = false;
    int settledLevel = 0;
    // The pointer and its texts stay where the doubled claim's press left them.
    bool frozen = false;
};
