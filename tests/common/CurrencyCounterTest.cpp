/*
 * Drives the cash and coin counters of a top bar built from a JSON template and compares their
 * label texts with the wallet. Every test opens one or more instances of the compiled bar, changes
 * the wallet or sends an event, then reads the labels back. Cash comes from the balance of the
 * fixture's host and coins from the UserModel singleton. Which icon counts as the flight target is
 * static per counter kind, so the tests also check that closed bars leave no target, pool entry or
 * listener behind.
 */
#include "common/CurrencyCash.h"
#include "common/CurrencyCoin.h"
#include "engine/template/Templates.h"
#include "frame/events/EventID.h"
#include "frame/events/EventManager.h"
#include "frame/startup/FrameComponents.h"
#include "tests/common/RewardFixture.h"

using Pim::CurrencyCash;
using Pim::CurrencyCoin;
using Pim::UserModel;
using reward_test::RewardTest;

namespace {

// A top bar as tools/views/currency.py writes it: a cash and a coin counter.
constexpr const char* TOP_BAR = R"json({"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": [{"name": "Cash", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [260, 76], "anchoredPosition": [-150, -60]}, {"type": "Image", "sprite": "Atlas/Common#bar_bg", "raycastTarget": true, "imageType": "Sliced"}, {"type": "CurrencyCash", "icon": "Cash/Icon", "lblCount": "Cash/Count"}, {"type": "ButtonAnimated", "onClick": [{"target": "Cash", "component": "CurrencyCash", "method": "OnClickCurrency"}], "playSound": true}], "children": [{"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [84, 84], "anchoredPosition": [30, 2]}, {"type": "Image", "sprite": "Atlas/Common#icon_cash", "raycastTarget": false}]}, {"name": "Count", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-92, -8], "anchoredPosition": [30, 0]}, {"type": "Text", "text": "0", "fontSize": 36, "alignment": "MiddleCenter", "color": "FFFFFFFF", "raycastTarget": false, "bestFit": true, "minFontSize": 12}]}]}, {"name": "Coin", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [260, 76], "anchoredPosition": [150, -60]}, {"type": "Image", "sprite": "Atlas/Common#bar_bg", "raycastTarget": true, "imageType": "Sliced"}, {"type": "CurrencyCoin", "icon": "Coin/Icon", "lblCount": "Coin/Count"}, {"type": "ButtonAnimated", "onClick": [{"target": "Coin", "component": "CurrencyCoin", "method": "OnClickCurrency"}], "playSound": true}], "children": [{"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [84, 84], "anchoredPosition": [30, 2]}, {"type": "Image", "sprite": "Atlas/Common#icon_coin", "raycastTarget": false}]}, {"name": "Count", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-92, -8], "anchoredPosition": [30, 0]}, {"type": "Text", "text": "0", "fontSize": 36, "alignment": "MiddleCenter", "color": "FFFFFFFF", "raycastTarget": false, "bestFit": true, "minFontSize": 12}]}]}]})json";

// gtest builds a new fixture object for each test, but the target lists, the wallet model and the
// event bus are reached through static calls and outlive it.
class CurrencyCounterTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Pim::RegisterFrameComponents();
        bar = engine::Templates::Compile("TopBar", *engine::ParseJson(TOP_BAR));
        // A fatal failure in SetUp makes gtest skip the test body, so Open() never runs with a
        // null template.
        ASSERT_NE(bar, nullptr) << LogText();
    }

    // Each call makes an independent instance on the same layer, so two calls give two counters of
    // each kind competing to be the target. The frame runs before the caller looks at anything.
    engine::SceneObject* Open() {
        engine::SceneObject* top = bar->Instantiate(&Layer(Pim::LayerType::ViewLayer));
        Frames(1);
        return top;
    }
    static CurrencyCash* Cash(engine::SceneObject* top) {
        return top->Find("Cash")->GetComponent<CurrencyCash>();
    }
    static CurrencyCoin* Coin(engine::SceneObject* top) {
        return top->Find("Coin")->GetComponent<CurrencyCoin>();
    }
    // Reads through the counter's own lblCount reference, so a wrong "Cash/Count" binding in the
    // template fails the tests as well.
    static std::string CashText(engine::SceneObject* top) { return Cash(top)->lblCount->GetText(); }
    static std::string CoinText(engine::SceneObject* top) { return Coin(top)->lblCount->GetText(); }

    engine::TemplatePtr bar;
};

TEST_F(CurrencyCounterTest, TheCounterEnabledLastIsTheTargetAndTheEarlierOneIsAgainOnceItIsDisabled) {
    // Must come before the first Open(): it proves that the static list starts empty.
    EXPECT_EQ(CurrencyCash::GetTarget(), nullptr);
    engine::SceneObject* first = Open();
    engine::SceneObject* second = Open();
    EXPECT_EQ(CurrencyCash::GetTarget(), second->Find("Cash/Icon"));
    EXPECT_EQ(CurrencyCoin::GetTarget(), second->Find("Coin/Icon"));
    // Deactivating the root takes both of its counters out of play at once, whereas SetEnabled
    // further down stops just one component.
    second->SetActive(false);
    EXPECT_EQ(CurrencyCash::GetTarget(), first->Find("Cash/Icon"));
    second->SetActive(true);
    EXPECT_EQ(CurrencyCash::GetTarget(), second->Find("Cash/Icon")) << "enabled again, it is last again";
    Cash(second)->SetEnabled(false);
    EXPECT_EQ(CurrencyCash::GetTarget(), first->Find("Cash/Icon"));
    EXPECT_EQ(CurrencyCoin::GetTarget(), second->Find("Coin/Icon")) << "each kind has its own list";
    // The second bar's cash counter is still disabled here, so destroying the first bar leaves no
    // enabled one. The target is then null and the pool empty although the second bar still
    // exists.
    engine::SceneObject::Destroy(first);
    Frames(1);
    EXPECT_EQ(CurrencyCash::GetTarget(), nullptr);
    EXPECT_EQ(CurrencyCash::pools.size(), 0u);
}

TEST_F(CurrencyCounterTest, ACounterMadeAfterAWalletChangeShowsTheCurrentAmountsAndFollowsEveryChange) {
    // The wallet is filled before the bar exists, so the first texts can only come from the
    // counter reading it on creation, not from a change event.
    host->balance = 12.5f;
    UserModel::Instance().coin(7);
    engine::SceneObject* top = Open();
    EXPECT_EQ(CashText(top), "12.50");
    EXPECT_EQ(CoinText(top), "7");

    // 12.5 + 0.25 = 12.75 is exact in binary floating point, so the text comparison does not hang
    // on rounding.
    UserModel::Instance().AddCash(0.25, "方块消除", "方块消除奖励", false);
    // A balance that holds a fraction (saved by older builds) is kept, and shown in whole coins.
    UserModel::Instance().coin(1234.9);
    EXPECT_EQ(CashText(top), "12.75");
    EXPECT_EQ(CoinText(top), "1234");
    EXPECT_DOUBLE_EQ(UserModel::Instance().coin(), 1234.9);

    // The event bus only says that something changed; the counter reads the wallet itself.
    host->balance = 20;
    // The payload 99.0 differs from the balance of 20, so a counter that displayed the payload
    // would show 99.00 and fail.
    Pim::EventManager::sendEvent(Pim::EventID::EVENT_CASH_CHANGE, 99.0);
    EXPECT_EQ(CashText(top), "20.00");
}

TEST_F(CurrencyCounterTest, ADisabledCounterStaysCurrentAndADestroyedOneListensNoMore) {
    engine::SceneObject* top = Open();
    // Disabling removes a counter as a target but must not stop its updates; otherwise it would
    // show an old amount when enabled again.
    Cash(top)->SetEnabled(false);
    Coin(top)->SetEnabled(false);
    host->balance = 4;
    Pim::EventManager::sendEvent(Pim::EventID::EVENT_CASH_CHANGE);
    UserModel::Instance().coin(3);
    EXPECT_EQ(CashText(top), "4.00");
    EXPECT_EQ(CoinText(top), "3");

    engine::SceneObject::Destroy(top);
    Frames(1);
    // The counts are taken after a frame has passed since Destroy. Zero means that both the event
    // bus and the UserModel signals were released, as a counter may be subscribed to either.
    EXPECT_EQ(Pim::EventManager::ListenerCount(Pim::EventID::EVENT_CASH_CHANGE), 0u);
    EXPECT_EQ(Pim::EventManager::ListenerCount(Pim::EventID::EVENT_COIN_CHANGE), 0u);
    EXPECT_EQ(UserModel::Instance().cashChange.Size(), 0u);
    EXPECT_EQ(UserModel::Instance().coinChange.Size(), 0u);
    // Nothing is asserted after these two calls: they fire both routes once more, where a callback
    // into the destroyed counter would show up as a crash.
    UserModel::Instance().coin(5);
    Pim::EventManager::sendEvent(Pim::EventID::EVENT_COIN_CHANGE);
}

TEST_F(CurrencyCounterTest, CashFlightsLandOnTheCashCounterShown) {
    engine::SceneObject* top = Open();
    // The destination is asked of the counter class instead of being looked up by path, which ties
    // the target list to the flight service.
    engine::SceneObject* icon = CurrencyCash::GetTarget();
    ASSERT_NE(icon, nullptr);
    int calls = 0;
    fly->FlyCurrency(
        Pim::CurrencyType::Cash, top->Find("Coin"), icon, [&calls] { ++calls; }, 8, 130);
    // The first icon lands at 0.70 s, so at 0.72 s the counter icon is in the middle of its pulse.
    Seconds(0.72, 0.01);
    EXPECT_GT(icon->GetTransform().LocalScale().x, 1.05f);
    // The total is now 1.12 s, past the eighth landing at 0.70 + 7 × 0.05 = 1.05 s, which triggers
    // the callback.
    Seconds(0.4, 0.01);
    EXPECT_EQ(calls, 1);
}

}  // namespace
