/*
 * Sells one booster for a rewarded video and keeps the popup's close button hidden for its first
 * two seconds. Init does the setup and runs both on awake and again from SetParams, so it must
 * stay repeatable. After that the popup ends through the video's success answer, which credits the
 * level model, or through the close button. Both paths cancel the timer held in timerId before
 * they close the view.
 */
#include "puzzle/BuyItemView.h"

#include "engine/core/Log.h"
#include "engine/template/ComponentType.h"
#include "engine/template/SpriteAtlas.h"
#include "frame/text/LanguageManager.h"
#include "frame/timers/TimerManager.h"
#include "host/NativePlatform.h"
#include "state/LevelCtrl.h"

#include <string>

namespace {

constexpr const char* PAGE = "道具购买弹窗";
constexpr float CLOSE_DELAY_SECONDS = 2;

struct ItemLook {
    const char* sprite;
    const char* textId;
    const char* fallback;
};

// Init turns every other type into BoomItem first, so the last return serves the bomb alone.
ItemLook LookOf(BuyItemView::RewardType type) {
    if (type == BuyItemView::RewardType::ChangeItem)
        return {"Atlas/Booster#Ic_clean_b", "10037", "Sort gathers the blocks by colour"};
    return {"Atlas/Booster#Ic_boom_b", "10036", "A bomb clears every block around it"};
}

}  // namespace

void BuyItemView::Register() {
    engine::ComponentTypes::Register<BuyItemView>("BuyItemView",
                                                  engine::FieldSet<BuyItemView>()
                                                      .Inherit(BaseUI::Fields())
                                                      .Add("icon", &BuyItemView::icon)
                                                      .Add("tipText", &BuyItemView::tipText)
                                                      .Add("CloseBtn", &BuyItemView::CloseBtn)
                                                      .Add("rewardType", &BuyItemView::rewardType))
        .Method("GetItemClick", &BuyItemView::GetItemClick)
        .Method("ClickClose", &BuyItemView::ClickClose);
}

void BuyItemView::SetParams(RewardType type) {
    rewardType = type;
    Init();
}

void BuyItemView::Init() {
    // Cash and Coin are valid enum values that a template can name, but there is no look or stock
    // for them here.
    if (rewardType != RewardType::ChangeItem && rewardType != RewardType::BoomItem) {
        engine::Log::Error("BuyItemView: reward type " + std::to_string(static_cast<int>(rewardType)) +
                           " is not a booster; the popup offers the bomb");
        rewardType = RewardType::BoomItem;
    }
    if (CloseBtn) CloseBtn->SetActive(false);
    const ItemLook look = LookOf(rewardType);
    if (icon) icon->SetSprite(engine::SpriteAtlas::LoadSprite(look.sprite));
    if (tipText) {
        std::string text = Pim::LanguageManager::Instance().GetText(look.textId);
        tipText->SetText(text.empty() ? look.fallback : text);
    }
    // The timer of an earlier Init may still be pending; left alone, it would show the button
    // before the new two seconds are over.
    StopCloseTimer();
    engine::Ref<engine::SceneObject> close = CloseBtn;
    timerId = Pim::TimerManager::Instance().CallActionDelta(
        [close] {
            if (close) close->SetActive(true);
        },
        CLOSE_DELAY_SECONDS, 1, 0, engine::Ref<const engine::Object>(this));
}

void BuyItemView::GetItemClick() {
    Pim::NativePlatform::Instance().TraceElementClick(PAGE, "道具弹窗_收集");
    // The answer may come after the popup has gone: the stock is credited whatever, the popup
    // closes only while it lives.
    const RewardType type = rewardType;
    engine::Ref<BuyItemView> self(this);
    Pim::NativePlatform::Instance().ShowRewardVideoAd(
        "购买道具",
        [type, self] {
            // The model is looked up when the answer comes, and the amount is added to the stock
            // of that moment: 0 becomes 5, 2 becomes 7.
            if (LevelModel* model = LevelCtrl::Model()) {
                if (type == RewardType::ChangeItem) model->ChangeBooms(model->ChangeBooms() + VIDEO_AMOUNT);
                else model->Booms(model->Booms() + VIDEO_AMOUNT);
            } else {
                engine::Log::Error("BuyItemView: no level model to add the boosters to");
            }
            // The player may have closed the popup while the video was pending; it is not closed a
            // second time.
            if (self && !self->IsClosing()) {
                self->StopCloseTimer();
                self->CloseView();
            }
        },
        [self] {
            // No video, no boosters: the popup stays, and can be closed at once.
            engine::Log::Warning("BuyItemView: the video could not be shown; no boosters are added");
            if (!self || self->IsClosing()) return;
            self->StopCloseTimer();
            if (self->CloseBtn) self->CloseBtn->SetActive(true);
        });
}

void BuyItemView::ClickClose() {
    Pim::NativePlatform::Instance().TraceElementClick(PAGE, "道具弹窗_关闭");
    StopCloseTimer();
    CloseView();
    Pim::NativePlatform::Instance().ShowInterstitialAd(PAGE, {});
}

void BuyItemView::OnAwake() { Init(); }

// Also covers closings that do not come from the popup's own buttons; a repeated stop does
// nothing, since timerId is 0 by then.
void BuyItemView::OnClose() { StopCloseTimer(); }

void BuyItemView::StopCloseTimer() {
    // timerId is not reset when the timer fires, so the manager is asked whether it still has that
    // id before deleting it.
    if (timerId != 0 && Pim::TimerManager::Instance().ContainTimer(timerId))
        Pim::TimerManager::Instance().DeleteTimer(timerId);
    timerId = 0;
}
