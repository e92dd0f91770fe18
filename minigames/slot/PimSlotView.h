#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/template/SpriteAtlas.h"
#include "engine/template/Template.h"
#include "engine/ui/Text.h"
#include "frame/buttons/ButtonAnimated.h"
#include "frame/entrance/EntranceRouting.h"
#include "frame/timers/CountdownText.h"
#include "frame/views/BaseUI.h"
#include "minigames/slot/PimSlotModel.h"
#include "minigames/slot/PimSlotReel.h"
#include "minigames/slot/SlotConfigStruct.h"
#include "minigames/slot/SlotRewards.h"
#include "minigames/slot/SlotTypes.h"

#include <array>
#include <functional>
#include <vector>

namespace Pim {

// The slot machine's screen, opened for the "Slot" entrance: the machine, three reels and the spin
// button. A press asks for a rewarded video when one is due, or spins: the model draws the spin
// and keeps it until it is paid, the reels stop exactly on it, the win is presented (sevens
// doubling an ordinary win, or the show of a special combination), and the reward pop-up lists
// the amounts and credits the kept spin. A table the machine cannot spin on keeps the button
// disabled with a notice.
class PimSlotView : public BaseUI, public EntranceView {
public:
    static constexpr const char* VIEW_NAME = "PimSlotView";

    engine::TemplatePtr preFireworks;
    engine::Ref<engine::SkeletonAnimation> armature;
    std::vector<engine::Ref<PimSlotReel>> reels;
    engine::Ref<ButtonAnimated> btnSpin;
    engine::Ref<engine::SkeletonAnimation> bigwin;
    engine::Ref<engine::SkeletonAnimation> goodjob;
    engine::Ref<engine::SkeletonAnimation> jackpot;
    engine::Ref<engine::SceneObject> confetti;
    engine::Ref<engine::SkeletonAnimation> cash;
    engine::Ref<engine::SkeletonAnimation> coin;
    engine::Ref<engine::Text> lblSpin;
    engine::Ref<engine::SceneObject> video;
    // Shown instead of a working button when the table cannot be spun on.
    engine::Ref<engine::SceneObject> notice;
    // The spin button's greyed look, shown while it cannot be pressed.
    engine::Ref<engine::SceneObject> spinOff;

    std::function<void(bool)> callback;
    engine::SpriteAtlas::Ptr atlas;
    bool isSpining = false;
    std::vector<SlotEntry> result;
    SlotRewardMode rewardMode = SlotRewardMode::ORDINARY;
    const SpecialRewardItem* rewardConfig = nullptr;
    bool isWatchVideo = false;
    // One entry per amount: [reward type, symbol id], the amount, and the reel whose label shows it.
    std::vector<std::array<int, 2>> rewardsType;
    std::vector<float> rewards;
    std::vector<int> rewardsReel;

    void OnClickSpin();
    // Spins the reels to a result drawn elsewhere, kept by the model as the spin to pay, and
    // presents it; false (with an error line) when a spin is under way or the result does not
    // have one entry per reel.
    bool Spin(std::vector<SlotEntry> drawn);
    // The close button: ignored while the reels turn. Opened over the host's entrance view (from
    // the puzzle), the machine closes back to it; as the entrance, it asks the host to go back.
    void OnClockClose();
    // Pays and counts the spin under way, if any, then closes as the close button does, without
    // its click, host calls or advertisement.
    void CloseForEntranceSwitch() override;
    void SetParams(std::function<void(bool)> onClose) { callback = std::move(onClose); }
    void OnScrollComplete();

    // The symbol ids standing in the centre row of the three reels, reel 1 first; 0 for a reel
    // without cells.
    std::array<int, SLOT_REEL_COUNT> PayLine() const;

    static void Register();

protected:
    void OnAwake() override;
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void RefreshState();
    void SetSpinClickable(bool clickable);
    // Whether a spin to drawn can start; an error line when it cannot for want of a result.
    bool CanSpin(const std::vector<SlotEntry>& drawn) const;
    void Present(SlotSpin spin);
    void InitRewards(const std::vector<SlotRewardLine>& lines);
    void OnReelStop();
    engine::Routine ScrollCompleteAfter(double seconds);
    void OrdinaryWin();
    void FinishOrdinaryWin();
    void OnSevenDoubled(int reel);
    void OnMachineComplete(const engine::SkeletonEvent& event);
    void SpecialWin();
    void PlayShow();
    void ObtainReward(double delay);
    engine::Routine OpenReward(double delay);
    void Fireworks(double delay);
    PimSlotReelItem* AwardCell(int reel) const;

    std::vector<std::pair<engine::Ref<engine::SkeletonAnimation>, engine::SkeletonListener>> listeners;
    int stoppedReels = 0;
    int sevensLeft = 0;
    int pulsesLeft = 0;
    int finishPlays = 0;
    // The cooling's seconds on the spin button's label; the button comes back when it ends.
    CountdownText coolingCountdown{*this};
    bool usable = false;
};

}  // namespace Pim
