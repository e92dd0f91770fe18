/*
 * Plays the lucky card view from its opening to the credited prizes, with a host that holds
 * rewarded videos back until a test completes them. SetUp installs that host, the scheduler, the
 * prize table and the two currency counters before a view is shown. A test then steps time past
 * the deal and the shuffle, taps cards, and compares what lies open with the coins in the user
 * model and the cash in the host's balance. The last tests turn to the online box, which leads to
 * the same view.
 */
#include "common/CurrencyCash.h"
#include "common/CurrencyCoin.h"
#include "engine/anim/SkeletonAnimation.h"
#include "frame/startup/FrameComponents.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/views/UIManager.h"
#include "rewards/LuckCardView.h"
#include "rewards/RewardComponents.h"
#include "rewards/StarBoxUI.h"
#include "state/ConfigManager.h"
#include "state/Ctrls.h"
#include "state/StarBoxCtrl.h"
#include "tests/common/RewardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A host that keeps the rewarded videos asked for, so that a test decides when one is watched.
class VideoHost : public state_test::FakeHost {
public:
    // Scene name and first callback of each request, in order; calling the stored callback is how
    // a test finishes a video.
    std::vector<std::pair<std::string, Pim::AdCallback>> videos;
    std::vector<std::string> interstitials;

    // The second callback is not kept, so a video here either completes by the test's hand or
    // stays pending.
    void ShowRewardVideoAd(const std::string& sceneName, Pim::AdCallback callback, Pim::AdCallback) override {
        videos.emplace_back(sceneName, std::move(callback));
    }
    void ShowInterstitialAd(const std::string& sceneName, Pim::AdCallback) override {
        interstitials.push_back(sceneName);
    }
};

// Seconds from the view's opening until every card of a deal may be turned, with some margin.
constexpr double UNTIL_CHOOSING = 6;
// Seconds for a turned card's prize to fly home and be credited, with some margin.
constexpr double UNTIL_CREDITED = 3;

Pim::StarBoxRewardData Prize(int id, int reward, Pim::CardRewardType type) {
    Pim::StarBoxRewardData prize;
    prize.ID = id;
    prize.Reward = reward;
    prize.Weight = 10;
    prize.Icon = type == Pim::CardRewardType::Cash ? "icon_cash" : "icon_coin";
    prize.Type = type;
    return prize;
}

class LuckCardViewTest : public reward_test::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        auto fake = std::make_unique<VideoHost>();
        // Both pointers name the same host, videoHost for its lists and host for the ledger and
        // balance. They are taken before ownership moves to the platform.
        videoHost = fake.get();
        host = fake.get();
        Pim::NativePlatform::Install(std::move(fake));
        Pim::RegisterFrameComponents();
        Pim::RegisterRewardComponents();
        // Views open, and countdowns count, on the scheduler as at startup.
        engine::SceneObject::Create("Schedule")->AddComponent<Pim::ScheduleManager>();
        Pim::Ctrls::Declare<StarBoxCtrl>("StarBoxCtrl");
        Pim::Ctrls::InitCtrl(false);
        // Two coin and two cash prizes fill the four cards of a deal, and with three opened both
        // currencies are bound to be won.
        SetPrizes({Prize(1, 50, Pim::CardRewardType::Coin), Prize(2, 200, Pim::CardRewardType::Coin),
                   Prize(3, 1, Pim::CardRewardType::Cash), Prize(4, 2, Pim::CardRewardType::Cash)});
        Counter<Pim::CurrencyCash>("CashCounter", {-200, 600, 0});
        Counter<Pim::CurrencyCoin>("CoinCounter", {200, 600, 0});
        Frames(1);
    }

    // Replaces the whole table and marks it loaded by hand, since these prizes do not come from a
    // file.
    static void SetPrizes(const std::vector<Pim::StarBoxRewardData>& prizes) {
        Pim::StarBoxConfig& table = Pim::ConfigManager::Instance().starBoxConfig;
        table.rewards.Clear();
        for (const auto& prize : prizes) table.rewards.Set(std::to_string(prize.ID), prize);
        table.loaded = true;
    }

    template <class C>
    static void Counter(const std::string& name, engine::Vec3 at) {
        engine::SceneObject* object = Place(name, Layer(Pim::LayerType::MainUI), at);
        // The icon is a child of the counter, so it sits where the counter was placed.
        object->AddComponent<C>()->icon = Place("Icon", *object, {});
    }

    // The view arrives through a callback that writes to a local variable, so the three frames
    // must pass before the function returns. If the view has not opened by then, the check fails
    // with the log as its text and the caller gets null.
    LuckCardView* Open() {
        LuckCardView* opened = nullptr;
        Pim::UIManager::Instance().Show<LuckCardView>(LuckCardView::VIEW_NAME,
                                                      [&opened](LuckCardView* view) { opened = view; });
        Frames(3);
        EXPECT_NE(opened, nullptr) << LogText();
        return opened;
    }

    // Plain pointers in the order of the view's items, to be used only while the view lives.
    static std::vector<CardItem*> Cards(const LuckCardView& view) {
        std::vector<CardItem*> cards;
        for (const auto& item : view.items) cards.push_back(item.Get());
        return cards;
    }

    static int OpenCount(const LuckCardView& view) {
        int open = 0;
        for (CardItem* card : Cards(view)) open += card->isOpen ? 1 : 0;
        return open;
    }

    // What the cards now open are worth: coins and cash.
    static std::pair<double, double> OpenValue(const LuckCardView& view) {
        double coins = 0;
        double cash = 0;
        // The card's type picks the sum its reward goes to: open cards of 50 coins, 200 coins and
        // 1 cash give {250, 1}.
        for (CardItem* card : Cards(view)) {
            if (!card->isOpen) continue;
            (card->data.Type == Pim::CardRewardType::Cash ? cash : coins) += card->data.Reward;
        }
        return {coins, cash};
    }

    // Counts the ledger entries that begin with AddCash; rfind from position 0 matches at the
    // start of the text only.
    int CashCredits() const {
        return static_cast<int>(
            std::count_if(host->calls.begin(), host->calls.end(),
                          [](const std::string& call) { return call.rfind("AddCash", 0) == 0; }));
    }

    // A null reference counts as not shown, and so does an active object below an inactive parent.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }

    // Taps every card, all in one frame, as a fast player might.
    static void TapAll(const LuckCardView& view) {
        // The handler is called whatever canClick says, so a tap that comes too early or too late
        // has to be refused by the handler itself.
        for (CardItem* card : Cards(view)) card->OnClickOpen();
    }

    VideoHost* videoHost = nullptr;
};

TEST_F(LuckCardViewTest, TheFirstDealCreditsThreePrizesOnceAndLeavesTheFourthClosed) {
    LuckCardView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->items.size(), 4u);
    Seconds(UNTIL_CHOOSING);
    for (CardItem* card : Cards(*view)) EXPECT_TRUE(card->canClick);
    EXPECT_TRUE(Shown(view->title));
    TapAll(*view);  // the fourth tap comes during the turn of the third
    // The second round finds no free turn left, so it must neither open the fourth card nor pay an
    // open one again.
    TapAll(*view);
    EXPECT_EQ(OpenCount(*view), 3);
    EXPECT_EQ(view->freeTimes, 0);
    for (CardItem* card : Cards(*view)) EXPECT_FALSE(card->canClick);
    // A card counts as open from the tap and not from the end of its turn, so the expected sums
    // are known before anything is credited.
    const auto [coins, cash] = OpenValue(*view);
    // Each open cash card should bring one AddCash call of its own; the balance alone would not
    // show how many calls made it up.
    int cashCards = 0;
    for (CardItem* card : Cards(*view))
        cashCards += card->isOpen && card->data.Type == Pim::CardRewardType::Cash;
    Seconds(UNTIL_CREDITED);
    EXPECT_DOUBLE_EQ(Pim::UserModel::Instance().coin(), coins);
    EXPECT_FLOAT_EQ(host->balance, static_cast<float>(cash));
    EXPECT_EQ(CashCredits(), cashCards);
    EXPECT_EQ(StarBoxCtrl::Model()->gameTimes(), 1);
    StarBoxModel& model = *StarBoxCtrl::Model();
    // Only the prizes of opened cards are recorded as received; the fourth stays at 0.
    for (CardItem* card : Cards(*view))
        EXPECT_EQ(model.getReceiveRecord(card->data.ID), card->isOpen ? 1 : 0);
    Seconds(10);
    EXPECT_DOUBLE_EQ(Pim::UserModel::Instance().coin(), coins) << "credited once";
    EXPECT_EQ(CashCredits(), cashCards);
}

TEST_F(LuckCardViewTest, TapsBeforeTheShuffleHasEndedOpenNothing) {
    LuckCardView* view = Open();
    ASSERT_NE(view, nullptr);
    // Taps every 0.25 s from the opening up to 4.25 s, through the deal and the shuffle. None of
    // them may use up a free turn, so all three remain for the taps at the end.
    for (double waited = 0; waited < 4.3; waited += 0.25) {
        TapAll(*view);
        Seconds(0.25);
    }
    EXPECT_EQ(OpenCount(*view), 0);
    EXPECT_EQ(view->freeTimes, LuckCardView::FREE_TIMES);
    Seconds(UNTIL_CHOOSING);
    TapAll(*view);
    EXPECT_EQ(OpenCount(*view), 3);
}

TEST_F(LuckCardViewTest, TheEndOfTheFirstDealOffersTheVideoAtOnceAndTheCloseButtonTwoSecondsLater) {
    LuckCardView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->btnRestart) || Shown(view->btnClose) || Shown(view->btnOK));
    Seconds(UNTIL_CHOOSING);
    TapAll(*view);
    EXPECT_TRUE(Shown(view->btnRestart));
    // Checks at 1.9 s and 2.1 s after the taps bracket the two-second wait. It runs from the last
    // free tap, without waiting for the prizes to arrive.
    Seconds(1.9);
    EXPECT_FALSE(Shown(view->btnClose));
    Seconds(0.2);
    EXPECT_TRUE(Shown(view->btnClose));
    EXPECT_FALSE(Shown(view->btnOK));
}

TEST_F(LuckCardViewTest, AWatchedVideoDealsAFreshDrawWithTheBoxInSightAndThenOnlyOK) {
    LuckCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Seconds(UNTIL_CHOOSING);
    TapAll(*view);
    Seconds(UNTIL_CREDITED);
    // Both balances carry over into the second deal, so they are noted here and the later checks
    // add only what that deal wins.
    const double coinsAfterFirst = Pim::UserModel::Instance().coin();
    const float cashAfterFirst = host->balance;
    // The box is held as a component, so its owner is wrapped in a reference for Shown; a missing
    // box gives null and counts as hidden.
    EXPECT_FALSE(Shown(view->box ? engine::Ref<engine::SceneObject>(&view->box->Owner()) : nullptr))
        << "the shuffle put the box away";

    view->OnClickRestart();
    view->OnClickRestart();  // pressed twice before the video came back
    // Both presses ask for a video, so two completions will come back to the same view.
    ASSERT_EQ(videoHost->videos.size(), 2u);
    EXPECT_EQ(videoHost->videos[0].first, "幸运翻牌");
    Seconds(1);
    EXPECT_EQ(OpenCount(*view), 3) << "nothing starts before the video is watched";
    EXPECT_TRUE(Shown(view->btnRestart));

    // Both videos complete before the next frame, yet only one new deal may follow; a gameTimes of
    // 2 at the end confirms it.
    videoHost->videos[0].second();
    videoHost->videos[1].second();
    Frames(1);
    EXPECT_FALSE(Shown(view->btnRestart));
    EXPECT_FALSE(Shown(view->btnClose));
    EXPECT_EQ(OpenCount(*view), 0);
    EXPECT_EQ(view->freeTimes, LuckCardView::FREE_TIMES);
    // The first shuffle hid the box, so the second deal has to bring it back before its opening
    // can be seen.
    ASSERT_TRUE(view->box);
    EXPECT_TRUE(view->box->Owner().ActiveInHierarchy()) << "the box opens in sight in the second deal too";
    EXPECT_EQ(view->box->CurrentClipName(), "open");

    Seconds(UNTIL_CHOOSING - 1);
    for (CardItem* card : Cards(*view)) EXPECT_TRUE(card->canClick);
    TapAll(*view);
    EXPECT_EQ(OpenCount(*view), 3);
    // Again read straight after the taps, and now worth the second deal alone, since the restart
    // closed the cards of the first.
    const auto [coins, cash] = OpenValue(*view);
    Seconds(UNTIL_CREDITED);
    EXPECT_DOUBLE_EQ(Pim::UserModel::Instance().coin(), coinsAfterFirst + coins);
    EXPECT_FLOAT_EQ(host->balance, cashAfterFirst + static_cast<float>(cash));
    EXPECT_TRUE(Shown(view->btnOK));
    EXPECT_FALSE(Shown(view->btnRestart));
    // Longer than the two seconds after which the first deal showed its close button, so a button
    // still due would have appeared.
    Seconds(3);
    EXPECT_FALSE(Shown(view->btnClose)) << "after the second deal only OK remains";
    EXPECT_EQ(StarBoxCtrl::Model()->gameTimes(), 2);
    EXPECT_EQ(OpenCount(*view), 3) << "one video, one more deal";
}

TEST_F(LuckCardViewTest, AVideoThatNeverCompletesLeavesTheChoiceToThePlayer) {
    LuckCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Seconds(UNTIL_CHOOSING);
    TapAll(*view);
    // The stored callback is never called. The request alone must not hide the buttons or close
    // the cards, or the player would be left without a way on.
    view->OnClickRestart();
    Seconds(10);
    EXPECT_TRUE(Shown(view->btnRestart));
    EXPECT_TRUE(Shown(view->btnClose));
    EXPECT_EQ(OpenCount(*view), 3);
}

TEST_F(LuckCardViewTest, PrizesWonJustBeforeTheViewClosesAreCreditedOnce) {
    LuckCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Seconds(UNTIL_CHOOSING);
    TapAll(*view);
    // Taken before the close, since the cards belong to the view.
    const auto [coins, cash] = OpenValue(*view);
    view->OnClickClose();  // before any of the three has finished turning
    Seconds(UNTIL_CREDITED);
    EXPECT_FALSE(Pim::UIManager::Instance().IsOpen(LuckCardView::VIEW_NAME));
    EXPECT_DOUBLE_EQ(Pim::UserModel::Instance().coin(), coins);
    EXPECT_FLOAT_EQ(host->balance, static_cast<float>(cash));
    // Prizes paid because of the close must not be paid again by a turn or flight that was still
    // under way, which five more seconds would reveal.
    Seconds(5);
    EXPECT_DOUBLE_EQ(Pim::UserModel::Instance().coin(), coins);
    // One close asks for exactly one interstitial, under the scene name of this view.
    EXPECT_EQ(videoHost->interstitials, std::vector<std::string>{"翻盘界面_关闭"});
}

TEST_F(LuckCardViewTest, TheShuffleMovesTheCardsButEachKeepsItsPrize) {
    LuckCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Seconds(2.6);  // the cards lie face up in their first places
    // Keyed by the card object and not by its place, because places are what the shuffle changes.
    std::map<const CardItem*, int> prizes;
    // A set forgets which card lies where, so equal sets later mean that the cards only swapped
    // places. The coordinates are compared exactly, so a card must end precisely on a place and
    // not merely near it.
    std::set<std::pair<float, float>> places;
    for (CardItem* card : Cards(*view)) {
        prizes[card] = card->data.ID;
        const engine::Vec3 at = card->Owner().GetTransform().LocalPosition();
        places.insert({at.x, at.y});
    }
    EXPECT_EQ(places.size(), 4u);
    Seconds(UNTIL_CHOOSING);
    std::set<std::pair<float, float>> shuffled;
    std::set<int> ids;
    for (CardItem* card : Cards(*view)) {
        EXPECT_EQ(card->data.ID, prizes[card]);
        const engine::Vec3 at = card->Owner().GetTransform().LocalPosition();
        shuffled.insert({at.x, at.y});
        ids.insert(card->data.ID);
        EXPECT_EQ(card->card->state(), CardTurnOverComponent::CardState::Back);
    }
    EXPECT_EQ(shuffled, places) << "the same four places, dealt anew";
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(LuckCardViewTest, CashPrizesShowTwoDecimalsAndCoinsWhole) {
    LuckCardView* view = Open();
    ASSERT_NE(view, nullptr);
    for (CardItem* card : Cards(*view)) {
        // Rewards are whole numbers here, so adding ".00" gives the two decimals: 1 in cash reads
        // 1.00, while 50 coins read 50.
        const std::string expected = card->data.Type == Pim::CardRewardType::Cash
                                         ? std::to_string(card->data.Reward) + ".00"
                                         : std::to_string(card->data.Reward);
        EXPECT_EQ(card->lblReward->GetText(), expected);
    }
}

TEST_F(LuckCardViewTest, AnOnlineBoxWithNoWaitIsReadyAtTheFirstTickAndSoundsOnce) {
    auto* object = Place("OnlineBox", Layer(Pim::LayerType::MainUI), {});
    StarBoxUI* box = object->AddComponent<StarBoxUI>();
    // The wait is over at the first tick, and the frames after it would repeat the sound if
    // readiness were announced on each tick.
    Frames(5);
    const std::vector<std::string> clips = Sounds();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "Audio/Sound/urgeWord"), 1);
    EXPECT_EQ(StarBoxCtrl::Model()->gears(), 1);
    EXPECT_TRUE(box->isFinsh) << "no MainView on top, so it waits";
    EXPECT_FALSE(Pim::UIManager::Instance().IsOpen(LuckCardView::VIEW_NAME));
}

TEST_F(LuckCardViewTest, TheOnlineBoxNeverOpensTheCardViewOverATableOfTooFewPrizes) {
    auto* object = Place("OnlineBox", Layer(Pim::LayerType::MainUI), {});
    StarBoxUI* box = object->AddComponent<StarBoxUI>();
    // The box gets its first ticks while the table still holds four prizes. The table shrinks only
    // afterwards, so the number of prizes has to be checked at the click.
    Frames(2);
    SetPrizes({Prize(1, 50, Pim::CardRewardType::Coin), Prize(2, 200, Pim::CardRewardType::Coin),
               Prize(3, 1, Pim::CardRewardType::Cash)});
    // Cleared so that the single error counted below comes from the click.
    Log().Clear();
    box->OnClickOnlineBox();
    Frames(5);
    EXPECT_FALSE(Pim::UIManager::Instance().IsOpen(LuckCardView::VIEW_NAME));
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u) << LogText();
}

TEST_F(LuckCardViewTest, ClosingTheCardViewOpenedByTheOnlineBoxStartsTheNextWait) {
    auto* object = Place("OnlineBox", Layer(Pim::LayerType::MainUI), {});
    StarBoxUI* box = object->AddComponent<StarBoxUI>();
    Frames(2);
    ASSERT_EQ(StarBoxCtrl::Model()->gears(), 1);
    box->OnClickOnlineBox();
    Frames(3);
    // The box opened this view, so it is fetched by name; the cast gives null if no view is open
    // or if it has another type.
    auto* view = dynamic_cast<LuckCardView*>(Pim::UIManager::Instance().GetView(LuckCardView::VIEW_NAME));
    ASSERT_NE(view, nullptr);
    // No card has been tapped, so closing alone is enough to move gears on from 1 to 2.
    view->OnClickClose();
    Seconds(1);
    EXPECT_EQ(StarBoxCtrl::Model()->gears(), 2);
}

}  // namespace
