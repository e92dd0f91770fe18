// The level flow of the puzzle view: the one-second tick with its reward popups and mascot, the
// win popup that opens the settlement, and the buttons to the mini-games and the settings.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "frame/events/EventID.h"
#include "frame/events/EventManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/timers/TimerManager.h"
#include "frame/views/UIManager.h"
#include "host/NativePlatform.h"
#include "puzzle/ClickGamePlayView.h"
#include "puzzle/ClickPlayRewardView.h"
#include "puzzle/SettleView.h"
#include "state/ConfigManager.h"
#include "state/LevelCtrl.h"
#include "state/RangeRule.h"

namespace {

constexpr const char* MAIN_PAGE = "game主界面";
constexpr const char* TURNTABLE_VIEW = "Turntable";
constexpr const char* SLOT_VIEW = "PimSlotView";
constexpr const char* SCRATCH_CARD_VIEW = "PimScratchCardView";
constexpr const char* SETTING_VIEW = "Setting";
constexpr float TICK_SECONDS = 1;
constexpr const char* RABBIT_CLIP = "idle";
constexpr const char* RABBIT_REST_CLIP = "stand";
constexpr double WIN_POPUP_DELAY = 0.75;

// Whether the last group check found a group and some cell still holds an element: a popup opened
// on a board without either would cover a level that is about to end.
bool BoardCanTakePopup(const ClickGamePlayView& view) {
    // The cells of the last found group are the cheaper of the two checks, so they come first;
    // with none of them the scan of the elements is skipped.
    if (view.board.suggestedCells.empty()) return false;
    // A null entry is a cell without an element, so one non-null entry anywhere is enough to
    // answer yes.
    for (const auto& cell : view.tileEntities)
        if (cell) return true;
    return false;
}

}  // namespace

// Stops a running tick first, because timerId holds a single id: a second start would overwrite
// it, and the earlier timer could no longer be deleted and would tick alongside the new one.
void ClickGamePlayView::StartTick() {
    StopTick();
    engine::Ref<ClickGamePlayView> self(this);
    // The callback tests its own reference to the view on each call, so a tick that finds the view
    // gone does nothing.
    timerId = Pim::TimerManager::Instance().CallActionDelay(
        [self] {
            if (self) self->OnUpdate();
        },
        TICK_SECONDS, 0, TICK_SECONDS, engine::Ref<const engine::Object>(this));
}

// Can be called at any time and repeatedly. An id of 0 means there is nothing to stop, and an id
// the manager no longer holds is forgotten without a delete.
void ClickGamePlayView::StopTick() {
    if (timerId == 0) return;
    Pim::TimerManager& timers = Pim::TimerManager::Instance();
    if (timers.ContainTimer(timerId)) timers.DeleteTimer(timerId);
    timerId = 0;
}

void ClickGamePlayView::OnUpdate() {
    // The timer keeps firing while the level is paused or over, but the flow's clock is not
    // advanced then, so paused seconds do not count towards a popup.
    if (!board.gameStarted || board.gameFinished || board.gamePause) return;
    // The flow decides what is due from the block-destroying flag and the state of the board. The
    // checks below are independent of each other, so a tick that reports several things acts on
    // each in turn.
    const LevelFlow::Due due = flow.Tick(board.isPlayBlockDes, BoardCanTakePopup(*this));
    if (due.commonReward) OpenCommonRewardView();
    if (due.wheel) OpenTurnTabView();
    if (due.mascot) {
        // The idle clip plays once and the looping rest clip is queued behind it. A missing rabbit
        // or clip ends the chain early, but the sound below is still played.
        if (rabbit && rabbit->SetAnimation(RABBIT_CLIP, false) && rabbit->HasClip(RABBIT_REST_CLIP))
            rabbit->AddAnimation(RABBIT_REST_CLIP, true, 0);
        Pim::SoundManager::Instance().PlaySound(engine::Random::Range(0, 2) == 0 ? "Audio/Sound/yeah"
                                                                                 : "Audio/Sound/hehe");
    }
}

void ClickGamePlayView::OpenCommonRewardView() {
    if (Pim::ConfigManager::Instance().commonRewardConfig.rewards.empty()) {
        engine::Log::Error("ClickGamePlayView: the common reward table is empty; its popup is not opened");
        return;
    }
    engine::Log::Info("普通奖励弹窗");
    // The reward is set up in the callback because the view exists only once Show hands it over; a
    // null view is ignored.
    Pim::UIManager::Instance().Show<ClickPlayRewardView>(ClickPlayRewardView::VIEW_NAME,
                                                         [](ClickPlayRewardView* view) {
                                                             if (view) view->InitReward();
                                                         });
}

void ClickGamePlayView::OpenTurnTabView() {
    if (Pim::ConfigManager::Instance().turnTabRewardConfig.rewards.empty()) {
        engine::Log::Error("ClickGamePlayView: the wheel reward table is empty; the wheel is not opened");
        return;
    }
    engine::Log::Info("转盘奖励弹窗");
    Pim::UIManager::Instance().Show<Pim::BaseUI>(TURNTABLE_VIEW);
}

// Suspends for the delay without blocking the game. The level number and the stars are therefore
// read after the wait, not when the routine was started.
engine::Routine ClickGamePlayView::OpenWinPopupAsync() {
    co_await engine::WaitSeconds{WIN_POPUP_DELAY};
    OpenWinPopup();
}

void ClickGamePlayView::OpenWinPopup() {
    LevelModel* model = LevelCtrl::Model();
    // With a passTotal of 4 the row covering level 5 is looked up; without a model it is the row
    // for level 1.
    const int next = model ? model->passTotal() + 1 : 1;
    const auto& rows = Pim::ConfigManager::Instance().levelRewardConfig.rows;
    if (!Pim::FirstRowInRange(rows, next, &Pim::LevelRewardData::LevelMin, &Pim::LevelRewardData::LevelMax)) {
        // The level is still won: its progress and stars are kept and the next level starts.
        engine::Log::Error("ClickGamePlayView: the level reward table has no row for level " +
                           std::to_string(next) + "; the level is settled without its popup");
        // The progress has to be saved before the event is sent, since OnLevelComplete answers the
        // event by starting the level that passTotal names.
        SettleView::AdvanceProgress();
        Pim::EventManager::sendEvent(Pim::EventID::EVENT_LEVEL_COMPLETE);
        return;
    }
    engine::Ref<ClickGamePlayView> self(this);
    Pim::UIManager::Instance().Show<SettleView>(SettleView::VIEW_NAME, [self](SettleView* settle) {
        // Recorded ahead of the null check, so it is counted even when no settlement view arrives.
        Pim::NativePlatform::Instance().RecordTimes(1);
        if (!settle) return;
        // The stars are read when the settlement is ready, and count as 0 if the view or its bar
        // is gone by then.
        const int stars = self && self->StarBar ? self->StarBar->GetStar() : 0;
        engine::SceneObject* box = self && self->levelStarBox ? &self->levelStarBox->Owner() : nullptr;
        settle->SetPararm(stars, box);
    });
}

void ClickGamePlayView::ShowUnpaidSettlement() {
    const LevelModel* model = LevelCtrl::Model();
    const UnpaidSettlement* unpaid = model ? model->UnshownSettlement() : nullptr;
    if (!unpaid) return;
    // Copied out of the model so that the callback does not depend on the record staying in place.
    // The star bar cannot be asked here, because it already belongs to the level just started.
    const int stars = unpaid->stars;
    engine::Ref<ClickGamePlayView> self(this);
    Pim::UIManager::Instance().Show<SettleView>(SettleView::VIEW_NAME, [self, stars](SettleView* settle) {
        if (!settle) return;
        engine::SceneObject* box = self && self->levelStarBox ? &self->levelStarBox->Owner() : nullptr;
        settle->SetPararm(stars, box);
    });
}

void ClickGamePlayView::OnOpenLuckySlot() {
    Pim::NativePlatform::Instance().TraceElementClick(MAIN_PAGE, "主界面_老虎机");
    Pim::UIManager::Instance().Show<Pim::BaseUI>(SLOT_VIEW);
}

void ClickGamePlayView::OnOpenWinCard() {
    Pim::NativePlatform::Instance().TraceElementClick(MAIN_PAGE, "主界面_刮刮卡");
    Pim::UIManager::Instance().Show<Pim::BaseUI>(SCRATCH_CARD_VIEW);
}

void ClickGamePlayView::OnClickSetting() { Pim::UIManager::Instance().Show<Pim::BaseUI>(SETTING_VIEW); }
