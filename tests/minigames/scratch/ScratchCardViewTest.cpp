/*
 * Opens the scratch card view on a recording host and checks what the card shows, what the wallet
 * receives and which host calls are made in which order. The fixture installs the host and
 * initialises config and model; a test then opens the view, rubs the cover with Scratch and lets
 * time pass with Frames or Seconds. A rewarded video ends only when a test calls its stored
 * callback, which puts the prompt, cooling and late-completion cases under the test's control.
 * Config, model and wallet are singletons, so chosen prizes, balances and tables must be set
 * before Open, which already draws the first card. The final test checks the random layout draws
 * without a view.
 */
#include "engine/core/PreferenceStore.h"
#include "engine/core/Resources.h"
#include "engine/template/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/startup/FrameComponents.h"
#include "frame/text/TextLookup.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/util/TimeUtils.h"
#include "frame/util/UnitFormat.h"
#include "frame/views/UIManager.h"
#include "host/Native.h"
#include "minigames/scratch/PimScratchCardConfig.h"
#include "minigames/scratch/PimScratchCardModel.h"
#include "minigames/scratch/PimScratchCardView.h"
#include "minigames/scratch/ScratchCardComponents.h"
#include "minigames/scratch/ScratchCardLayout.h"
#include "minigames/scratch/ScratchCardUI.h"
#include "tests/common/RewardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Pim::ScratchScreenState;

// A host that records every call in order and keeps the rewarded videos asked for, so a test
// decides when one is watched.
class ScratchHost : public state_test::FakeHost {
public:
    // Scene names paired with the second argument of ShowRewardVideoAd, oldest first. Calling an
    // entry's callback stands for a watched video. Entries stay after use, so back() is the latest
    // request and size() counts the requests of the whole test.
    std::vector<std::pair<std::string, Pim::AdCallback>> videos;

    // The last callback is dropped, so a test can play only the outcome passed as the second
    // argument.
    void ShowRewardVideoAd(const std::string& sceneName, Pim::AdCallback callback, Pim::AdCallback) override {
        calls.push_back("ShowRewardVideoAd " + sceneName);
        videos.emplace_back(sceneName, std::move(callback));
    }
    // The callback is never called, so nothing that waits for the interstitial to end will run in
    // these tests.
    void ShowInterstitialAd(const std::string& sceneName, Pim::AdCallback) override {
        calls.push_back("ShowInterstitialAd " + sceneName);
    }
    // The dumped JSON becomes part of the recorded line, so a test comparing whole strings also
    // checks the counters inside the event.
    void ReportEvent(const std::string& eventId, const engine::Json& param) override {
        calls.push_back("ReportEvent " + eventId + " " + engine::DumpJson(param));
        events.push_back(param);
    }
    void TracePageExposure(const std::string& page, const std::string&) override {
        calls.push_back("TracePageExposure " + page);
    }
    void TraceElementClick(const std::string& page, const std::string& element) override {
        calls.push_back("TraceElementClick " + page + " " + element);
    }
    void RecordTimes(int type) override { calls.push_back("RecordTimes " + std::to_string(type)); }
};

// The settlement (2 s) and the card change (1.2 s), with some margin.
constexpr double UNTIL_NEXT_CARD = 3.5;

class ScratchCardViewTest : public reward_test::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        auto fake = std::make_unique<ScratchHost>();
        // Both raw pointers are taken before the move, because fake is null afterwards. They do
        // not own the host and are valid only while it stays installed.
        scratchHost = fake.get();
        host = fake.get();
        Pim::NativePlatform::Install(std::move(fake));
        // The host must be installed first, since the wallet's cash comes from it. A test that
        // changes host->balance later has to call Initialize again.
        Pim::UserModel::Instance().Initialize();
        Pim::RegisterFrameComponents();
        Pim::RegisterScratchCardComponents();
        engine::SceneObject::Create("Schedule")->AddComponent<Pim::ScheduleManager>();
        // The host's callback receiver drives the timers, the cooling countdown among them.
        engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
        // The config comes before the model that draws from it; the test that swaps the table
        // repeats this order.
        Pim::PimScratchCardConfig::Instance().Initialize();
        Pim::PimScratchCardModel::Instance().Initialize();
    }

    // Returns null after a recorded failure. EXPECT_NE does not stop the test, so callers follow
    // with ASSERT_NE before using the pointer. The callback writes to a local of this function and
    // therefore has to run within the three frames.
    Pim::PimScratchCardView* Open() {
        Pim::PimScratchCardView* opened = nullptr;
        Pim::UIManager::Instance().Show<Pim::PimScratchCardView>(
            Pim::PimScratchCardView::VIEW_NAME, [&opened](Pim::PimScratchCardView* view) { opened = view; });
        Frames(3);
        EXPECT_NE(opened, nullptr) << LogText();
        return opened;
    }

    // The prizes of the next cards, in order, instead of the table's draw; a card past the list is
    // a test fault and draws nothing.
    void ChoosePrizes(std::vector<Pim::PlayerRewardModel> prizes) {
        chosen = std::move(prizes);
        // The draw reads chosen and drawn through this, so it may run only while the fixture
        // lives. drawn is not set back here, so a second call in one test would continue at the
        // old position.
        Pim::PimScratchCardModel::Instance().SetPrizeDraw(
            [this](Pim::ScratchCardData&, const Pim::PimScratchCardConfig&,
                   int) -> std::optional<Pim::PlayerRewardModel> {
                // With two prizes chosen, the third draw arrives with drawn at 2 and fails. The
                // failure is not fatal, and the empty result lets the test go on to its own
                // assertions.
                if (drawn >= chosen.size()) {
                    ADD_FAILURE() << "a card past the " << chosen.size() << " prizes chosen";
                    return std::nullopt;
                }
                return chosen[drawn++];
            });
    }

    // The value is what gets paid and the headline is the largest prize the card advertises:
    // Prize(First, USD, 1.5f, 2) pays 1.5 under a headline of 2.
    static Pim::PlayerRewardModel Prize(Pim::RewardLevel level, Pim::ScratchCardRewardType type, float value,
                                        float headline) {
        Pim::PlayerRewardModel prize;
        prize.maxReward = headline;
        prize.scratchCardType = type;
        prize.rewardType = type;
        prize.rewardLevel = level;
        prize.rewardValue = value;
        return prize;
    }

    // Watches the video the prompt asks for (after its cooling, if any), so the next card comes.
    void WatchVideoIfAsked(Pim::ScratchCardUI& card) {
        // Other states return at once, so a loop can call this before the first card as well, when
        // nothing has to be unlocked.
        if (card.State() != ScratchScreenState::Video && card.State() != ScratchScreenState::Cooling) return;
        // The remaining cooling is read before waiting, and the extra 1.5 s carries the countdown
        // past its end so that the unlock button is there for OnUnlock.
        Seconds(Pim::PimScratchCardModel::Instance().coolingTime() + 1.5);
        card.OnUnlock();
        // back() relies on OnUnlock having just added a request. The callback draws the next card
        // itself, so no frames are needed afterwards.
        scratchHost->videos.back().second();
    }

    static Pim::ScratchCardUI& Card(Pim::PimScratchCardView& view) { return *view.manager->MainUI; }
    static engine::ScratchSurface& Surface(Pim::PimScratchCardView& view) { return *view.manager->Card; }

    // Rubs rows across the cover, as a finger would, until the card completes or nothing is left.
    static void Scratch(Pim::PimScratchCardView& view) {
        // Rows are 24 mask units apart, so a mask 240 high would take at most ten, from 0 to 216.
        // The state is tested before each row, which stops the stamping once the card completes
        // and makes the call do nothing on a card in another state. No frame passes here, so a
        // Settlement state seen right after the call was set by the stamping itself.
        engine::ScratchSurface& surface = Surface(view);
        const float width = static_cast<float>(surface.MaskWidth());
        for (float y = 0;
             y < static_cast<float>(surface.MaskHeight()) && Card(view).State() == ScratchScreenState::Card;
             y += 24)
            surface.StampLine({0, y}, {width, y});
    }

    // rfind with position 0 can match only at the start, so "AddCash" finds "AddCash 0.5" but no
    // line that merely contains the word. The order of the calls is kept.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& call : host->calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }

    // The whole string must match. A missing call gives calls.size(), which is larger than any
    // real index, so in a chain of "less than" checks a missing earlier call fails the next
    // comparison, and the last call needs its own check against size().
    size_t IndexOf(const std::string& call, size_t from = 0) const {
        for (size_t i = from; i < host->calls.size(); ++i)
            if (host->calls[i] == call) return i;
        return host->calls.size();
    }

    // A null reference counts as hidden, and so does an active object under an inactive parent. A
    // false result alone therefore does not prove that the object exists.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }

    // The cell images now showing one of the given sprites.
    static int Showing(const Pim::ScratchCardUI& card, const std::set<const engine::Sprite*>& sprites) {
        int count = 0;
        for (const auto& image : card.spItemSpriteRender)
            count += image && sprites.contains(image->GetSprite().get()) ? 1 : 0;
        return count;
    }

    // Looks only at direct children of the view. A firework already being destroyed can still be
    // in the child list, so it is left out.
    static int Fireworks(Pim::PimScratchCardView& view) {
        int count = 0;
        for (size_t i = 0; i < view.Owner().ChildCount(); ++i) {
            const engine::SceneObject* child = view.Owner().Child(i);
            count += child->Name() == "fireworks" && !child->IsDestroying() ? 1 : 0;
        }
        return count;
    }

    // The same object as host, kept under its own type to reach videos.
    ScratchHost* scratchHost = nullptr;
    std::vector<Pim::PlayerRewardModel> chosen;
    size_t drawn = 0;
};

TEST_F(ScratchCardViewTest, AScratchedCardCreditsItsPrizeOnceAtCompletionThenTheNextCardComes) {
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::ScratchCardUI& card = Card(*view);
    ASSERT_EQ(card.State(), ScratchScreenState::Card) << LogText();
    ASSERT_TRUE(card.rewardModel);
    // A copy, because the next card replaces rewardModel while the test still needs the prize of
    // this one.
    const Pim::PlayerRewardModel prize = *card.rewardModel;
    EXPECT_EQ(prize.rewardLevel, Pim::RewardLevel::First) << "the first card of a day";
    EXPECT_TRUE(Surface(*view).InputEnabled()) << "the first card takes touches once the view is open";
    // Drops the calls made while opening, so the indexes below concern this card only.
    host->calls.clear();

    Scratch(*view);
    ASSERT_EQ(card.State(), ScratchScreenState::Settlement);
    EXPECT_GE(Surface(*view).ErasedFraction(), 0.999f) << "the rest of the cover goes at completion";
    // The credit comes with the completion, before the play count and the completion event.
    const size_t credit =
        IndexOf("AddCash " + engine::DumpJson(engine::Json(static_cast<double>(prize.rewardValue))));
    const size_t record = IndexOf("RecordTimes 3");
    const size_t event = IndexOf(
        R"(ReportEvent Scratchers {"Scratchers_nmuber":1,"Scratchers_vedio_Apply":0,"Scratchers_vedio_success":0})");
    // If the credit were missing, its index would be calls.size() and this would fail; a missing
    // record fails the next line, and a missing event the one after.
    EXPECT_LT(credit, record) << ::testing::PrintToString(host->calls);
    EXPECT_LT(record, event) << ::testing::PrintToString(host->calls);
    EXPECT_LT(event, host->calls.size());
    EXPECT_EQ(Pim::PimScratchCardModel::Instance().todayTimes(), 1);

    // 2 s of settlement and 1.2 s of card change make 3.2 s, so at 3.5 s the new card is ready.
    Seconds(UNTIL_NEXT_CARD);
    EXPECT_EQ(card.State(), ScratchScreenState::Card);
    EXPECT_EQ(Calls("AddCash").size(), 1u) << "credited once";
    EXPECT_FALSE(Shown(card.SettlementRewardNode));
    EXPECT_FALSE(card.cutScreenImage->Owner().ActiveSelf());
    EXPECT_LT(Surface(*view).ErasedFraction(), 0.001f) << "a fresh cover";
    EXPECT_TRUE(Surface(*view).InputEnabled());
    // A completed card takes one from the stock, so seven left after the first means that the day
    // began with eight.
    EXPECT_EQ(Pim::PimScratchCardModel::Instance().cardAmount(), 7);
}

TEST_F(ScratchCardViewTest, ClosingDuringTheSettlementKeepsTheCreditAndAddsNone) {
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Scratch(*view);
    ASSERT_EQ(Card(*view).State(), ScratchScreenState::Settlement);
    // Well inside the 2 s settlement, so the view closes while the prize is still being shown.
    Seconds(0.3);
    view->OnClickCloseView();
    // Waits past the moment the settlement would have ended, so a second credit from a timer left
    // running would be counted below.
    Seconds(UNTIL_NEXT_CARD);
    EXPECT_EQ(Calls("AddCash").size(), 1u);
    const auto clicks = Calls("TraceElementClick 刮刮卡 退出刮卡");
    EXPECT_EQ(clicks.size(), 1u);
    const size_t click = IndexOf("TraceElementClick 刮刮卡 退出刮卡");
    // The search starts at the click, so only a BackStep recorded after it can satisfy the order.
    EXPECT_LT(click, IndexOf("BackStep", click));
    EXPECT_LT(IndexOf("BackStep", click), IndexOf("ShowInterstitialAd 刮刮卡弹窗", click));
}

TEST_F(ScratchCardViewTest, AfterTwoFreeCardsTheVideoPromptGrantsThreeAndDrawsTheNextCardAtOnce) {
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::ScratchCardUI& card = Card(*view);
    // Uses up the two free cards. The wait after the second one leads to the prompt instead of a
    // third card.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(card.State(), ScratchScreenState::Card) << i;
        Scratch(*view);
        Seconds(UNTIL_NEXT_CARD);
    }
    ASSERT_EQ(card.State(), ScratchScreenState::Video);
    EXPECT_TRUE(Shown(card.btnVideo));
    EXPECT_FALSE(Shown(card.countdown));
    EXPECT_FALSE(card.rewardModel) << "no prize is drawn behind the prompt";
    host->calls.clear();
    card.OnUnlock();
    ASSERT_EQ(scratchHost->videos.size(), 1u);
    EXPECT_EQ(scratchHost->videos[0].first, "刮刮卡");
    // Compares the full list, so any additional host call between the click and the video request
    // fails too.
    EXPECT_EQ(
        host->calls,
        (std::vector<std::string>{
            "TraceElementClick 刮刮卡 点击增加体验次数",
            R"(ReportEvent Scratchers {"Scratchers_nmuber":0,"Scratchers_vedio_Apply":1,"Scratchers_vedio_success":0})",
            "ShowRewardVideoAd 刮刮卡"}));
    scratchHost->videos[0].second();
    // No frame has passed since the callback, so the prompt must have given way to a card within
    // the callback itself.
    EXPECT_EQ(card.State(), ScratchScreenState::Card);
    EXPECT_TRUE(card.rewardModel);
    EXPECT_EQ(
        host->calls.back(),
        R"(ReportEvent Scratchers {"Scratchers_nmuber":0,"Scratchers_vedio_Apply":0,"Scratchers_vedio_success":1})");
    // Still three although a card has just been drawn: drawing does not spend a free card.
    EXPECT_EQ(Pim::PimScratchCardModel::Instance().data().freeTimes, 3);
    EXPECT_TRUE(Surface(*view).InputEnabled()) << "the card change renewed the cover and allowed scratching";
}

// The video's cards belong to the player, not to the view that asked for them.
TEST_F(ScratchCardViewTest, AVideoWatchedAfterTheViewClosedStillGrantsItsCardsAndIsReported) {
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 2; ++i) {
        Scratch(*view);
        Seconds(UNTIL_NEXT_CARD);
    }
    ASSERT_EQ(Card(*view).State(), ScratchScreenState::Video);
    // The request is made while the view is open, and its callback is kept by the host beyond the
    // view's life.
    Card(*view).OnUnlock();
    ASSERT_EQ(scratchHost->videos.size(), 1u);
    view->OnClickCloseView();
    Frames(3);
    ASSERT_FALSE(Pim::UIManager::Instance().IsOpen(Pim::PimScratchCardView::VIEW_NAME));
    host->calls.clear();

    scratchHost->videos[0].second();
    const Pim::ScratchCardData& record = Pim::PimScratchCardModel::Instance().data();
    EXPECT_EQ(record.freeTimes, 3);
    EXPECT_EQ(record.unlockTimes, 1);
    // The stored text must equal the record as it stands now, which shows that the grant was
    // written out and not just changed in memory.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString("pim_scratchcard_data"),
              engine::WriteRecordText(record))
        << "the grant is saved";
    EXPECT_EQ(
        host->calls,
        std::vector<std::string>{
            R"(ReportEvent Scratchers {"Scratchers_nmuber":0,"Scratchers_vedio_Apply":0,"Scratchers_vedio_success":1})"});
    EXPECT_FALSE(record.pendingReward) << "no card is drawn without a view to show it";
}

TEST_F(ScratchCardViewTest, TheFifthCardLeadsToTheCountdownWhichEndsInTheVideoButton) {
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::ScratchCardUI& card = Card(*view);
    for (int i = 0; i < 5; ++i) {
        // Reached at i = 2, after the two free cards. The three cards of that video then carry the
        // loop to its fifth card without another prompt.
        if (card.State() == ScratchScreenState::Video) {
            card.OnUnlock();
            scratchHost->videos.back().second();
        }
        ASSERT_EQ(card.State(), ScratchScreenState::Card) << i << LogText();
        Scratch(*view);
        Seconds(UNTIL_NEXT_CARD);
    }
    ASSERT_EQ(card.State(), ScratchScreenState::Cooling);
    EXPECT_FALSE(Shown(card.btnVideo));
    EXPECT_TRUE(Shown(card.countdown));
    // One entry for entering the countdown, although it has been running since and refreshes its
    // label.
    EXPECT_EQ(Calls("TraceElementClick 刮刮卡 体验次数读秒").size(), 1u);
    const int left = Pim::PimScratchCardModel::Instance().coolingTime();
    // A lower bound instead of an exact value, because part of the cooling may have elapsed during
    // the wait above.
    EXPECT_GT(left, 50);
    EXPECT_EQ(card.lblCountdown->GetText(), Pim::TimeUtils::ParseSecond(left, false));
    // Runs past the end of the countdown, which must turn into the button without any click.
    Seconds(left + 1.5);
    EXPECT_EQ(card.State(), ScratchScreenState::Video);
    EXPECT_TRUE(Shown(card.btnVideo));
    EXPECT_FALSE(Shown(card.countdown));
}

TEST_F(ScratchCardViewTest, OpeningAtTodaysLimitShowsOnlyTheLockAndDrawsNothing) {
    Pim::PimScratchCardModel& model = Pim::PimScratchCardModel::Instance();
    const int limit = Pim::PimScratchCardConfig::Instance().general().MaxScratchTimes.Value;
    // Drawing and counting through the model uses up the day without a view, so the view is opened
    // for the first time when nothing is left to play.
    for (int i = 0; i < limit; ++i) {
        model.GetReward();
        model.AddCount();
    }
    ASSERT_FALSE(model.CanPlay());
    // Taken after the limit is reached, so the comparison at the end covers only what opening the
    // view may write.
    const std::string before = engine::PreferenceStore::Instance().GetString("pim_scratchcard_data", "");
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::ScratchCardUI& card = Card(*view);
    EXPECT_EQ(card.State(), ScratchScreenState::Lock);
    EXPECT_TRUE(Shown(card.PnlLock));
    // The list holds pointers so that the references are not copied; the lock must be the only one
    // of these panels on screen.
    for (const auto* node : {&card.GameNode, &card.VideoNode, &card.PlayGameNode}) EXPECT_FALSE(Shown(*node));
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString("pim_scratchcard_data", ""), before);
}

// The count under the title is the model's stock, whoever changes it, and the view stops
// listening when it goes.
TEST_F(ScratchCardViewTest, TheCountOfCardsLeftShowsTheStockAndFollowsEveryChange) {
    // Only this id has a text here and the others come back empty. The {0} takes the count, so a
    // stock of 8 reads "Cards left: 8".
    Pim::TextLookup::Install([](const std::string& id) { return id == "10340" ? "Cards left: {0}" : ""; });
    Pim::PimScratchCardModel& model = Pim::PimScratchCardModel::Instance();
    // Measured before opening, so listeners that have nothing to do with the view stay in the
    // baseline.
    const size_t listeners = model.amountChange.Size();
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::ScratchCardUI& card = Card(*view);
    ASSERT_TRUE(card.lblCardAmount) << "the template names the count";
    const auto shown = [&card] { return card.lblCardAmount->GetText(); };
    const int stock = model.cardAmount();
    ASSERT_GT(stock, 1);
    EXPECT_EQ(shown(), "Cards left: " + std::to_string(stock));

    Scratch(*view);
    ASSERT_EQ(card.State(), ScratchScreenState::Settlement);
    EXPECT_EQ(shown(), "Cards left: " + std::to_string(stock - 1))
        << "a completed card leaves the stock at once";
    // Changes the stock without playing, and the label is read with no frame in between, so the
    // listener has to update it directly.
    model.cardAmount(0);
    EXPECT_EQ(shown(), "Cards left: 0") << "a stock set from elsewhere";

    view->OnClickCloseView();
    Seconds(1);
    EXPECT_EQ(model.amountChange.Size(), listeners) << "the closed view no longer listens";
    // Fires the change once more after closing; a view that was still registered would be called
    // here.
    model.cardAmount(3);
}

TEST_F(ScratchCardViewTest, PrizesCelebrateByLevelAndTheDesignChangesWithEveryCard) {
    using enum Pim::RewardLevel;
    using Pim::ScratchCardRewardType::Gold;
    using Pim::ScratchCardRewardType::USD;
    // Every level in both currencies, a first prize being cash.
    ChoosePrizes({Prize(First, USD, 1.5f, 2), Prize(Second, Gold, 300, 300), Prize(Third, USD, 0.05f, 2),
                  Prize(Second, USD, 0.3f, 2), Prize(Third, Gold, 50, 300), Prize(First, USD, 2, 2),
                  Prize(Second, Gold, 300, 300), Prize(Third, USD, 0.05f, 2)});
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::ScratchCardUI& card = Card(*view);
    // The fireworks of each card, shown just after its completion.
    std::vector<int> fireworks;
    std::vector<const engine::Sprite*> designs;
    // Eight cards need two videos: two are free, three come from the first and three from the
    // second. WatchVideoIfAsked therefore acts at i = 2 and, after the cooling, at i = 5.
    for (size_t i = 0; i < chosen.size(); ++i) {
        WatchVideoIfAsked(card);
        ASSERT_EQ(card.State(), ScratchScreenState::Card) << i << LogText();
        ASSERT_EQ(*card.rewardModel, chosen[i]) << i;
        // The raw sprite pointers serve only for comparison and are not dereferenced.
        designs.push_back(card.imgBg->GetSprite().get());
        // The set holds all three sizes of the prize's currency, so it fits each level: a second
        // prize shows big, big and small. Exactly three matches also means that no decoy uses an
        // icon of that currency.
        const auto& icons =
            chosen[i].rewardType == Gold
                ? std::set<const engine::Sprite*>{card.BigGoldSprite.get(), card.SmallGoldSprite.get(),
                                                  card.MiniGoldSprite.get()}
                : std::set<const engine::Sprite*>{card.BigUSDSprite.get(), card.SmallUSDSprite.get(),
                                                  card.MiniUSDSprite.get()};
        EXPECT_EQ(Showing(card, icons), 3) << i << ": three winning cells";
        Scratch(*view);
        // Late enough for the second firework of a first prize, which follows 0.25 s after the
        // first.
        Seconds(0.4);
        fireworks.push_back(Fireworks(*view));
        Seconds(UNTIL_NEXT_CARD);
    }
    // Two fireworks 0.25 s apart for a first prize, one for a third, none for a second.
    EXPECT_EQ(fireworks, (std::vector<int>{2, 0, 1, 0, 1, 2, 0, 1}));
    ASSERT_EQ(designs.size(), chosen.size());
    // Neighbouring cards must differ, and the next check expects the first design again after one
    // full round. BgIcons has to hold fewer than the eight designs collected for that index to
    // exist.
    for (size_t i = 1; i < designs.size(); ++i) EXPECT_NE(designs[i], designs[i - 1]) << i;
    EXPECT_EQ(designs[0], designs[card.BgIcons.size()]) << "the designs cycle";
}

TEST_F(ScratchCardViewTest, TheCountersStartFromTheExactBalancesAndACoinPrizeReachesTheCoins) {
    host->balance = 12.34f;
    // Initialised again so that the wallet takes up the balance just set on the host.
    Pim::UserModel::Instance().Initialize();
    Pim::UserModel::Instance().coin(1500);
    const Pim::PlayerRewardModel prize =
        Prize(Pim::RewardLevel::Second, Pim::ScratchCardRewardType::Gold, 300, 300);
    // The second prize is for the card that comes after the settlement; without it that draw would
    // run past the list and fail the test.
    ChoosePrizes({prize, Prize(Pim::RewardLevel::Third, Pim::ScratchCardRewardType::USD, 0.05f, 2)});
    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::ScratchCardUI& card = Card(*view);
    EXPECT_EQ(card.rewardUSDText->goldText->GetText(), Pim::UnitFormat::ToCash(12.34f, true));
    ASSERT_EQ(card.State(), ScratchScreenState::Card) << LogText();
    ASSERT_EQ(*card.rewardModel, prize);
    Scratch(*view);
    // Checked before any time passes: the wallet has the 300 coins at completion, while the
    // counter's text is compared only after the settlement.
    EXPECT_DOUBLE_EQ(Pim::UserModel::Instance().coin(), 1500 + 300);
    Seconds(UNTIL_NEXT_CARD);
    EXPECT_EQ(card.rewardGoldText->goldText->GetText(), Pim::UnitFormat::ToCoin(1500.0f + 300));
    EXPECT_EQ(card.rewardUSDText->goldText->GetText(), Pim::UnitFormat::ToCash(12.34f, true))
        << "a coin prize changed the cash";
}

// Rewards the table refuses (a debit) never reach the wallet, and a coin prize is the whole number
// of coins its headline, its pop-up, the wallet and the counter all show.
TEST_F(ScratchCardViewTest, ARefusedTableRewardIsNeverPaidAndACoinPrizeArrivesAsTheWholeCoinsShown) {
    // Two of the four rewards are negative and refused, 21 and 32. What remains is 22, paying 0.3
    // in cash, and 31, whose 49.6 has to arrive as 50 coins, so each card below pays one of these
    // two.
    const engine::Json table = {{"Config",
                                 {{"1",
                                   {{"ScratchCardId", 1},
                                    {"ScratchCardType", 2},
                                    {"UnlockDay", 1},
                                    {"SecondGoldReward", {21}},
                                    {"SecondUSDReward", {22}},
                                    {"ThirdGoldReward", {31}},
                                    {"ThirdUSDReward", {32}}}}}},
                                {"Reward",
                                 {{"21", {{"RewardId", 21}, {"RewardType", 1}, {"Reward", -1000}}},
                                  {"22", {{"RewardId", 22}, {"RewardType", 2}, {"Reward", 0.3}}},
                                  {"31", {{"RewardId", 31}, {"RewardType", 1}, {"Reward", 49.6}}},
                                  {"32", {{"RewardId", 32}, {"RewardType", 2}, {"Reward", -0.05}}}}},
                                {"General",
                                 {{"MaxScratchTimes", {{"Key", "MaxScratchTimes"}, {"Value", 8}}},
                                  {"MaxThirdReward", {{"Key", "MaxThirdReward"}, {"Value", 2}}},
                                  {"CashRate", {{"Key", "CashRate"}, {"Value", 1}}}}}};
    testing_support::TempDir tables;
    std::filesystem::create_directories(tables.Path() / "Config");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the config reads it.
    std::ofstream(tables.Path() / "Config" / "ScratchCardConfig.json") << engine::DumpJson(table);
    const std::filesystem::path shipped = engine::Resources::Root();
    engine::Resources::SetRoot(tables.Path());
    // Cleared just before loading, so the exact list of errors below comes from this table alone.
    Log().Clear();
    Pim::PimScratchCardConfig::Instance().Initialize();
    // The root goes back before the view opens, because the temporary folder holds nothing but the
    // table.
    engine::Resources::SetRoot(shipped);
    EXPECT_EQ(
        Log().Texts(engine::LogLevel::Error),
        (std::vector<std::string>{"PimScratchCardConfig: the reward 21 of Config/ScratchCardConfig has the "
                                  "Reward -1000, which is negative; it is refused and never drawn",
                                  "PimScratchCardConfig: the reward 32 of Config/ScratchCardConfig has the "
                                  "Reward -0.05, which is negative; it is refused and never drawn"}));
    // The saved record is deleted before the model is built again, so no card or count kept from
    // the earlier table is taken over.
    engine::PreferenceStore::Instance().DeleteKey("pim_scratchcard_data");
    Pim::PimScratchCardModel::Instance().Dispose();
    Pim::PimScratchCardModel::Instance().Initialize();
    Pim::UserModel& wallet = Pim::UserModel::Instance();
    wallet.coin(1000);

    Pim::PimScratchCardView* view = Open();
    ASSERT_NE(view, nullptr);
    Pim::ScratchCardUI& card = Card(*view);
    int coinPrizes = 0;
    // The prizes come from the table's own draw here, so the checks branch on the currency that
    // was drawn.
    for (int i = 0; i < 5; ++i) {
        if (card.State() == ScratchScreenState::Video || card.State() == ScratchScreenState::Cooling) {
            Seconds(Pim::PimScratchCardModel::Instance().coolingTime() + 1.5);
            card.OnUnlock();
            scratchHost->videos.back().second();
        }
        ASSERT_EQ(card.State(), ScratchScreenState::Card) << i << LogText();
        // The prize, texts and icon are copied before scratching, since the wait below brings the
        // next card and replaces them.
        const Pim::PlayerRewardModel prize = *card.rewardModel;
        const std::string headline = card.rewardValueText->GetText();
        const std::string popup = card.rewardText->GetText();
        const engine::Sprite* icon = card.rewardIconImage->GetSprite().get();
        const double coins = wallet.coin();
        // Cleared for each card, so the AddCash checks see the credit of this one only.
        host->calls.clear();
        Scratch(*view);
        Seconds(UNTIL_NEXT_CARD);
        if (prize.rewardType == Pim::ScratchCardRewardType::Gold) {
            ++coinPrizes;
            EXPECT_FLOAT_EQ(prize.rewardValue, 50);
            EXPECT_EQ(headline, "50") << "the card's largest coin prize";
            EXPECT_EQ(icon, card.GoldIconSprite.get()) << "the headline says coins";
            EXPECT_EQ(popup, "50");
            EXPECT_DOUBLE_EQ(wallet.coin(), coins + 50);
            EXPECT_EQ(card.rewardGoldText->goldText->GetText(), Pim::UnitFormat::ToWholeCoins(wallet.coin()));
            EXPECT_TRUE(Calls("AddCash").empty());
        } else {
            EXPECT_FLOAT_EQ(prize.rewardValue, 0.3f);
            EXPECT_EQ(headline, "0.30");
            EXPECT_EQ(icon, card.USDIconSprite.get());
            EXPECT_EQ(Calls("AddCash"),
                      std::vector<std::string>{"AddCash " +
                                               engine::DumpJson(engine::Json(static_cast<double>(0.3f)))});
            EXPECT_DOUBLE_EQ(wallet.coin(), coins);
        }
    }
    // Makes sure the coin branch ran at least once; otherwise its checks would pass without
    // testing anything.
    EXPECT_GT(coinPrizes, 0);
    // Adds up the whole run: two coin prizes give 1000 + 100 = 1100, and a debit of 1000 from the
    // refused reward would show here.
    EXPECT_DOUBLE_EQ(wallet.coin(), 1000 + 50.0 * coinPrizes) << "no debit";
}

TEST(ScratchCardLayoutTest, WinningCellsShowTheLevelsIconsAndDecoysAreUsedTwiceAtMost) {
    using enum Pim::PrizeIconSize;
    EXPECT_EQ(Pim::ScratchCardLayout::PrizeIcons(1), (std::array{Big, Big, Big}));
    EXPECT_EQ(Pim::ScratchCardLayout::PrizeIcons(2), (std::array{Big, Big, Small}));
    EXPECT_EQ(Pim::ScratchCardLayout::PrizeIcons(3), (std::array{Mini, Small, Big}));
    // The draws are random, so the rules are checked over many rounds.
    for (int round = 0; round < 200; ++round) {
        const std::vector<int> winning = Pim::ScratchCardLayout::DrawWinningCells(9);
        ASSERT_EQ(winning.size(), 3u);
        // A set drops duplicates, so a size of three means three different cells.
        EXPECT_EQ(std::set<int>(winning.begin(), winning.end()).size(), 3u);
        for (int cell : winning) EXPECT_TRUE(cell >= 0 && cell < 9);
        std::map<int, int> uses;
        // Nine cells less three winners leave six. Three decoys used twice at most give exactly
        // six, so there is no slack in this case.
        for (int decoy : Pim::ScratchCardLayout::DrawDecoys(3, 6)) ++uses[decoy];
        for (const auto& [decoy, count] : uses) EXPECT_LE(count, 2) << decoy;
    }
    // With no decoys to choose from, each cell gets -1 in place of an index.
    EXPECT_EQ(Pim::ScratchCardLayout::DrawDecoys(0, 2), (std::vector<int>{-1, -1}));
    // One decoy used twice fills two cells, so here the limit has to give way to fill the third.
    EXPECT_EQ(Pim::ScratchCardLayout::DrawDecoys(1, 3).size(), 3u) << "too few decoys still fill every cell";
}

}  // namespace
