/*
 * Plays the puzzle through its real views and checks what the player sees and what the host is
 * told to pay. The tests follow a level from tap to tick to popup, then to the settlement and on
 * to the next level, running frames between the steps so that animations, timers and flying icons
 * take their course. Money is read from the host's recorded calls, so a reward counts as paid when
 * it is credited, not when it is shown. Reward tables and level files are written before the view
 * that reads them opens.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "frame/buttons/ButtonAnimated.h"
#include "frame/events/EventID.h"
#include "frame/events/EventManager.h"
#include "frame/util/UnitFormat.h"
#include "puzzle/BoardRules.h"
#include "puzzle/ClickPlayRewardView.h"
#include "puzzle/SettleView.h"
#include "state/LevelCtrl.h"
#include "state/UserModel.h"
#include "tests/puzzle/LevelFlowFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using puzzle_test::LevelFlowTest;

namespace {

// Many pairs, so the board keeps a group for as long as a test plays; the first row starts with a
// group of three ones.
const std::vector<std::string> ROOMY_BOARD = {"111223", "334455", "223344", "551122"};

// The wrapper opens two braces and closes two, so the rows are passed without any around them;
// several rows need their own commas.
std::string RewardRows(const std::string& rows) { return R"({"LevelRewardConfig": {)" + rows + "}}"; }

// Every level pays exactly amount.
std::string FlatLevelReward(const std::string& amount) {
    // Min and Max are equal, which leaves the draw a single outcome. The row names level 1, yet
    // the settlement tests, which settle with a pass total of 2, are paid from it too.
    return RewardRows(R"("1": {"ID": 1, "LevelMin": 1, "LevelMax": 1, "Min": )" + amount +
                      ", \"Max\": " + amount + "}");
}

class LevelFlowTickTest : public LevelFlowTest {
protected:
    // Taps the group of three ones in the first row and lets the board settle.
    void ClearThreeOnes() {
        // Ticks keep running during the two seconds of settling, so callers subtract curStayTime
        // before they count further ticks.
        view->BlockClick(Cell(0, 0));
        Seconds(2);
        ASSERT_EQ(view->flow.destroyBlock, 3);
    }
};

TEST_F(LevelFlowTickTest, TheFirstAccumulatedRewardOpensAtTheTwentyFifthTickOnceThreeBlocksAreCleared) {
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    ClearThreeOnes();
    // Brings play time to exactly 24 s whatever the clear has used: with 2 s already counted, 22
    // more ticks run.
    Ticks(24 - static_cast<int>(view->flow.curStayTime));
    // Two spare frames give a popup that came too early the chance to show itself.
    Frames(2);
    EXPECT_FALSE(IsOpen(ClickPlayRewardView::VIEW_NAME)) << "24 s of play are not enough";
    Ticks(1);
    Seconds(0.3);
    EXPECT_TRUE(IsOpen(ClickPlayRewardView::VIEW_NAME));
    EXPECT_TRUE(view->flow.commonReward);
    EXPECT_FALSE(view->flow.turnTabReward);
    EXPECT_FALSE(view->flow.isFirstReward);
    // The count starts again with the reward, so the next popup needs three newly cleared blocks.
    EXPECT_EQ(view->flow.destroyBlock, 0);
    EXPECT_TRUE(view->board.gamePause) << "the popup pauses the level";
}

TEST_F(LevelFlowTickTest, AThirdBlockClearedOnlyAfterFiftySecondsOpensTheWheelFirst) {
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    // Two blocks are one short of the three a popup needs, so the 25th second passes without the
    // first reward.
    view->BlockClick(Cell(4, 0));  // the pair of twos
    Seconds(2);
    ASSERT_EQ(view->flow.destroyBlock, 2);
    // Play time reaches the full cycle with the popup still held back by the block count alone.
    Ticks(50 - static_cast<int>(view->flow.curStayTime));
    EXPECT_FALSE(IsOpen(ClickPlayRewardView::VIEW_NAME));
    // These three ones bring the count to five. With 50 s or more on the clock the full cycle now
    // decides, and its turn goes to the wheel.
    view->BlockClick(Cell(0, 0));
    Seconds(3);  // the board settles, and the next tick after it fires
    // The log tells the two popups apart: the first text names the wheel reward popup, the second
    // the common reward popup.
    EXPECT_TRUE(Logged("转盘奖励弹窗"));
    EXPECT_FALSE(Logged("普通奖励弹窗"));
    EXPECT_TRUE(view->flow.turnTabReward);
    EXPECT_FALSE(view->flow.commonReward);
    EXPECT_TRUE(view->flow.isFirstReward) << "the first accumulated reward is still to come";
    // A bound instead of an exact value, because ticks may follow the wheel within the three
    // seconds waited.
    EXPECT_LT(view->flow.curStayTime, 3) << "counted anew from the wheel";
}

TEST_F(LevelFlowTickTest, TicksWhileAnotherViewIsOpenAddNeitherPlayTimeNorMascotTime) {
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    Ticks(3);
    const double stay = view->flow.curStayTime;
    const int rabbit = view->flow.rabbitTime;
    ASSERT_NE(OpenView<ClickPlayRewardView>(ClickPlayRewardView::VIEW_NAME), nullptr);
    ASSERT_TRUE(view->board.gamePause);
    // Forty seconds is longer than the mascot's cycle of 30 ticks, and a count that ran on from 3
    // would stand at about 13, not at 3 again.
    Seconds(40);
    EXPECT_EQ(view->flow.curStayTime, stay);
    EXPECT_EQ(view->flow.rabbitTime, rabbit);
    Pim::UIManager::Instance().Close(ClickPlayRewardView::VIEW_NAME);
    Seconds(0.6);
    ASSERT_FALSE(view->board.gamePause);
    Ticks(1);
    // Play time resumes from where it stopped: one tick adds one second, with nothing made up for
    // the pause.
    EXPECT_EQ(view->flow.curStayTime, stay + 1);
}

TEST_F(LevelFlowTickTest, TheMascotWavesEveryThirtiethTickAndStandsAgain) {
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    ASSERT_TRUE(view->rabbit);
    EXPECT_EQ(view->rabbit->CurrentClipName(), "stand");
    // No block has been cleared, so no reward popup pauses the level at the 25th second and the
    // ticks can run through to 30.
    Ticks(29);
    EXPECT_EQ(view->rabbit->CurrentClipName(), "stand");
    // Forgets the sounds played so far, so the last one found below belongs to the thirtieth tick.
    output->starts.clear();
    Ticks(1);
    EXPECT_EQ(view->rabbit->CurrentClipName(), "idle");
    EXPECT_EQ(view->flow.rabbitTime, 0);
    ASSERT_FALSE(output->starts.empty());
    const std::string clip = output->starts.back().clip ? output->starts.back().clip->Name() : "";
    // Either sound is accepted, since the wave may come with one or the other.
    EXPECT_TRUE(clip == "Audio/Sound/yeah" || clip == "Audio/Sound/hehe") << clip;
    Seconds(1.5);
    EXPECT_EQ(view->rabbit->CurrentClipName(), "stand");
}

TEST_F(LevelFlowTickTest, AnEmptyCommonRewardTableNeverOpensItsPopupButTheCycleGoesOn) {
    // The table is replaced before the puzzle opens, so the level never sees a row to draw from.
    WriteTable("CommonRewardConfig", R"({"CommonRewardConfig": {}})");
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    ClearThreeOnes();
    Ticks(25 - static_cast<int>(view->flow.curStayTime));
    Seconds(0.3);
    EXPECT_FALSE(IsOpen(ClickPlayRewardView::VIEW_NAME));
    EXPECT_TRUE(Logged("the common reward table is empty"));
    // With the flag set and the counters back at zero, the wheel is next in turn, and the missing
    // popup is not tried again on every tick.
    EXPECT_TRUE(view->flow.commonReward) << "the counters reset as if it had opened";
    EXPECT_FALSE(view->board.gamePause);
}

TEST_F(LevelFlowTest, ALevelSettledAtNineDrawsFromTheRowForTenAndLoadsFileTenNext) {
    // The two rows pay different fixed amounts, so the reward tells which level was looked up: 1
    // would mean level 9, 2.5 means level 10.
    WriteTable("LevelRewardConfig",
               RewardRows(R"("1": {"ID": 1, "LevelMin": 1, "LevelMax": 9, "Min": 1, "Max": 1},)"
                          R"("2": {"ID": 2, "LevelMin": 10, "LevelMax": 20, "Min": 2.5, "Max": 2.5})"));
    LevelModel* model = LevelCtrl::Model();
    // Sets the record as it stands when level 9 is about to be played with eight levels finished;
    // the view takes its level from here.
    model->passTotal(9);
    model->finishTimes(8);
    WriteAsset("Levels/10.json", LevelText({"1221", "3443"}));
    // A board of one pair, so a single tap finishes the level.
    ASSERT_NE(OpenPuzzle({"11"}, 9), nullptr);
    view->BlockClick(Cell(0, 0));
    Seconds(4);
    // The cast gives null both when no settlement is open and when the view has another type, and
    // the assertion covers both.
    auto* settle = dynamic_cast<SettleView*>(Pim::UIManager::Instance().GetView(SettleView::VIEW_NAME));
    ASSERT_NE(settle, nullptr);
    // The pass total moves on before the reward is drawn, which is why the row for 10 applies.
    EXPECT_EQ(model->passTotal(), 10);
    EXPECT_EQ(model->finishTimes(), 9);
    EXPECT_DOUBLE_EQ(settle->reward, 2.5);
    EXPECT_EQ(settle->BaseRewardText->GetText(), "+2.50");
    EXPECT_EQ(CallsOf("RecordTimes 1"), 1);
    ASSERT_FALSE(host->events.empty());
    EXPECT_EQ(host->events.back()["LevelStart_number"], 1) << "the one start of level 9";
    EXPECT_EQ(host->events.back()["LevelComplete_number"], 9);

    settle->OnClickReceive();
    Seconds(1.5);
    EXPECT_FALSE(IsOpen(SettleView::VIEW_NAME));
    EXPECT_EQ(view->levelConfig.id, 10);
    // File ten is four cells wide and file nine two, so the width shows that the new board was
    // really loaded.
    EXPECT_EQ(view->levelConfig.width, 4);
    EXPECT_EQ(view->CurLvText->GetText(), "10");
    EXPECT_EQ(model->startTimes(), 2);
}

TEST_F(LevelFlowTest, ALevelWhoseRewardTableHasNoRowIsSettledWithoutThePopup) {
    WriteTable("LevelRewardConfig", RewardRows(""));
    // The next file has to be there before the tap: without a popup to wait for, level 2 starts as
    // soon as level 1 is settled.
    WriteAsset("Levels/2.json", LevelText({"1221"}));
    ASSERT_NE(OpenPuzzle({"11"}), nullptr);
    view->BlockClick(Cell(0, 0));
    Seconds(4);
    EXPECT_FALSE(IsOpen(SettleView::VIEW_NAME));
    // The lookup names level 2 although level 1 was played, because the pass total has already
    // gone up.
    EXPECT_TRUE(Logged("no row for level 2"));
    EXPECT_EQ(LevelCtrl::Model()->passTotal(), 2);
    EXPECT_EQ(view->levelConfig.id, 2) << "the next level started";
    EXPECT_TRUE(view->board.gameStarted);
}

TEST_F(LevelFlowTest, TheTopBarIsLoweredByTheSafeAreaOncePerOpening) {
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    const float plain = view->topObj->GetTransform().LocalPosition().y;
    // The shift belongs to an opening, so the view is closed and opened again for the new safe
    // area to take effect.
    Pim::UIManager::Instance().Close(ClickGamePlayView::VIEW_NAME);
    Seconds(0.5);
    engine::Screen::SetSafeArea({0, 60, 720, 1180});
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    const float lowered = view->topObj->GetTransform().LocalPosition().y;
    EXPECT_NEAR(lowered, plain - 60, 0.01);
    // Were the bar lowered with each level, these two starts would leave it 180 below its plain
    // place instead of 60.
    view->StartNewGame();
    view->StartNewGame();
    EXPECT_NEAR(view->topObj->GetTransform().LocalPosition().y, lowered, 0.01) << "not again per level";
}

TEST_F(LevelFlowTest, TheSideButtonsOpenTheMiniGames) {
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    view->OnOpenLuckySlot();
    view->OnOpenWinCard();
    // The element titles in the trace name the slot machine here and the scratch card below.
    EXPECT_EQ(CallsOf("TraceElementClick game主界面 主界面_老虎机"), 1);
    EXPECT_EQ(CallsOf("TraceElementClick game主界面 主界面_刮刮卡"), 1);
    Frames(2);
    // Neither mini-game is registered in this module's copy yet: both asks reach the view manager.
    EXPECT_TRUE(Logged("PimSlotView"));
    EXPECT_TRUE(Logged("PimScratchCardView"));
}

class ClearCashTest : public LevelFlowTest {
protected:
    // The cash icons still in the air: a landed icon is hidden for the next flight.
    static size_t CashInTheAir() {
        size_t flying = 0;
        // FlyingIcons also returns hidden icons, so the active flag is what separates one in
        // flight from one that has landed.
        for (const engine::SceneObject* icon : FlyingIcons("cash")) flying += icon->ActiveSelf();
        return flying;
    }
};

TEST_F(ClearCashTest, AClearsCashIsCreditedOnceWhenItsLastFlyingIconLandsNotAtTheTap) {
    ASSERT_NE(OpenPuzzle(ROOMY_BOARD), nullptr);
    ASSERT_EQ(CashInTheAir(), 0u);
    // Counted from here, so a credit made while the puzzle opened would not be mistaken for the
    // clear's.
    const size_t before = Credits().size();
    view->BlockClick(Cell(0, 0));
    bool flew = false;
    // Ends once icons have been seen and none is left; the flag keeps the loop from ending before
    // the first takes off. The check comes before the frame, so the frame in which the last icon
    // lands is free to credit. After 300 frames the loop gives up and the assertions below report
    // why.
    for (int frame = 0; frame < 300 && !(flew && CashInTheAir() == 0); ++frame) {
        ASSERT_EQ(Credits().size(), before) << "credited with icons still to land, frame " << frame;
        Frames(1);
        flew = flew || CashInTheAir() > 0;
    }
    ASSERT_TRUE(flew) << "the clear's cash flew to the counter";
    ASSERT_EQ(CashInTheAir(), 0u) << "and every icon landed";
    // The frame the last icon landed in credits the clear, once: three ones scoring 5 on a board
    // six wide make 7 + 15 + 22 points, 0.044 in cash.
    ASSERT_EQ(Credits().size(), before + 1);
    // The points add up to 44, and a thousandth of that is the cash.
    EXPECT_NEAR(Credits().back(), 0.044, 1e-6);
    Seconds(2);
    EXPECT_EQ(Credits().size(), before + 1) << "and never again";
}

// The settlement on its own, over a table that pays 0.37 for every level.
class SettleViewTest : public LevelFlowTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the table is written into the assets it prepares.
        LevelFlowTest::SetUp();
        WriteTable("LevelRewardConfig", FlatLevelReward("0.37"));
    }
    SettleView* OpenSettle() { return OpenView<SettleView>(SettleView::VIEW_NAME); }
    // Puts the pointer where a test wants it, in the frame of the press.
    static void PointAt(SettleView* settle, float x) {
        // Only x decides the multiplier, so the height is kept. The pointer goes on sweeping with
        // the next frame, so no frame may run between this call and the press.
        engine::Transform& t = settle->handle->GetTransform();
        t.SetLocalPosition({x, t.LocalPosition().y, 0});
    }
};

// The segment counts from 0 at the left. The credited amount is 0.37 times the segment's
// multiplier: 2 at both ends (0.74), 4 in the third (1.48) and 5 in the fourth (1.85).
struct PointerCase {
    const char* name;
    float x;
    int segment;
    double credited;
};

// GoogleTest finds this through the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class SettlePointerTest : public SettleViewTest, public testing::WithParamInterface<PointerCase> {};

TEST_P(SettlePointerTest, TheDoubledClaimPaysTheMultiplierUnderThePointerAtThePress) {
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    // Without the video the claim pays directly, which leaves the pointer reading as the one thing
    // under test.
    settle->needVideo = false;
    PointAt(settle, GetParam().x);
    settle->OnClickDoubleReceive();
    EXPECT_EQ(settle->curIndex, GetParam().segment);
    // The credit follows the flight of the icons, so it is looked for after the wait, not at the
    // press.
    Seconds(1.5);
    ASSERT_EQ(Credits().size(), 1u);
    EXPECT_NEAR(Credits()[0], GetParam().credited, 1e-6);
}

// The bar runs from -318 to 318 in seven segments of about 90.86. At x = -100 the pointer is 218
// along, 2.4 segments, so index 2. The fourth starts at about -45.43 and owns that edge; half a
// unit to the left still belongs to the third. At -330 the pointer is off the bar and counts as
// the first segment.
INSTANTIATE_TEST_SUITE_P(
    Segments, SettlePointerTest,
    testing::Values(PointerCase{"Fourth", 0, 3, 1.85}, PointerCase{"First", -300, 0, 0.74},
                    PointerCase{"Last", 300, 6, 0.74}, PointerCase{"Third", -100, 2, 1.48},
                    PointerCase{"PastTheBar", -330, 0, 0.74},
                    PointerCase{"LeftEdgeOfTheFourth", -318 + 3 * 636 / 7.0f, 3, 1.85},
                    PointerCase{"JustLeftOfTheFourth", -318 + 3 * 636 / 7.0f - 0.5f, 2, 1.48},
                    PointerCase{"LeftEdgeOfTheLast", -318 + 6 * 636 / 7.0f, 6, 0.74}),
    [](const auto& param) { return std::string(param.param.name); });

class SettlePhaseTest : public SettleViewTest, public testing::WithParamInterface<int> {};

// The button runs its action 0.1 s after the tap, while the pointer sweeps about one segment; what
// is paid is what the texts showed at the tap.
TEST_P(SettlePhaseTest, ATapOnTheDoubledClaimPaysTheAmountShownAtTheTap) {
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    // The twelve cases tap at steps of about 0.117 s, from 0 to 1.28 s after the opening, so the
    // pointer is caught at different places in its sweep.
    Seconds(1.4 * GetParam() / 12);
    // Read before the tap, since this is the amount the player has decided on.
    const std::string shown = settle->DoubleRewardText->GetText();
    auto* press = settle->videoBtn->GetComponent<Pim::AnimatedPress>();
    ASSERT_NE(press, nullptr);
    press->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(settle->DoubleRewardText->GetText(), shown);
    // Long enough for the button's delayed action to have run; a reading taken there instead of at
    // the tap would show up as a changed text.
    Seconds(0.2);
    EXPECT_EQ(settle->DoubleRewardText->GetText(), shown) << "the texts stand still from the tap on";
    EXPECT_EQ(settle->MultipleText->GetText(), shown);
    EXPECT_EQ(CallsOf("ShowRewardVideoAd 通关"), 1);
    VideoComplete();
    Seconds(1.5);
    ASSERT_EQ(Credits().size(), 1u);
    // The credit is put through the same formatting as the text, so both are compared as the
    // player would read them.
    EXPECT_EQ("+" + Pim::UnitFormat::ToCash(Credits()[0]), shown);
}

INSTANTIATE_TEST_SUITE_P(Phases, SettlePhaseTest, testing::Range(0, 12));

TEST_F(SettleViewTest, ThePlainClaimAppearsAfterTwoSecondsAndTheReadingStopsAtThePress) {
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    EXPECT_FALSE(settle->BaseRewardText->Owner().ActiveSelf());
    // The opening has already used 0.6 s, which makes 2.1 s in all, just past the two seconds.
    Seconds(1.5);
    EXPECT_TRUE(settle->BaseRewardText->Owner().ActiveSelf());
    EXPECT_EQ(settle->BaseRewardText->GetText(), "+0.37");
    PointAt(settle, 0);
    settle->OnClickDoubleReceive();
    // Taken right after the press, so any later movement shows as a difference; 0.37 times 5 gives
    // the frozen 1.85.
    const float frozenAt = settle->handle->GetTransform().LocalPosition().x;
    EXPECT_EQ(settle->DoubleRewardText->GetText(), "+1.85");
    Seconds(0.3);
    EXPECT_FLOAT_EQ(settle->handle->GetTransform().LocalPosition().x, frozenAt) << "the pointer stopped";
    EXPECT_EQ(settle->DoubleRewardText->GetText(), "+1.85");
    EXPECT_EQ(settle->MultipleText->GetText(), "+1.85");
}

TEST_F(SettleViewTest, AVideoCompletingAfterTheViewClosedCreditsTheDoubledRewardOnce) {
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    PointAt(settle, 0);
    settle->OnClickDoubleReceive();
    EXPECT_EQ(CallsOf("ShowRewardVideoAd 通关"), 1);
    Seconds(1.5);
    EXPECT_FALSE(IsOpen(SettleView::VIEW_NAME)) << "the settlement closed while the video played";
    EXPECT_TRUE(Credits().empty());
    // The reward has to survive its view: the pending callback must not reach into the closed
    // settlement for the amount.
    VideoComplete();
    Seconds(1.5);
    // A repeated message finds nothing left to pay.
    VideoComplete();
    Seconds(1.5);
    ASSERT_EQ(Credits().size(), 1u);
    EXPECT_NEAR(Credits()[0], 1.85, 1e-6);
    EXPECT_EQ(CallsOf("TracePageExposure 消星星 奖励翻倍"), 1);
}

TEST_F(SettleViewTest, AVideoThatNeverCompletesCreditsNothingAndStillSettles) {
    bool completed = false;
    // The test object serves as the listener's owner, and the removal at the end names it again.
    // The lambda refers to a local variable, so it must not stay registered after the test.
    Pim::EventManager::addEventListener(
        Pim::EventID::EVENT_LEVEL_COMPLETE, [&completed](const std::any&) { completed = true; }, this);
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    settle->OnClickDoubleReceive();
    // Ten seconds without any message: the level must go on even when the host stays silent about
    // its video.
    Seconds(10);
    EXPECT_TRUE(Credits().empty());
    EXPECT_FALSE(IsOpen(SettleView::VIEW_NAME));
    EXPECT_TRUE(completed);
    Pim::EventManager::removeEventListener(Pim::EventID::EVENT_LEVEL_COMPLETE, {}, this);
}

TEST_F(SettleViewTest, AVideoTheHostCouldNotShowPaysThePlainRewardOnce) {
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    // The pointer stands on the factor 5, so a doubled payment would be 1.85 and could not pass
    // for the plain 0.37.
    PointAt(settle, 0);
    settle->OnClickDoubleReceive();
    Seconds(1.5);
    EXPECT_FALSE(IsOpen(SettleView::VIEW_NAME));
    Pim::Native::instance->OnHostMessage("VideoFailed", "");
    Seconds(1.5);
    // The failure has settled the claim, and neither a late completion nor a second failure may
    // add to it.
    VideoComplete();
    Pim::Native::instance->OnHostMessage("VideoFailed", "");
    Seconds(1.5);
    ASSERT_EQ(Credits().size(), 1u);
    EXPECT_NEAR(Credits()[0], 0.37, 1e-6) << "the plain reward, not the doubled one";
    EXPECT_TRUE(LevelCtrl::Model()->data.unpaidSettles.empty());
}

TEST_F(SettleViewTest, TheRecordKeepsTheSettlementUnpaidUntilItsRewardLands) {
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    const LevelModel* model = LevelCtrl::Model();
    // Opening the settlement is enough to record it, with the pass total, no stars yet and the
    // amount drawn, so the debt is known before any claim.
    EXPECT_EQ(model->data.unpaidSettles, (std::vector<UnpaidSettlement>{{2, 0, 0.37}}));
    // Setting the stars updates the entry in place; a second entry would mean paying the level
    // twice.
    settle->SetPararm(2, nullptr);
    EXPECT_EQ(model->data.unpaidSettles, (std::vector<UnpaidSettlement>{{2, 2, 0.37}}));
    settle->OnClickReceive();
    Seconds(1.5);
    EXPECT_EQ(Credits().size(), 1u);
    EXPECT_TRUE(model->data.unpaidSettles.empty());
    EXPECT_EQ(model->passTotal(), 2);
}

TEST_F(SettleViewTest, APlainClaimThenADoubledOneInQuickSuccessionCreditsOnceAndClosesOnce) {
    int completed = 0;
    Pim::EventManager::addEventListener(
        Pim::EventID::EVENT_LEVEL_COMPLETE, [&completed](const std::any&) { ++completed; }, this);
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    // All three claims come without a frame between them, so the first must close the door at
    // once, not when its animation ends.
    settle->OnClickReceive();
    settle->OnClickDoubleReceive();
    settle->OnClickReceive();
    VideoComplete();
    Seconds(2);
    ASSERT_EQ(Credits().size(), 1u);
    EXPECT_NEAR(Credits()[0], 0.37, 1e-6);
    // The doubled claim was refused before it asked for a video, so the completion sent above had
    // nothing to pay.
    EXPECT_EQ(CallsOf("ShowRewardVideoAd"), 0);
    EXPECT_EQ(completed, 1);
    Pim::EventManager::removeEventListener(Pim::EventID::EVENT_LEVEL_COMPLETE, {}, this);
}

TEST_F(SettleViewTest, TwoStarsFlyATenthOfASecondApartBeforeTheViewCloses) {
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    auto* box = engine::SceneObject::Create(
        "StarBox", &Pim::UIManager::Instance().GetLayer(Pim::LayerType::MainUI)->Owner());
    box->AddComponent<engine::RectTransform>();
    // Two stars light the first two of the row, and the box gives them a place to fly to.
    settle->SetPararm(2, box);
    EXPECT_TRUE(settle->levelstars[0]->ActiveSelf());
    EXPECT_TRUE(settle->levelstars[1]->ActiveSelf());
    EXPECT_FALSE(settle->levelstars[2]->ActiveSelf());
    settle->OnClickReceive();
    // The first star leaves with the claim itself, the second 0.1 s later: it is still missing at
    // 0.05 s and there at 0.11 s. The view starts closing after that, by 0.21 s.
    EXPECT_EQ(FlyingIcons("Star").size(), 1u);
    Seconds(0.05);
    EXPECT_EQ(FlyingIcons("Star").size(), 1u);
    Seconds(0.06);
    EXPECT_EQ(FlyingIcons("Star").size(), 2u);
    EXPECT_FALSE(settle->IsClosing());
    Seconds(0.1);
    EXPECT_TRUE(settle->IsClosing());
    // Both stars are under way, so what is collected from here on leaves out the sounds of the
    // claim.
    output->starts.clear();
    Seconds(1.2);
    std::vector<std::string> sounds;
    for (const auto& start : output->starts)
        if (start.clip && start.clip->Name().rfind("Audio/Sound/chain", 0) == 0)
            sounds.push_back(start.clip->Name());
    EXPECT_EQ(sounds, (std::vector<std::string>{"Audio/Sound/chain3", "Audio/Sound/chain4"}))
        << "Star1, then Star2";
}

TEST_F(SettleViewTest, AnAmountBetweenCentsIsShownAndCreditedRounded) {
    // Half a cent is the case where rounding shows: 0.125 becomes 0.13, and the credit has to
    // match the text, not the table.
    WriteTable("LevelRewardConfig", FlatLevelReward("0.125"));
    SettleView* settle = OpenSettle();
    ASSERT_NE(settle, nullptr);
    EXPECT_EQ(settle->BaseRewardText->GetText(), "+0.13");
    settle->OnClickReceive();
    Seconds(1.5);
    ASSERT_EQ(Credits().size(), 1u);
    EXPECT_NEAR(Credits()[0], 0.13, 1e-6);
}

// One reward kind and what claiming it must change. The amount is text because it goes into the
// JSON as written; booms and changes are gains over the counts before, while coins is the whole
// balance afterwards.
struct PopupCase {
    const char* name;
    int type;
    const char* amount;
    const char* text;
    double cash;
    int booms;
    int changes;
    double coins;
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class ClickPlayRewardTest : public LevelFlowTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(ClickPlayRewardTest, ThePopupShowsWhatItAdds) {
    const PopupCase& c = GetParam();
    // With a single row the weighted draw has one possible result, and equal bounds fix its
    // amount.
    WriteTable("CommonRewardConfig",
               std::string(R"({"CommonRewardConfig": {"1": {"ID": 1, "RewardType": )") +
                   std::to_string(c.type) + R"(, "Min": )" + c.amount + R"(, "Max": )" + c.amount +
                   R"(, "Icon": "icon_cash", "AuditIcon": "icon_coin", "Weight": 1}}})");
    LevelModel* model = LevelCtrl::Model();
    const int booms = model->Booms();
    const int changes = model->ChangeBooms();
    auto* popup = OpenView<ClickPlayRewardView>(ClickPlayRewardView::VIEW_NAME);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardTxt->GetText(), c.text);
    // The second click, in the same frame, must neither pay again nor show another interstitial.
    popup->OnGetRewardClick();
    popup->OnGetRewardClick();
    Seconds(1.6);
    EXPECT_FALSE(IsOpen(ClickPlayRewardView::VIEW_NAME));
    const std::vector<double> credits = Credits();
    // A case with no cash asserts that the host was credited nothing, so an item cannot also pay
    // out money.
    if (c.cash > 0) {
        ASSERT_EQ(credits.size(), 1u);
        EXPECT_NEAR(credits[0], c.cash, 1e-6);
    } else {
        EXPECT_TRUE(credits.empty());
    }
    EXPECT_EQ(model->Booms() - booms, c.booms);
    EXPECT_EQ(model->ChangeBooms() - changes, c.changes);
    EXPECT_EQ(Pim::UserModel::Instance().coin(), c.coins) << "whole coins, exactly";
    EXPECT_EQ(CallsOf("ShowInterstitialAd 普通奖励弹窗"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClickPlayRewardTest,
                         testing::Values(PopupCase{"Cash", 1, "0.125", "+0.13", 0.13, 0, 0, 0},
                                         PopupCase{"ChangeItem", 2, "2.7", "+2", 0, 0, 2, 0},
                                         PopupCase{"BoomItem", 3, "1.99", "+1", 0, 1, 0, 0},
                                         PopupCase{"Coin", 4, "35", "+35", 0, 0, 0, 35},
                                         PopupCase{"CoinBetweenWholes", 4, "35.00651", "+35", 0, 0, 0, 35},
                                         PopupCase{"CoinRoundedUp", 4, "12.5", "+13", 0, 0, 0, 13}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

namespace {

// Counts the object itself and everything below it, so an object without children gives 1. Hidden
// objects count too, which keeps pooled ones in the sum.
int ObjectsUnder(const engine::SceneObject& object) {
    int count = 1;
    for (size_t i = 0; i < object.ChildCount(); ++i) count += ObjectsUnder(*object.Child(i));
    return count;
}

int SceneObjects() {
    int count = 0;
    // Starts from every root, so an object left outside the view's own tree is found as well.
    for (const auto& root : engine::Scene::Current().Roots()) count += ObjectsUnder(*root);
    return count;
}

}  // namespace

// What a level makes it gives back or removes: levels of one board, each played out, settled and
// claimed, leave the scene as large as the first one left it.
TEST_F(LevelFlowTest, TheSceneHoldsAsManyObjectsAfterFourLevelsAsAfterOne) {
    // No reward popup comes between the levels.
    WriteTable("CommonRewardConfig", R"({"CommonRewardConfig": {}})");
    WriteTable("TurnTabRewardConfig", R"({"TurnTabRewardConfig": {}})");
    const std::vector<std::string> board = {"1122", "3344"};
    // Four levels are played, but claiming the fourth loads a fifth, so files 2 to 5 are needed
    // besides the first.
    for (int level = 2; level <= 5; ++level)
        WriteAsset("Levels/" + std::to_string(level) + ".json", LevelText(board));
    ASSERT_NE(OpenPuzzle(board), nullptr);
    std::vector<int> objects;
    for (int level = 1; level <= 4; ++level) {
        // Four pairs need at most four taps; the limit of ten keeps a board that never finishes
        // from hanging the test.
        for (int tap = 0; tap < 10 && !view->board.gameFinished; ++tap) {
            const Quillon::Game::Common::LargestGroupFound group = LargestGroup(view->Grid());
            // A negative cell means no group was found, and it must not reach the index below.
            ASSERT_GE(group.cell, 0);
            view->BlockClick(view->tileEntities[static_cast<size_t>(group.cell)].Get());
            Seconds(2.5);
        }
        Seconds(3);
        auto* settle = dynamic_cast<SettleView*>(Pim::UIManager::Instance().GetView(SettleView::VIEW_NAME));
        ASSERT_NE(settle, nullptr) << "level " << level;
        settle->OnClickReceive();
        Seconds(3);
        // The next board is in place before the count, so each sum is taken at the same stage,
        // with eight fresh tiles in the scene.
        ASSERT_EQ(view->levelConfig.id, level + 1);
        objects.push_back(SceneObjects());
    }
    // The first count already includes whatever is made once and kept, so growth after it means
    // that a level left something behind.
    EXPECT_EQ(objects.back(), objects.front()) << "after levels 1 to 4: " << testing::PrintToString(objects);
}
