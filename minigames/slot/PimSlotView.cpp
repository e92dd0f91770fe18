/*
 * Runs the slot machine's screen from the button press to the presentation of the win. OnAwake
 * checks the table and gives the reels their sprites; OnStart hooks the animation listeners, lays
 * out the reels and lets RefreshState decide what the button offers. A press draws a spin from the
 * model, and Present starts the reels on it, as it does for a result handed to Spin. Each reel
 * reports back to OnReelStop, and the last one starts a short wait that leads to OnScrollComplete,
 * where rewardMode picks the ordinary or the special presentation.
 */
#include "minigames/slot/PimSlotView.h"

#include "common/Fireworks.h"
#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "engine/tween/Tween.h"
#include "frame/entrance/EntranceRouting.h"
#include "frame/sound/SoundManager.h"
#include "frame/text/LanguageManager.h"
#include "frame/views/UIManager.h"
#include "frame/views/ViewFit.h"
#include "host/NativePlatform.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotModel.h"
#include "minigames/slot/PimSlotRewardView.h"

#include <cmath>
#include <string>

namespace Pim {
namespace {

constexpr const char* PAGE = "老虎机";
constexpr const char* SPIN_TEXT = "10046";
// Seconds between the starts of neighbouring reels: reel index 0 starts at once, 1 after 0.2 s, 2
// after 0.4 s.
constexpr float REEL_STAGGER = 0.2f;

void Play(const char* clip) { SoundManager::Instance().PlaySound(clip); }

}  // namespace

void PimSlotView::Register() {
    engine::ComponentTypes::Register<PimSlotView>("PimSlotView",
                                                  engine::FieldSet<PimSlotView>()
                                                      .Inherit(BaseUI::Fields())
                                                      .Add("preFireworks", &PimSlotView::preFireworks)
                                                      .Add("armature", &PimSlotView::armature)
                                                      .Add("reels", &PimSlotView::reels)
                                                      .Add("btnSpin", &PimSlotView::btnSpin)
                                                      .Add("bigwin", &PimSlotView::bigwin)
                                                      .Add("goodjob", &PimSlotView::goodjob)
                                                      .Add("jackpot", &PimSlotView::jackpot)
                                                      .Add("confetti", &PimSlotView::confetti)
                                                      .Add("cash", &PimSlotView::cash)
                                                      .Add("coin", &PimSlotView::coin)
                                                      .Add("lblSpin", &PimSlotView::lblSpin)
                                                      .Add("video", &PimSlotView::video)
                                                      .Add("notice", &PimSlotView::notice)
                                                      .Add("spinOff", &PimSlotView::spinOff))
        .Method("OnClickSpin", &PimSlotView::OnClickSpin)
        .Method("OnClockClose", &PimSlotView::OnClockClose);
}

void PimSlotView::OnAwake() {
    PimSlotConfig& table = PimSlotConfig::Instance();
    std::string why;
    // Checked once here; RefreshState and OnClickSpin rely on the flag for the rest of the view's
    // life.
    usable = table.IsUsable(why);
    if (!usable) engine::Log::Error("PimSlotView: the machine cannot spin: " + why);
    atlas = engine::SpriteAtlas::Load("Atlas/Slot");
    const auto& lists = table.reels();
    for (size_t k = 0; k < reels.size() && k < lists.size(); ++k) {
        PimSlotReel* reel = reels[k].Get();
        if (!reel) continue;
        reel->randomSprites.clear();
        for (const SlotEntry& entry : lists[k]) {
            const RellItem* item = table.GetItem(entry[0]);
            // A missing symbol still adds a null entry, so sprite i keeps matching entry i of the
            // reel's list.
            reel->randomSprites.push_back(item && atlas ? atlas->GetSprite(item->Icon) : nullptr);
        }
    }
    Play("Audio/Sound/slotappear");
}

void PimSlotView::OnStart() {
    NativePlatform::Instance().TracePageExposure(PAGE, PAGE);
    const auto listen = [&](const engine::Ref<engine::SkeletonAnimation>& skeleton,
                            std::function<void(const engine::SkeletonEvent&)> heard) {
        if (!skeleton) return;
        // The skeleton is kept beside its handle because OnDestroy needs both to remove the
        // listener.
        listeners.emplace_back(
            skeleton, skeleton->AddListener(engine::SkeletonEventType::Complete, std::move(heard), this));
    };
    // The listeners are owned by this view, so none runs once it is gone.
    listen(armature, [this](const engine::SkeletonEvent& event) { OnMachineComplete(event); });
    for (const auto* show : {&jackpot, &goodjob, &bigwin}) {
        // The lambda captures this copy by value, since the loop variable is gone by the time the
        // event arrives. Once "open" has played, the show rests in a looping "stand".
        engine::Ref<engine::SkeletonAnimation> played = *show;
        listen(played, [played](const engine::SkeletonEvent& event) {
            if (played && event.clip == "open") played->SetAnimation("stand", true);
        });
    }
    for (const auto* burst : {&cash, &coin}) {
        // Whichever burst completes first hides both.
        listen(*burst, [this](const engine::SkeletonEvent&) {
            if (cash) cash->Owner().SetActive(false);
            if (coin) coin->Owner().SetActive(false);
        });
    }
    if (armature) armature->SetAnimation("stand", true);
    for (size_t k = 0; k < reels.size(); ++k)
        if (reels[k]) reels[k]->Layout(static_cast<int>(k));
    RefreshState();
}

void PimSlotView::LateUpdate() { FitViewToLayer(Owner()); }

void PimSlotView::OnDestroy() {
    // A skeleton may already have been destroyed before this view, so its reference is tested
    // first.
    for (auto& [skeleton, handle] : listeners)
        if (skeleton) skeleton->RemoveListener(handle);
    listeners.clear();
    BaseUI::OnDestroy();
}

void PimSlotView::SetSpinClickable(bool clickable) {
    if (btnSpin) btnSpin->interactable = clickable;
    if (spinOff) spinOff->SetActive(!clickable);
}

void PimSlotView::RefreshState() {
    // Any earlier countdown is stopped first, so that it cannot go on writing to the label that
    // this call is about to set.
    coolingCountdown.Stop();
    if (notice) notice->SetActive(!usable);
    if (!usable) {
        SetSpinClickable(false);
        if (video) video->SetActive(false);
        return;
    }
    PimSlotModel& model = PimSlotModel::Instance();
    // While cooling, the label belongs to the countdown. When it ends it calls RefreshState again,
    // which then gets past this branch, restores the spin text and enables the button.
    if (model.spinCd() > 0) {
        SetSpinClickable(false);
        NativePlatform::Instance().TraceElementClick(PAGE, "读秒出现次数");
        coolingCountdown.Start(
            lblSpin, [] { return PimSlotModel::Instance().spinCd(); }, [this] { RefreshState(); });
        return;
    }
    if (video) video->SetActive(model.needWatchVideo());
    if (lblSpin) lblSpin->SetText(LanguageManager::Instance().GetText(SPIN_TEXT));
    SetSpinClickable(true);
}

void PimSlotView::OnClickSpin() {
    NativePlatform& host = NativePlatform::Instance();
    host.TraceElementClick(PAGE, "开始老虎机");
    Play("Audio/Sound/click");
    PimSlotModel& model = PimSlotModel::Instance();
    // A due video takes the whole press: nothing is drawn, and the player presses again to spin
    // once the video has been rewarded.
    if (model.needWatchVideo()) {
        host.ReportEvent("slot", engine::Json{{"slot_vedio_Apply", 1}});
        host.TraceElementClick(PAGE, "点击增加体验次数");
        // The video is the model's whatever became of this view; only the button is the view's.
        engine::Ref<PimSlotView> self(this);
        host.ShowRewardVideoAd(PAGE, [self] {
            NativePlatform::Instance().ReportEvent("slot", engine::Json{{"slot_vedio_success", 1}});
            // Cleared before RefreshState, which reads the same flag to decide whether the video
            // mark is shown.
            PimSlotModel::Instance().needWatchVideo(false);
            if (!self) return;
            self->isWatchVideo = true;
            self->RefreshState();
        });
        return;
    }
    // Tested before drawing, because DrawSpin makes a spin that the model then keeps as pending.
    if (isSpining || !usable || model.spinCd() > 0) return;
    SlotSpin spin = model.DrawSpin();
    if (CanSpin(spin.result)) Present(std::move(spin));
}

bool PimSlotView::CanSpin(const std::vector<SlotEntry>& drawn) const {
    if (isSpining) return false;
    // Present indexes reels by the position in the result, so there must be at least as many reels
    // as drawn entries.
    if (drawn.size() != static_cast<size_t>(SLOT_REEL_COUNT) || reels.size() < drawn.size()) {
        engine::Log::Error("PimSlotView: no result to spin to; the machine stays still");
        return false;
    }
    return true;
}

bool PimSlotView::Spin(std::vector<SlotEntry> drawn) {
    // Checked before KeepSpin, so a refused result never reaches the model.
    if (!CanSpin(drawn)) return false;
    Present(PimSlotModel::Instance().KeepSpin(std::move(drawn)));
    return true;
}

// Both callers run CanSpin first; the loop below depends on it for its indexes into reels.
void PimSlotView::Present(SlotSpin spin) {
    if (confetti) confetti->SetActive(false);
    isSpining = true;
    if (armature) armature->SetAnimation("run", true);
    result = std::move(spin.result);
    rewardConfig = PimSlotModel::Instance().GetResultConfig(result);
    // A result without a special configuration counts as an ordinary win.
    rewardMode = rewardConfig ? rewardConfig->RewardMode : SlotRewardMode::ORDINARY;
    Play("Audio/Sound/slot_machine");
    if (btnSpin) btnSpin->Owner().SetActive(false);
    // Reset before any reel starts, since OnReelStop uses it both as a counter and as a reel
    // index.
    stoppedReels = 0;
    engine::Ref<PimSlotView> self(this);
    for (size_t k = 0; k < result.size(); ++k) {
        engine::Ref<PimSlotReel> reel = reels[k];
        if (!reel) continue;
        reel->Recover();
        const int stop = result[k][2];
        // Holds references instead of raw pointers: the delayed starts and the stop callbacks run
        // later, when the view or the reel may be gone.
        const auto start = [self, reel, stop] {
            if (self && reel)
                reel->StartScroll(stop, [self] {
                    if (self) self->OnReelStop();
                });
        };
        if (k == 0) {
            start();
        } else {
            engine::Tween::Sequence()
                .AppendInterval(REEL_STAGGER * static_cast<float>(k))
                .AppendCallback(start)
                .SetTarget(&Owner());
        }
    }
    InitRewards(spin.lines);
}

// Splits the lines into three parallel lists, where index i describes the same amount in each.
// They are cleared and filled together to keep that true.
void PimSlotView::InitRewards(const std::vector<SlotRewardLine>& lines) {
    rewardsType.clear();
    rewards.clear();
    rewardsReel.clear();
    for (const SlotRewardLine& line : lines) {
        rewardsType.push_back({static_cast<int>(line.type), line.symbolId});
        rewards.push_back(line.amount);
        rewardsReel.push_back(line.reel);
    }
}

PimSlotReelItem* PimSlotView::AwardCell(int reel) const {
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (reel < 0 || static_cast<size_t>(reel) >= reels.size() || !reels[static_cast<size_t>(reel)])
        return nullptr;
    return reels[static_cast<size_t>(reel)]->GetAwardItem();
}

void PimSlotView::OnReelStop() {
    // The number of reels stopped so far is taken as the index of the one stopping now, so reels
    // must stop in index order: the first call handles reel 0, the second reel 1. Changing the
    // stagger or the scroll times must keep that order.
    const int reel = stoppedReels;
    // Each reel shows what is paid for it, so a seven's reel never shows another reel's amount.
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (rewardsReel[i] != reel) continue;
        if (PimSlotReelItem* cell = AwardCell(reel)) cell->ShowReward(rewardsType[i][0], rewards[i]);
    }
    stoppedReels += 1;
    // With three reels the first two stops return here, and the third goes on to the win.
    if (stoppedReels < static_cast<int>(result.size())) return;
    if (rewardMode == SlotRewardMode::ORDINARY) {
        // The short pulse lasts 0.2 + 0.1 + 0.2 = 0.5 s, the same as the wait below, so
        // OnScrollComplete follows as the pulses end. The empty callback means nothing hangs on
        // the pulses themselves.
        for (int k = 0; k < static_cast<int>(result.size()); ++k)
            if (PimSlotReelItem* cell = AwardCell(k)) cell->PlayScale({}, {1.2f, 1.2f, 1});
        StartRoutine(ScrollCompleteAfter(0.5));
    } else {
        // A special combination has no pulse here, just a one-second pause before its show.
        StartRoutine(ScrollCompleteAfter(1));
    }
}

engine::Routine PimSlotView::ScrollCompleteAfter(double seconds) {
    co_await engine::WaitSeconds{seconds};
    OnScrollComplete();
}

void PimSlotView::OnScrollComplete() {
    if (rewardMode == SlotRewardMode::ORDINARY) {
        OrdinaryWin();
        return;
    }
    // Played once, not looped, so that its completion reaches OnMachineComplete through the
    // listener added in OnStart.
    if (armature) armature->SetAnimation("lighting", false);
    switch (rewardMode) {
        case SlotRewardMode::JACKPOT: Play("Audio/Sound/jackpot"); break;
        case SlotRewardMode::BIGWIN: Play("Audio/Sound/bigwin"); break;
        case SlotRewardMode::GOODJOB: Play("Audio/Sound/goodjob"); break;
        // Not reached, since an ordinary win has returned above.
        case SlotRewardMode::ORDINARY: break;
    }
    // Without a machine animation nothing would say "lighting" has ended.
    if (!armature) SpecialWin();
}

void PimSlotView::Fireworks(double delay) { Pim::Fireworks::Play(*this, preFireworks, Owner(), delay, 2); }

void PimSlotView::OnClockClose() {
    // Leaving is refused during a spin; CloseForEntranceSwitch is the way out that settles the
    // spin itself.
    if (isSpining) return;
    NativePlatform& host = NativePlatform::Instance();
    host.TraceElementClick(PAGE, "退出老虎机");
    if (!EntranceRouting::ReturnsToEntranceView(VIEW_NAME)) host.BackStep();
    UIManager::Instance().Close(VIEW_NAME);
    Play("Audio/Sound/click");
    // Tells the opener whether a rewarded video was completed while this view was open.
    if (callback) callback(isWatchVideo);
    host.ShowInterstitialAd("老虎机弹窗", {});
}

void PimSlotView::CloseForEntranceSwitch() {
    // No view will present the spin any more, so it is settled now rather than at the next draw.
    PimSlotModel& model = PimSlotModel::Instance();
    // Credit first, then complete: the same order as in the reward pop-up, which credits when its
    // lines are set and completes when it is closed.
    model.CreditPendingSpin();
    model.CompletePendingSpin();
    UIManager::Instance().Close(VIEW_NAME);
    if (callback) callback(isWatchVideo);
}

// Reads the symbols from where the cells stand, not from result. In each reel the cell whose local
// y is nearest 0 is the centre one, and its index in machineItemList is looked up in the table's
// list for that reel. Cells at y 120, 0 and -120 give heights 120, 0 and 120, so index 1 is chosen
// and entry 1 supplies the id.
std::array<int, SLOT_REEL_COUNT> PimSlotView::PayLine() const {
    // Zero-filled, so a reel that is missing or has no cells reports 0.
    std::array<int, SLOT_REEL_COUNT> line{};
    const auto& lists = PimSlotConfig::Instance().reels();
    for (size_t k = 0; k < line.size() && k < reels.size(); ++k) {
        const PimSlotReel* reel = reels[k].Get();
        if (!reel) continue;
        float nearest = 0;
        int found = -1;
        for (size_t i = 0; i < reel->machineItemList.size(); ++i) {
            const PimSlotReelItem* cell = reel->machineItemList[i].Get();
            if (!cell) continue;
            const float height = std::abs(cell->Owner().GetTransform().LocalPosition().y);
            // found < 0 accepts the first cell whatever its height; after that the strict
            // comparison keeps the earlier of two equally near cells.
            if (found < 0 || height < nearest) {
                nearest = height;
                found = static_cast<int>(i);
            }
        }
        // A cell index beyond the table's list leaves the 0 in place.
        if (found >= 0 && static_cast<size_t>(found) < lists[k].size())
            line[k] = lists[k][static_cast<size_t>(found)][0];
    }
    return line;
}

}  // namespace Pim
