// How the slot view presents a result once the reels have stopped: an ordinary win with its
// sevens, or the show of a special combination, and then the reward pop-up.
#include "engine/anim/UiParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "frame/sound/SoundManager.h"
#include "frame/views/UIManager.h"
#include "host/NativePlatform.h"
#include "minigames/slot/PimSlotModel.h"
#include "minigames/slot/PimSlotRewardView.h"
#include "minigames/slot/PimSlotView.h"

namespace Pim {
namespace {

// Seconds that OpenReward waits before the pop-up; the special delay leaves the 1.5 second
// SHOW_TIME room to end first.
constexpr double ORDINARY_REWARD_DELAY = 1;
constexpr double SPECIAL_REWARD_DELAY = 2;
constexpr float SHOW_TIME = 1.5f;
constexpr int FINISH_PLAYS = 2;
constexpr int RECORD_SLOT = 2;

void Play(const char* clip) { SoundManager::Instance().PlaySound(clip); }

// Shows the object, plays "open" once and hides it again after SHOW_TIME. The callback keeps a Ref
// and tests it, because the object may be gone by the time the interval ends.
void ShowFor(const engine::Ref<engine::SkeletonAnimation>& show, engine::Object& owner) {
    if (!show) return;
    engine::SceneObject* object = &show->Owner();
    object->SetActive(true);
    show->SetAnimation("open", false);
    engine::Tween::Sequence()
        .AppendInterval(SHOW_TIME)
        .AppendCallback([object = engine::Ref<engine::SceneObject>(object)] {
            if (object) object->SetActive(false);
        })
        .SetTarget(&owner);
}

void Burst(const engine::Ref<engine::SkeletonAnimation>& burst) {
    if (!burst) return;
    burst->Owner().SetActive(true);
    burst->SetAnimation("begin", false);
}

}  // namespace

// Plays the award cell of each seven, and every one that ends doubles all rewards through
// OnSevenDoubled. Without sevens it goes straight to FinishOrdinaryWin, so both ways end in the
// same finish and reward.
void PimSlotView::OrdinaryWin() {
    const std::vector<int> sevens = SlotSevenReels(result);
    Play("Audio/Sound/add");
    if (sevens.empty()) {
        FinishOrdinaryWin();
        return;
    }
    if (armature) armature->SetAnimation("after", true);
    // Set before the loop, since a missing reel or cell calls OnSevenDoubled at once. With two
    // sevens the count goes 2, 1, 0 and only the last call finishes the win.
    sevensLeft = static_cast<int>(sevens.size());
    engine::Ref<PimSlotView> self(this);
    for (const int k : sevens) {
        PimSlotReel* reel = reels[static_cast<size_t>(k)].Get();
        PimSlotReelItem* cell = AwardCell(k);
        if (!reel || !cell) {
            // A seven that cannot be animated still doubles the rewards and is counted; otherwise
            // sevensLeft would never reach 0 and the reward would not come.
            OnSevenDoubled(k);
            continue;
        }
        reel->OnlyShowResult();
        cell->PlayDouble(0, [self, k] {
            if (self) self->OnSevenDoubled(k);
        });
    }
}

// Doubles every reward line, not just the one on this reel: a line of 10 shows 20 after the first
// seven and 40 after the second. rewards, rewardsReel and rewardsType are read with the same
// index, so they must stay the same length.
void PimSlotView::OnSevenDoubled(int reel) {
    if (PimSlotReel* window = reel >= 0 && static_cast<size_t>(reel) < reels.size()
                                  ? reels[static_cast<size_t>(reel)].Get()
                                  : nullptr)
        window->ReplyShow();
    for (size_t i = 0; i < rewards.size(); ++i) {
        rewards[i] *= 2;
        if (PimSlotReelItem* cell = AwardCell(rewardsReel[i]))
            cell->ScrollToReward(rewardsType[i][0], rewards[i]);
    }
    sevensLeft -= 1;
    if (sevensLeft == 0) FinishOrdinaryWin();
}

void PimSlotView::FinishOrdinaryWin() {
    Fireworks(0);
    // Reset before "finish" starts, because OnMachineComplete counts its completions from here.
    finishPlays = 0;
    // "finish" plays twice; its second completion brings the reward.
    if (armature && armature->SetAnimation("finish", true)) return;
    // Reached when there is no armature or "finish" does not start: no completion event would
    // follow, so the reward is started directly.
    ObtainReward(ORDINARY_REWARD_DELAY);
}

// Moves the result on whenever a machine clip completes: "finish" leads to the ordinary reward,
// "lighting" to the special show, and "light_finish" back to the standing light.
void PimSlotView::OnMachineComplete(const engine::SkeletonEvent& event) {
    if (event.clip == "finish") {
        // "finish" loops, so the first completion only raises the count to 1. The test is for
        // equality, so a completion beyond the second cannot bring a second reward.
        if (++finishPlays != FINISH_PLAYS) return;
        armature->SetAnimation("after", true);
        ObtainReward(ORDINARY_REWARD_DELAY);
    } else if (event.clip == "lighting") {
        armature->SetAnimation("light_stand", true);
        SpecialWin();
    } else if (event.clip == "light_finish") {
        armature->SetAnimation("light_stand", true);
    }
}

// Pulses the award cell of each reel in the result; the last pulse to end starts the fireworks,
// the show and the reward together. A position without a cell counts as ended at once, so the wait
// still finishes.
void PimSlotView::SpecialWin() {
    // The full count is set before any pulse starts, so that one ending inside the loop is not
    // taken for the last: three reels go 3, 2, 1, 0.
    pulsesLeft = static_cast<int>(result.size());
    engine::Ref<PimSlotView> self(this);
    const auto pulseEnded = [self](int k) {
        if (!self) return;
        if (static_cast<size_t>(k) < self->reels.size() && self->reels[static_cast<size_t>(k)])
            self->reels[static_cast<size_t>(k)]->ReplyShow();
        if (--self->pulsesLeft > 0) return;
        if (self->armature) self->armature->SetAnimation("light_finish", false);
        for (const double at : {0.0, 0.15, 0.3}) self->Fireworks(at);
        self->PlayShow();
        self->ObtainReward(SPECIAL_REWARD_DELAY);
    };
    for (int k = 0; k < static_cast<int>(result.size()); ++k) {
        PimSlotReelItem* cell = AwardCell(k);
        if (!cell) {
            pulseEnded(k);
            continue;
        }
        reels[static_cast<size_t>(k)]->OnlyShowResult();
        cell->PlayScale([pulseEnded, k] { pulseEnded(k); });
    }
}

void PimSlotView::PlayShow() {
    switch (rewardMode) {
        case SlotRewardMode::JACKPOT:
            if (confetti) {
                confetti->SetActive(true);
                for (auto* particles : confetti->GetComponentsInChildren<engine::UiParticleSystem>(true))
                    particles->Play();
            }
            Burst(cash);
            ShowFor(jackpot, Owner());
            break;
        case SlotRewardMode::BIGWIN:
        case SlotRewardMode::GOODJOB: {
            // Without a rewardConfig this is false and the coin burst plays.
            const bool cashPaid =
                rewardConfig && rewardConfig->RewardType == static_cast<int>(PimRewardType::Cash);
            Burst(cashPaid ? cash : coin);
            ShowFor(rewardMode == SlotRewardMode::BIGWIN ? bigwin : goodjob, Owner());
            break;
        }
        case SlotRewardMode::ORDINARY: break;
    }
}

// Reports and records the result right away, then leaves the pop-up to a routine, so the delay
// holds back only the reward.
void PimSlotView::ObtainReward(double delay) {
    NativePlatform& host = NativePlatform::Instance();
    host.ReportEvent("slot", engine::Json{{"slot_number", 1}});
    host.RecordTimes(RECORD_SLOT);
    StartRoutine(OpenReward(delay));
}

engine::Routine PimSlotView::OpenReward(double delay) {
    co_await engine::WaitSeconds{delay};
    // Copied after the wait and captured by value below, so the pop-up keeps this result's amounts
    // even if the view's members change once isSpining is cleared.
    const std::vector<std::array<int, 2>> types = rewardsType;
    const std::vector<float> amounts = rewards;
    isSpining = false;
    if (!UIManager::Instance().GetUIParam(PimSlotRewardView::VIEW_NAME)) {
        // Without its pop-up the spin still pays, and the machine is ready again.
        engine::Log::Error(
            "PimSlotView: the reward pop-up is not registered; the reward is credited at once");
        // Credit comes before completion: a pending spin is first paid and then counted, the order
        // its credited flag stands for.
        PimSlotModel::Instance().CreditPendingSpin();
        PimSlotModel::Instance().CompletePendingSpin();
        RefreshState();
        co_return;
    }
    // The button stays hidden while the pop-up is open; the callback handed to SetReward brings it
    // back and refreshes the state, provided the view still exists.
    if (btnSpin) btnSpin->Owner().SetActive(false);
    engine::Ref<PimSlotView> self(this);
    UIManager::Instance().Show<PimSlotRewardView>(PimSlotRewardView::VIEW_NAME,
                                                  [self, types, amounts](PimSlotRewardView* popup) {
                                                      if (!popup) return;
                                                      popup->SetReward(types, amounts, [self] {
                                                          if (!self) return;
                                                          if (self->btnSpin)
                                                              self->btnSpin->Owner().SetActive(true);
                                                          self->RefreshState();
                                                      });
                                                  });
}

}  // namespace Pim
