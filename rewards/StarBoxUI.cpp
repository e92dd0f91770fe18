/*
 * Repeats one cycle of countdown, card view and next countdown. Start launches the countdown,
 * whose final tick raises the model's gears by one and sets isFinsh. CheckOpen spends that flag to
 * open the card view, either right then or after a later view closing. The callback handed to the
 * card view calls StartCountdown, which begins the cycle again.
 */
#include "rewards/StarBoxUI.h"

#include "engine/template/AssetCodecs.h"
#include "engine/template/ComponentType.h"
#include "engine/template/ContainerCodecs.h"
#include "engine/template/TemplateFields.h"
#include "frame/events/EventManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/util/TimeUtils.h"
#include "frame/views/UIManager.h"
#include "rewards/LuckCardView.h"
#include "state/Ctrls.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float TICK_SECONDS = 0.1f;
constexpr double CHECK_DELAY = 1.5;
constexpr size_t READY_BOX = 0;
constexpr size_t WAITING_BOX = 1;

}  // namespace

void StarBoxUI::Register() {
    engine::ComponentTypes::Register<StarBoxUI>("StarBoxUI", engine::FieldSet<StarBoxUI>()
                                                                 .Add("box", &StarBoxUI::box)
                                                                 .Add("btnBox", &StarBoxUI::btnBox)
                                                                 .Add("lblTime", &StarBoxUI::lblTime)
                                                                 .Add("spBox", &StarBoxUI::spBox))
        .Method("OnClickOnlineBox", &StarBoxUI::OnClickOnlineBox);
}

void StarBoxUI::Awake() { ctrl = Pim::Ctrls::C<StarBoxCtrl>(); }

void StarBoxUI::Start() {
    StartCountdown();
    Pim::EventManager::addEventListener(
        Pim::EventManager::EVENT_UI_CLOSE, [this](const std::any& param) { OnViewClosed(param); }, this);
}

// The listener and the countdown both capture this, so both are removed before the component goes.
void StarBoxUI::OnDestroy() {
    Pim::EventManager::removeEventListener(Pim::EventManager::EVENT_UI_CLOSE, {}, this);
    Pim::ScheduleManager::Stop(timerId);
}

// Stopping the old timer first keeps a restart from leaving two countdowns writing to one label.
// Without a controller the wait is zero seconds.
void StarBoxUI::StartCountdown() {
    Pim::ScheduleManager::Stop(timerId);
    totalTime = ctrl ? ctrl->model->getOnlineConfig().time : 0;
    if (btnBox) btnBox->SetInteractable(false);
    isFinsh = false;
    ShowBox(WAITING_BOX);
    if (lblTime) {
        lblTime->Owner().SetActive(true);
        lblTime->SetText(Pim::TimeUtils::FormatSecond(static_cast<int>(std::ceil(totalTime)), false));
    }
    timerId = Pim::ScheduleManager::AddCountdown(
        *this, [this](bool isDone, float elapsedTime) { OnTick(isDone, elapsedTime); }, totalTime,
        TICK_SECONDS);
}

void StarBoxUI::OnTick(bool isDone, float elapsedTime) {
    if (!isDone) {
        // A tick past the end is clamped to zero, and rounding up keeps the last second visible:
        // 30 s in total with 29.95 elapsed leaves 0.05, which is formatted as 1.
        const float left = std::max(0.0f, totalTime - elapsedTime);
        if (lblTime) lblTime->SetText(Pim::TimeUtils::FormatSecond(static_cast<int>(std::ceil(left)), false));
        return;
    }
    Pim::SoundManager::Instance().PlaySound("Audio/Sound/urgeWord");
    if (ctrl) ctrl->model->gears(ctrl->model->gears() + 1);
    ShowBox(READY_BOX);
    if (lblTime) lblTime->Owner().SetActive(false);
    // Must be set before CheckOpen, which returns at once without it. If "MainView" is not on top,
    // the flag stays set for the check after the next closing.
    isFinsh = true;
    CheckOpen();
}

void StarBoxUI::ShowBox(size_t sprite) {
    if (!box || sprite >= spBox.size()) return;
    box->SetSprite(spBox[sprite]);
    box->SetNativeSize();
}

// The closing of any view counts, as the parameter is ignored; CheckOpen decides whether it
// matters.
void StarBoxUI::OnViewClosed(const std::any& /*param*/) { StartRoutine(CheckOpenLater()); }

engine::Routine StarBoxUI::CheckOpenLater() {
    co_await engine::WaitSeconds{CHECK_DELAY};
    CheckOpen();
}

void StarBoxUI::CheckOpen() {
    if (!isFinsh || !Pim::UIManager::Instance().IsTop(MAIN_VIEW)) return;
    // Cleared before opening, so overlapping delayed checks open the card view at most once per
    // countdown.
    isFinsh = false;
    OpenCardView();
}

void StarBoxUI::OnClickOnlineBox() { OpenCardView(); }

void StarBoxUI::OpenCardView() {
    if (!StarBoxModel::CanDealCards()) return;
    // The callbacks can run after this widget is destroyed, so they hold a Ref and test it instead
    // of using a raw this.
    engine::Ref<StarBoxUI> self(this);
    Pim::UIManager::Instance().Show<LuckCardView>(LuckCardView::VIEW_NAME, [self](LuckCardView* view) {
        if (!view) return;
        view->SetParams([self] {
            if (self) self->StartCountdown();
        });
    });
}
