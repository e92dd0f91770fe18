/*
 * Runs the prize wheel and the prize view through the real view manager and scheduler, from the
 * draw to the credit in the user's balance. Opening the wheel draws an entry and starts the spin;
 * after the stop a delay passes, the prize view opens with that entry, and its buttons pay the
 * plain or doubled amount. A recording host stands in for the platform and lists clicks,
 * advertisements and cash reports in one sequence of strings. Timers and flying icons need
 * simulated time, so the tests alternate actions with Frames or Seconds, and a prize lands later
 * than the click unless no counter is on screen.
 */
#include "common/CurrencyCash.h"
#include "common/CurrencyCoin.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiRenderer.h"
#include "frame/buttons/ButtonAnimated.h"
#include "frame/startup/FrameComponents.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/views/UIManager.h"
#include "rewards/RewardComponents.h"
#include "rewards/TurnRewardView.h"
#include "rewards/TurnShow.h"
#include "rewards/TurntableView.h"
#include "state/ConfigManager.h"
#include "tests/common/RewardFixture.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using Pim::TurnRewardView;
using Pim::TurntableView;
using Pim::TurnTabRewardData;
using Pim::UIManager;

namespace {

// A host that also records the clicks and the advertisements asked for.
class RecordingHost : public state_test::FakeHost {
public:
    // Entries share one list, told apart by their first word, which is what Calls filters on.
    void TraceElementClick(const std::string& position, const std::string& title) override {
        calls.push_back("Click " + position + " " + title);
    }
    // Both callbacks are dropped, here and for the interstitial, so a prize in these tests is paid
    // without any answer from an advertisement.
    void ShowRewardVideoAd(const std::string& scene, Pim::AdCallback, Pim::AdCallback) override {
        calls.push_back("Video " + scene);
    }
    void ShowInterstitialAd(const std::string& scene, Pim::AdCallback) override {
        calls.push_back("Interstitial " + scene);
    }
};

// In these tests type 2 pays cash and type 1 pays coins.
TurnTabRewardData Entry(int id, float reward, int type, const std::string& icon = "icon_cash") {
    TurnTabRewardData data;
    data.ID = id;
    data.Reward = reward;
    data.Type = type;
    data.Icon = icon;
    return data;
}

// The shipped wheel and prize views over the interface as startup builds it, with a cash and a
// coin counter on screen for the prizes to fly to.
class TurntableViewTest : public reward_test::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Pim::RegisterFrameComponents();
        Pim::RegisterRewardComponents();
        // Views open, and timers run, on the scheduler as in the module.
        engine::SceneObject::Create("Schedule")->AddComponent<Pim::ScheduleManager>();
        auto fake = std::make_unique<RecordingHost>();
        // The platform takes ownership on the next line; this plain pointer is kept for reading
        // the records and is valid only while that host stays installed.
        host = fake.get();
        Pim::NativePlatform::Install(std::move(fake));
        // Loaded anew for each test, because one of them overwrites the rows through Table.
        Pim::ConfigManager::Instance().turnTabRewardConfig = Pim::TurnTabRewardConfig::Load();
        ASSERT_EQ(Table().rewards.size(), 8u);
        Frames(1);
    }

    static Pim::TurnTabRewardConfig& Table() { return Pim::ConfigManager::Instance().turnTabRewardConfig; }

    // Counters of both kinds on the view layer, as the puzzle view shows them.
    void ShowCounters() {
        // Tests that skip this call have no counter for the icons to reach, and the prize is then
        // credited at once.
        engine::SceneObject& layer = Layer(Pim::LayerType::MainUI);
        engine::SceneObject* cash = Place("CashBar", layer, {-150, 560, 0});
        cash->AddComponent<Pim::CurrencyCash>()->icon = Place("Icon", *cash, {});
        engine::SceneObject* coin = Place("CoinBar", layer, {150, 560, 0});
        coin->AddComponent<Pim::CurrencyCoin>()->icon = Place("Icon", *coin, {});
        Frames(1);
    }

    template <class T>
    static T* View(const std::string& name) {
        // Gives null both for a view that isn't open and for one without the wanted component, so
        // every caller has to check.
        Pim::BaseUI* view = UIManager::Instance().GetView(name);
        return view ? view->Owner().GetComponent<T>() : nullptr;
    }

    TurntableView* OpenWheel() {
        EXPECT_TRUE(TurntableView::Open()) << LogText();
        // Show may finish opening on a later frame, so the view is looked up after a few frames
        // have run.
        Frames(3);
        return View<TurntableView>(TurntableView::VIEW_NAME);
    }

    TurnRewardView* OpenPrize(const TurnTabRewardData& entry) {
        // The entry is captured by value, so the callback doesn't depend on the caller's object
        // still existing when it runs.
        UIManager::Instance().Show<TurnRewardView>(TurnRewardView::VIEW_NAME, [entry](TurnRewardView* view) {
            if (view) view->SetData(entry);
        });
        Frames(3);
        // This half second and the three frames before it count toward the prize view's own
        // two-second timer; the timing test below relies on that.
        Seconds(0.5);
        return View<TurnRewardView>(TurnRewardView::VIEW_NAME);
    }

    static void Click(engine::SceneObject* button) {
        // A failed assertion leaves just this helper, not the calling test, which goes on with the
        // failure recorded.
        ASSERT_NE(button, nullptr);
        button->GetComponent<Pim::ButtonAnimated>()->onClick().Raise();
    }

    // Runs until the wheel stops, at most 30 seconds.
    static void RunToStop(const Pim::SpinWheelComponent& wheel) {
        // The frame count bounds the loop, so callers assert afterwards that the wheel has really
        // stopped.
        for (int i = 0; i < 30 * 60 && wheel.IsWheelSpinning(); ++i) Frames(1);
    }

    bool LoggedError() {
        for (const auto& line : Log().Lines())
            if (line.level == engine::LogLevel::Error) return true;
        return false;
    }

    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> found;
        // Matches at position 0 alone, so the word appearing later in an entry doesn't count.
        for (const std::string& call : host->calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }
};

TEST_F(TurntableViewTest, TheWheelShowsEveryEntryStopsOnTheDrawnOneAndOpensItsPrizeTwoSecondsLater) {
    // The draw is made while the wheel opens, so seeding has to come first.
    engine::Random::Seed(7);
    TurntableView* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr) << LogText();
    ASSERT_EQ(wheel->items.size(), 8u);
    // Cash amounts are written with two decimals and coin amounts as whole numbers.
    EXPECT_EQ(wheel->items[0]->lblCount->GetText(), "0.10");
    EXPECT_EQ(wheel->items[1]->lblCount->GetText(), "50");
    EXPECT_EQ(wheel->items[7]->lblCount->GetText(), "5.00");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio/Sound/DiskTurn"});
    const int drawn = wheel->rewardIndex;
    ASSERT_GE(drawn, 0);
    // The upper bound is 6, not 7, as the last of the eight entries is never drawn.
    ASSERT_LE(drawn, 6);

    RunToStop(*wheel->spinWheel);
    ASSERT_FALSE(wheel->spinWheel->IsWheelSpinning());
    // Ties the stop to the draw: entry 3 must rest at -22.5 - 135 = -157.5.
    EXPECT_EQ(wheel->spinWheel->RotationSpin(), -22.5f - 45.0f * static_cast<float>(drawn));
    // The mark must show on the drawn item and be off on the other seven.
    for (size_t i = 0; i < wheel->items.size(); ++i)
        EXPECT_EQ(wheel->items[i]->select->ActiveSelf(), static_cast<int>(i) == drawn) << i;
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Audio/Sound/add"});

    // The checks at 1.9 and 2.4 seconds bracket the two-second delay without depending on the
    // exact frame.
    Seconds(1.9);
    EXPECT_FALSE(UIManager::Instance().IsOpen(TurnRewardView::VIEW_NAME)) << "the prize came early";
    Seconds(0.5);
    TurnRewardView* prize = View<TurnRewardView>(TurnRewardView::VIEW_NAME);
    ASSERT_NE(prize, nullptr) << LogText();
    EXPECT_EQ(prize->config.ID, Table().rewards[static_cast<size_t>(drawn)].ID);
    Seconds(1);
    EXPECT_FALSE(UIManager::Instance().IsOpen(TurntableView::VIEW_NAME)) << "the wheel stayed open";
}

TEST_F(TurntableViewTest, TheDrawCoversEveryEntryButTheLast) {
    std::set<int> drawn;
    // If the seven entries are equally likely, 120 draws miss a given one with a chance of about
    // (6/7)^120, near one in a hundred million. The seeds are fixed, so the outcome repeats from
    // run to run.
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        engine::Random::Seed(seed);
        TurntableView* wheel = OpenWheel();
        ASSERT_NE(wheel, nullptr) << LogText();
        drawn.insert(wheel->rewardIndex);
        // Closing between rounds makes the next opening a new view with a new draw.
        UIManager::Instance().DoClose(TurntableView::VIEW_NAME);
        Frames(2);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(TurntableViewTest, ATableTooShortForTheDrawNeverOpensTheWheel) {
    // Tables of zero, one and two rows, all below the three segments a wheel needs to spin.
    const std::vector<std::vector<TurnTabRewardData>> tables = {
        {}, {Entry(1, 0.1f, 2)}, {Entry(1, 0.1f, 2), Entry(2, 50, 1)}};
    for (const auto& rows : tables) {
        Log().Clear();
        Table().rewards = rows;
        EXPECT_FALSE(TurntableView::Open()) << rows.size();
        EXPECT_TRUE(LoggedError()) << rows.size();
        Seconds(1);
        EXPECT_FALSE(UIManager::Instance().IsOpen(TurntableView::VIEW_NAME)) << rows.size();

        // Opened by name past the check, the view still refuses to open or spin.
        Log().Clear();
        UIManager::Instance().Show<TurntableView>(TurntableView::VIEW_NAME);
        Seconds(1);
        EXPECT_FALSE(UIManager::Instance().IsOpen(TurntableView::VIEW_NAME)) << rows.size();
        EXPECT_TRUE(LoggedError()) << rows.size();
        EXPECT_TRUE(Sounds().empty()) << "a refused wheel spun";
    }
    // Outlasts a full spin at the wheel tests' speeds, about 11 seconds, plus the two-second
    // delay, so a prize from a hidden spin would have appeared by now.
    Seconds(20);
    EXPECT_FALSE(UIManager::Instance().IsOpen(TurnRewardView::VIEW_NAME));
}

TEST_F(TurntableViewTest, APrizeIsShownPlainAndDoubledAndCreditedOnceWhenItsIconsLand) {
    struct Case {
        TurnTabRewardData entry;
        bool doubled;
        std::string plainText;
        std::string doubleText;
        double cash;
        double coins;
        std::string rewardName;
    };
    // The 0.125 row separates two roundings: the plain text and payment become 0.13, while the
    // double is made from the raw amount, 0.25, and not from the rounded one, which would give
    // 0.26.
    const std::vector<Case> cases = {
        {Entry(5, 0.5f, 2), true, "0.50", "+1.00", 1.0, 0, "大转盘翻倍奖励"},
        {Entry(1, 0.1f, 2), false, "0.10", "+0.20", 0.1, 0, "大转盘奖励"},
        // Cash is paid exactly as its text shows it: halves of a cent go up.
        {Entry(9, 0.125f, 2), false, "0.13", "+0.25", 0.13, 0, "大转盘奖励"},
        {Entry(2, 50, 1, "icon_coin"), true, "50", "+100", 0, 100, ""},
        {Entry(6, 200, 1, "icon_coin"), false, "200", "+400", 0, 200, ""},
        // Any type but cash pays coins.
        {Entry(3, 7, 4, "icon_coin"), false, "7", "+14", 0, 7, ""},
    };
    ShowCounters();
    for (const Case& c : cases) {
        host->calls.clear();
        host->events.clear();
        // Balances carry over from case to case, so each one is judged by its difference.
        const double cashBefore = Pim::UserModel::Instance().cash();
        const double coinsBefore = Pim::UserModel::Instance().coin();
        TurnRewardView* view = OpenPrize(c.entry);
        ASSERT_NE(view, nullptr) << LogText();
        EXPECT_EQ(view->lblReward->GetText(), c.plainText);
        EXPECT_EQ(view->lblDoubleReward->GetText(), c.doubleText);
        // Gives the plain button time to appear before it is pressed; the double button doesn't
        // need the wait.
        Seconds(2);
        engine::SceneObject* button = view->Owner().Find(c.doubled ? "Panel/Double" : "Panel/Close");
        Click(button);
        // A second press right after the first must change nothing: below, one click, one
        // advertisement and one credit are expected.
        Click(button);
        Frames(1);
        EXPECT_EQ(Pim::UserModel::Instance().cash(), cashBefore) << "credited before the icons landed";
        EXPECT_EQ(Pim::UserModel::Instance().coin(), coinsBefore) << "credited before the icons landed";
        // Eight icons fly whatever the amount, and their kind follows the currency paid.
        EXPECT_EQ(Icons(c.cash > 0 ? "cash" : "coin").size(), 8u) << c.plainText;
        Seconds(3);
        EXPECT_FALSE(UIManager::Instance().IsOpen(TurnRewardView::VIEW_NAME));
        EXPECT_NEAR(Pim::UserModel::Instance().cash() - cashBefore, c.cash, 1e-6) << c.plainText;
        EXPECT_NEAR(Pim::UserModel::Instance().coin() - coinsBefore, c.coins, 1e-9) << c.plainText;
        EXPECT_EQ(Calls("AddCash").size(), c.cash > 0 ? 1u : 0u) << c.plainText;
        // Coin prizes send no cash report, so the event fields are checked for cash alone.
        if (c.cash > 0) {
            ASSERT_EQ(host->events.size(), 1u);
            EXPECT_EQ(host->events[0]["coin_name"], c.rewardName);
            EXPECT_EQ(host->events[0]["activity"], "大转盘奖励");
            EXPECT_EQ(host->events[0]["is_multiplier"], c.doubled);
        }
        const std::string click =
            c.doubled ? "Click surprise弹窗 翻倍弹窗_翻倍" : "Click surprise弹窗 翻倍弹窗_关闭";
        EXPECT_EQ(Calls("Click"), std::vector<std::string>{click});
        EXPECT_EQ(Calls(c.doubled ? "Video" : "Interstitial"),
                  std::vector<std::string>{c.doubled ? "Video 转盘奖励" : "Interstitial 转盘奖励"});
    }
}

TEST_F(TurntableViewTest, ThePlainButtonAppearsAfterTwoSecondsUnlessTheDoubleButtonWasPressed) {
    ShowCounters();
    TurnRewardView* view = OpenPrize(Entry(1, 0.1f, 2));
    ASSERT_NE(view, nullptr) << LogText();
    // A reference rather than a plain pointer, because the loop at the end runs while the view
    // closes and has to notice when the text is gone.
    engine::Ref<engine::Text> plain = view->lblCloseReward;
    // With the time spent in OpenPrize this reaches about 1.85 seconds, and the next wait about
    // 2.15, one on each side of the two-second mark.
    Seconds(1.3);
    EXPECT_FALSE(plain->Owner().ActiveSelf()) << "shown early";
    Seconds(0.3);
    EXPECT_TRUE(plain->Owner().ActiveSelf());
    Click(view->Owner().Find("Panel/Double"));
    Seconds(3);

    view = OpenPrize(Entry(1, 0.1f, 2));
    ASSERT_NE(view, nullptr) << LogText();
    plain = view->lblCloseReward;
    Seconds(1.3);
    Click(view->Owner().Find("Panel/Double"));
    // The view is still closing when its two seconds are up.
    for (int i = 0; i < 12 && plain; ++i) {
        // Twelve frames add 0.2 seconds to about 1.85, carrying the check past the moment the
        // plain button would have appeared.
        Frames(1);
        EXPECT_FALSE(plain && plain->Owner().ActiveSelf()) << "the plain button came after the double press";
    }
}

TEST_F(TurntableViewTest, WithoutACounterToFlyToThePrizeIsCreditedAtOnce) {
    const double before = Pim::UserModel::Instance().coin();
    TurnRewardView* view = OpenPrize(Entry(2, 50, 1, "icon_coin"));
    ASSERT_NE(view, nullptr) << LogText();
    Click(view->Owner().Find("Panel/Double"));
    Frames(1);
    // The doubled 50 coins are there one frame after the press, with no flight to wait for.
    EXPECT_EQ(Pim::UserModel::Instance().coin(), before + 100);
    Seconds(3);
    // Checked again after the view has had time to close, so a second, late credit would show.
    EXPECT_EQ(Pim::UserModel::Instance().coin(), before + 100);
}

// The wheel's amounts turn with it; each is drawn on one line, as its text reads, at every angle.
TEST_F(TurntableViewTest, EverySegmentAmountIsDrawnUnwrappedWhileTheWheelTurns) {
    engine::Random::Seed(3);
    TurntableView* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr) << LogText();
    std::set<std::string> amounts;
    // Equal amounts collapse into one string here, but the loop below still counts each drawn
    // copy.
    for (const auto& item : wheel->items) amounts.insert(item->lblCount->GetText());
    int drawn = 0;
    for (int frame = 0; frame < 90 && wheel->spinWheel->IsWheelSpinning(); ++frame) {
        engine::DrawList list;
        engine::UiRenderer::Instance().Build(list);
        for (const engine::DrawCommand& command : list.Commands()) {
            // Commands are matched by text, so any other label with the same wording is counted
            // and checked too.
            if (command.kind != engine::DrawCommand::Kind::Text || !amounts.contains(command.text)) continue;
            ++drawn;
            EXPECT_FALSE(command.wrap)
                << "\"" << command.text << "\" in a box " << command.w << " wide, frame " << frame;
        }
        Frames(1);
    }
    // A lower bound, since matching labels elsewhere may add to it. It also fails if the wheel
    // stops before 90 frames, because 720 draws need all of them.
    EXPECT_GE(drawn, 90 * 8) << "every amount in every frame";
}

TEST_F(TurntableViewTest, TheTwoLightsSwapOnFirstActivationAndThenEveryInterval) {
    engine::SceneObject* root = engine::SceneObject::Create("Lights");
    // Kept inactive until the targets and the interval are set, so that the first activation finds
    // them in place.
    root->SetActive(false);
    auto* show = root->AddComponent<Pim::TurnShow>();
    show->targetOne = engine::SceneObject::Create("A", root);
    show->targetTow = engine::SceneObject::Create("B", root);
    show->interval = 0.4f;
    root->SetActive(true);
    EXPECT_TRUE(show->targetOne->ActiveSelf()) << "the first is shown on creation";
    EXPECT_FALSE(show->targetTow->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(show->targetOne->ActiveSelf()) << "the first activation swaps them";
    EXPECT_TRUE(show->targetTow->ActiveSelf());
    // Slightly more than one interval. The spare hundredth carries over, so the 0.4 seconds that
    // follow end at 0.81, just past the second swap.
    Seconds(0.41);
    EXPECT_TRUE(show->targetOne->ActiveSelf());
    EXPECT_FALSE(show->targetTow->ActiveSelf());
    Seconds(0.4);
    EXPECT_FALSE(show->targetOne->ActiveSelf());
    EXPECT_TRUE(show->targetTow->ActiveSelf());
}

}  // namespace
