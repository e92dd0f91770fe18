/*
 * Shows one prize in two amounts and pays out the one the player picks. SetData must come first:
 * it stores the prize, fills the labels and starts the timer that reveals the plain button. Both
 * buttons then pass the received guard, stop that timer, and go through Receive, which closes the
 * view and hands the credit to the flying icons. An ad is requested only after that, so the payout
 * does not wait for it.
 */
#include "rewards/TurnRewardView.h"

#include "common/CurrencyCash.h"
#include "common/CurrencyCoin.h"
#include "common/FlyItem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/template/ComponentType.h"
#include "engine/template/SpriteAtlas.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/util/UnitFormat.h"
#include "host/NativePlatform.h"
#include "rewards/TurnPrize.h"

namespace Pim {
namespace {

constexpr const char* AD_SCENE = "转盘奖励";
constexpr const char* CLICK_PAGE = "surprise弹窗";
constexpr float CLOSE_BUTTON_DELAY = 2;
constexpr int FLY_ICONS = 8;
constexpr int FLY_SPREAD = 130;

}  // namespace

void TurnRewardView::Register() {
    engine::ComponentTypes::Register<TurnRewardView>(
        "TurnRewardView", engine::FieldSet<TurnRewardView>()
                              .Inherit(BaseUI::Fields())
                              .Add("lblReward", &TurnRewardView::lblReward)
                              .Add("lblDoubleReward", &TurnRewardView::lblDoubleReward)
                              .Add("lblCloseReward", &TurnRewardView::lblCloseReward)
                              .Add("icon", &TurnRewardView::icon))
        .Method("OnClickCliam", &TurnRewardView::OnClickCliam)
        .Method("OnClickClose", &TurnRewardView::OnClickClose);
}

// The prize is copied because Receive works out the paid amount from config later, on the click.
void TurnRewardView::SetData(const TurnTabRewardData& data) {
    config = data;
    Refresh();
}

void TurnRewardView::Refresh() {
    if (lblCloseReward) lblCloseReward->Owner().SetActive(false);
    if (icon) {
        icon->SetSprite(engine::SpriteAtlas::LoadSprite(TurnPrize::IconSprite(config.Icon)));
        icon->SetNativeSize();
    }
    type = TurnPrize::KindOf(config);
    const bool cash = type == TurnPrize::CASH;
    // Receive calls the same Amount, so the labels show what is paid. Doubling comes before
    // rounding: a coin reward of 2.5 gives 3 plain and 5 doubled, not 6.
    const double plain = TurnPrize::Amount(config, false);
    const double doubled = TurnPrize::Amount(config, true);
    if (lblReward) lblReward->SetText(cash ? UnitFormat::ToCash(plain, true) : UnitFormat::ToCoin(plain, ""));
    if (lblDoubleReward)
        lblDoubleReward->SetText(cash ? "+" + UnitFormat::ToCash(doubled, true)
                                      : UnitFormat::ToCoin(doubled, "+"));
    // A second SetData would otherwise leave the earlier timer running, and it could reveal the
    // button too soon.
    StopTimer();
    // The timer captures this Ref and not the view, so a late call finds an empty Ref instead of a
    // destroyed label.
    engine::Ref<engine::Text> closeButton = lblCloseReward;
    timerId = ScheduleManager::AddTimer(
        *this,
        [closeButton](bool /*isDone*/, float /*elapsed*/) {
            if (closeButton) closeButton->Owner().SetActive(true);
        },
        CLOSE_BUTTON_DELAY, 0, 1);
    // A negative id means that no timer was set. The button was hidden above, so without this
    // branch it would stay hidden and only the doubled prize could be taken.
    if (timerId < 0 && closeButton) {
        engine::Log::Warning("TurnRewardView: no scheduler; the plain-prize button is shown at once");
        closeButton->Owner().SetActive(true);
    }
}

// An id of -1 stands for no timer, which makes a repeated call do nothing.
void TurnRewardView::StopTimer() {
    if (timerId >= 0) ScheduleManager::Stop(timerId);
    timerId = -1;
}

void TurnRewardView::OnClickCliam() {
    // One flag covers both buttons, so a second click on either cannot pay the prize again.
    if (received) return;
    StopTimer();
    NativePlatform::Instance().TraceElementClick(CLICK_PAGE, "翻倍弹窗_翻倍");
    Receive(true);
    NativePlatform::Instance().ShowRewardVideoAd(AD_SCENE, {});
}

void TurnRewardView::OnClickClose() {
    if (received) return;
    StopTimer();
    NativePlatform::Instance().TraceElementClick(CLICK_PAGE, "翻倍弹窗_关闭");
    Receive(false);
    NativePlatform::Instance().ShowInterstitialAd(AD_SCENE, {});
}

void TurnRewardView::Receive(bool isDouble) {
    received = true;
    // type, config and icon are still read after this call, so the order relies on CloseView
    // leaving the object alive until Receive returns.
    CloseView();
    const int kind = type;
    const double amount = TurnPrize::Amount(config, isDouble);
    // The credit belongs to the flight, with its amount copied in: the view is gone by the time
    // the icons land.
    auto credit = [kind, amount, isDouble] { TurnPrize::Credit(kind, amount, isDouble); };
    const bool cash = kind == TurnPrize::CASH;
    FlyItem* fly = FlyItem::Instance();
    engine::SceneObject* target = cash ? CurrencyCash::GetTarget() : CurrencyCoin::GetTarget();
    if (!fly || !target) {
        engine::Log::Warning("TurnRewardView: no counter to fly the prize to; it is credited at once");
        // With no flight to carry it, the credit runs here, and the return keeps it from also
        // being handed to FlyCurrency.
        credit();
        return;
    }
    // Without an icon the flight starts from the view's own object.
    const engine::SceneObject* start = icon ? &icon->Owner() : &Owner();
    fly->FlyCurrency(cash ? CurrencyType::Cash : CurrencyType::Coin, start, target, std::move(credit),
                     FLY_ICONS, FLY_SPREAD);
}

}  // namespace Pim
