/*
 * Plays the bomb and the change-all through the puzzle view and follows their effect on the board,
 * the stock, the score and the end of the level. A test opens a board, sets the stock in the level
 * model, arms a booster and taps a cell. Cell contents change within the tap, while movement,
 * score and popups need time, which the tests advance by frames or seconds. With an empty stock
 * the purchase popup opens instead, and the host double holds its video request until the test
 * answers it.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"
#include "frame/timers/ScheduleManager.h"
#include "frame/views/UIManager.h"
#include "host/Native.h"
#include "puzzle/Block.h"
#include "puzzle/BombButton.h"
#include "puzzle/BuyItemView.h"
#include "puzzle/ClickGamePlayView.h"
#include "state/LevelCtrl.h"
#include "tests/puzzle/PuzzleViewFixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

using Board = std::vector<std::string>;
using Quillon::Game::Common::Block;
using Quillon::Game::Common::BlockType;

namespace {

// A host that keeps the rewarded video's answer until the test plays it back.
class VideoHost : public state_test::FakeHost {
public:
    // Neither callback runs here. Both are kept, so a test can look at the stock while the video
    // is still pending and then choose success or failure; a second request replaces the pair.
    void ShowRewardVideoAd(const std::string& sceneName, Pim::AdCallback callback,
                           Pim::AdCallback failed) override {
        calls.push_back("ShowRewardVideoAd " + sceneName);
        video = std::move(callback);
        videoFailed = std::move(failed);
    }
    // The callback is dropped: the request is recorded, but the advert never reports back.
    void ShowInterstitialAd(const std::string& sceneName, Pim::AdCallback) override {
        calls.push_back("ShowInterstitialAd " + sceneName);
    }
    void TraceElementClick(const std::string& position, const std::string& title) override {
        calls.push_back("TraceElementClick " + position + " " + title);
    }

    Pim::AdCallback video;
    Pim::AdCallback videoFailed;
};

// Has no behaviour of its own; it gives the root object a component on which the start-up routine
// can run.
class StartsInterface : public engine::Component {};

// The puzzle view with the view manager, the scheduler and the timers running, so that the
// purchase popup can open over it.
class ClickGamePlayBoostersTest : public puzzle_test::PuzzleViewTest {
protected:
    void SetUp() override {
        PuzzleViewTest::SetUp();
        auto fake = std::make_unique<VideoHost>();
        // Both pointers are taken before the move, which leaves fake null. They do not own the
        // host: it belongs to the platform from Install on, and host lets the inherited helpers
        // see the same object.
        videoHost = fake.get();
        host = fake.get();
        Pim::NativePlatform::Install(std::move(fake));
        engine::Screen::SetSize(720, 1280);
        engine::SceneObject::Create("Schedule")->AddComponent<Pim::ScheduleManager>();
        engine::SceneObject::Create("Native")->AddComponent<Pim::Native>();
        auto* root = engine::SceneObject::Create("GameRoot");
        // Initialize hands back a routine that advances with the frames, so a few must pass before
        // a test can open a popup.
        root->AddComponent<StartsInterface>()->StartRoutine(Pim::UIManager::Instance().Initialize(*root));
        Frames(3);
    }

    static LevelModel& Model() { return *LevelCtrl::Model(); }
    BombButton* BoomButton() const { return view->Owner().Find("Boom")->GetComponent<BombButton>(); }
    void Tap(int x, int y) const { view->BlockClick(Cell(x, y)); }
    // Needs a bomb in stock, because the tap acts as a bomb only once booster mode is on.
    void Bomb(int x, int y) const {
        view->EnableBoosterMode(BoomButton());
        Tap(x, y);
    }
    // Gives null both when nothing is open under the name and when the view is of another type, so
    // tests read null as closed.
    static BuyItemView* Popup() {
        auto* open = Pim::UIManager::Instance().GetView(BuyItemView::VIEW_NAME);
        return open ? dynamic_cast<BuyItemView*>(open) : nullptr;
    }

    VideoHost* videoHost = nullptr;
};

struct BombCase {
    const char* name;
    Board rows;
    int x;
    int y;
    // The board directly after the tap, with the holes still open: nothing has fallen or closed up
    // yet.
    Board left;
    int score;
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const BombCase& c, std::ostream* out) { *out << c.name; }

// Every cell scores 5 but Block1, which scores 100: where it falls in the order of the square
// (rows from the top, each from the left) sets its weight.
const BombCase BOMB_CASES[] = {
    {"TopLeftCorner",
     {"23452", "34523", "45234", "52341", "22452"},
     0,
     0,
     {"..452", "..523", "45234", "52341", "22452"},
     5 * (1 + 2 + 3 + 4)},
    {"BottomRightCornerWithBlock1Second",
     {"23452", "34523", "45234", "52341", "22452"},
     4,
     4,
     {"23452", "34523", "45234", "523..", "224.."},
     5 * 1 + 100 * 2 + 5 * 3 + 5 * 4},
    {"MiddleWithBlock1Ninth",
     {"23452", "34523", "45234", "52341", "22452"},
     3,
     2,
     {"23452", "34...", "45...", "52...", "22452"},
     5 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8) + 100 * 9},
    {"LeftEdge",
     {"23452", "34523", "45234", "52341", "22452"},
     0,
     2,
     {"23452", "..523", "..234", "..341", "22452"},
     5 * (1 + 2 + 3 + 4 + 5 + 6)},
    {"SixWideCornerTermsTimesOneAndAHalf",
     {"234523", "345234", "452344"},
     0,
     0,
     {"..4523", "..5234", "452344"},
     7 + 15 + 22 + 30},
};

class BombSquareTest : public ClickGamePlayBoostersTest, public testing::WithParamInterface<BombCase> {};

TEST_P(BombSquareTest, ClearsTheSquareInsideTheBoardAtOnceWithTermsWeightedByOrder) {
    const BombCase& c = GetParam();
    // With equal scores any order would give the same sum. Block1 at 100 exposes it: second in the
    // bottom right corner it makes 5 + 200 + 15 + 20 = 240, while in fourth place it would make
    // 430.
    WriteAsset("game_configuration.json",
               R"({"defaultTileScore": 5, "tileScoreOverrides": [)"
               R"({"$type": "Quillon.Game.Common.BlockScore", "type": "Block1", "score": 100}]})");
    ASSERT_NE(Open(c.rows), nullptr);
    Model().Booms(1);
    Bomb(c.x, c.y);
    EXPECT_EQ(Rows(), c.left) << "the whole square goes in the tap's frame";
    EXPECT_EQ(Model().Booms(), 0);
    EXPECT_EQ(BoomButton()->amount_Text->GetText(), "0");
    EXPECT_FALSE(view->boosters.boosterMode);
    // The points are added when the score texts arrive, so the total is read after a wait.
    Seconds(1.5);
    EXPECT_EQ(view->rewards.gameState.score, c.score);
}

// GoogleTest needs parameter names that are unique and free of spaces and punctuation, which is
// why the cases are named in one word.
INSTANTIATE_TEST_SUITE_P(Squares, BombSquareTest, testing::ValuesIn(BOMB_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

// From the centre the bomb reaches all nine cells, so two left means the other seven went.
// Comparing object pointers also shows that the kept blocks were not replaced by new ones.
TEST_F(ClickGamePlayBoostersTest, TheBombLeavesEmptyBlocksAndCollectablesOfItsSquare) {
    ASSERT_NE(Open({"224", "345", "452"}), nullptr);
    Cell(0, 0)->GetComponent<Block>()->type = BlockType::Empty;
    Cell(2, 2)->GetComponent<Block>()->type = BlockType::Collectable;
    const engine::SceneObject* empty = Cell(0, 0);
    const engine::SceneObject* collectable = Cell(2, 2);
    Model().Booms(3);
    Bomb(1, 1);
    EXPECT_EQ(Cell(0, 0), empty);
    EXPECT_EQ(Cell(2, 2), collectable);
    int left = 0;
    for (const auto& cell : view->tileEntities) left += cell ? 1 : 0;
    EXPECT_EQ(left, 2);
}

TEST_F(ClickGamePlayBoostersTest, TheChangeAllFillsFromTheBottomLeftLargestColourFirst) {
    ASSERT_NE(Open({"12312", "31143", "12314", "23421"}), nullptr);
    Model().ChangeBooms(2);
    view->ChangeAllBlockClick();
    EXPECT_TRUE(view->boosters.changeMode);
    Tap(4, 0);
    // The cells hold their new blocks at once, before the blocks have moved there.
    const Board rows = Rows();
    // There are seven 1s, five 2s, five 3s and three 4s. The tie between 2 and 3 may fall either
    // way, so the row above the bottom one, after its last two 1s, tells which came second, and
    // the whole board must then agree.
    const bool blueFirst = rows[2].substr(2) == "222";
    const Board expected =
        blueFirst ? Board{"33444", "22333", "11222", "11111"} : Board{"22444", "33222", "11333", "11111"};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Model().ChangeBooms(), 1);
    EXPECT_EQ(view->ChangeCount->GetText(), "1");
    EXPECT_FALSE(view->boosters.changeMode);
    EXPECT_TRUE(view->board.isClickBlock) << "taps wait for the moves";
    Seconds(0.3);
    EXPECT_FALSE(view->board.isClickBlock);
    // The view's cells were reassigned during the tap; this checks that each block has since
    // travelled to the place of its new cell.
    for (size_t i = 0; i < view->tileEntities.size(); ++i) {
        const engine::Vec3 at = view->tileEntities[i]->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, view->tilesPosition[i].x, 0.01) << "cell " << i;
        EXPECT_NEAR(at.y, view->tilesPosition[i].y, 0.01) << "cell " << i;
    }
}

TEST_F(ClickGamePlayBoostersTest, TheLastBombEmptiesTheStockAndTheNextPressOffersTheVideo) {
    ASSERT_NE(Open({"23452", "34523", "45233"}), nullptr);
    Model().Booms(1);
    Bomb(2, 1);
    // The board must settle first, since boosters are refused while it moves and the press would
    // then prove nothing about the empty stock.
    Seconds(2.5);
    ASSERT_FALSE(view->board.isClickBlock);
    EXPECT_EQ(view->BoomCount->GetText(), "0");
    BoomButton()->Press();
    EXPECT_FALSE(view->boosters.boosterMode) << "nothing to arm";
    Frames(5);
    BuyItemView* popup = Popup();
    ASSERT_NE(popup, nullptr) << "the purchase popup opened";
    EXPECT_EQ(popup->rewardType, BuyItemView::RewardType::BoomItem);
    EXPECT_TRUE(view->board.gamePause);
    EXPECT_FALSE(popup->CloseBtn->ActiveSelf()) << "the close button waits";
    Seconds(2.1);
    EXPECT_TRUE(popup->CloseBtn->ActiveSelf());

    popup->GetItemClick();
    ASSERT_TRUE(videoHost->video);
    EXPECT_EQ(Model().Booms(), 0) << "nothing before the video is watched";
    // Plays the part of the host reporting a watched video; the stock goes from 0 to VIDEO_AMOUNT
    // in this call, before the popup has closed.
    videoHost->video();
    EXPECT_EQ(Model().Booms(), BuyItemView::VIDEO_AMOUNT);
    EXPECT_EQ(view->BoomCount->GetText(), "5");
    Seconds(1);
    EXPECT_EQ(Popup(), nullptr) << "closed";
    EXPECT_FALSE(view->board.gamePause);
    view->EnableBoosterMode(BoomButton());
    EXPECT_TRUE(view->boosters.boosterMode);
}

TEST_F(ClickGamePlayBoostersTest, AVideoTheHostCouldNotShowLeavesThePopupOpenAndClosableAndAddsNothing) {
    ASSERT_NE(Open({"23452", "34523", "45233"}), nullptr);
    Model().ChangeBooms(0);
    view->ChangeAllBlockClick();
    Frames(5);
    BuyItemView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->GetItemClick();
    ASSERT_TRUE(videoHost->videoFailed);
    EXPECT_FALSE(popup->CloseBtn->ActiveSelf());
    // A failed video must neither pay nor trap the player: the popup stays, its close button
    // appears and the stock remains 0.
    videoHost->videoFailed();
    Seconds(1);
    EXPECT_EQ(Popup(), popup) << "still open";
    EXPECT_TRUE(popup->CloseBtn->ActiveSelf()) << "and the player can leave it at once";
    EXPECT_EQ(Model().ChangeBooms(), 0);
}

TEST_F(ClickGamePlayBoostersTest, ClosingThePurchasePopupAddsNothingAndAsksForAnInterstitial) {
    ASSERT_NE(Open({"23452", "34523", "45233"}), nullptr);
    Model().ChangeBooms(0);
    view->ChangeAllBlockClick();
    EXPECT_FALSE(view->boosters.changeMode);
    Frames(5);
    BuyItemView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardType, BuyItemView::RewardType::ChangeItem);
    EXPECT_EQ(popup->tipText->GetText(), "Sort gathers the blocks by colour");
    popup->ClickClose();
    Seconds(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Model().ChangeBooms(), 0);
    EXPECT_NE(std::find(videoHost->calls.begin(), videoHost->calls.end(), "ShowInterstitialAd 道具购买弹窗"),
              videoHost->calls.end());
}

TEST_F(ClickGamePlayBoostersTest, ABombThatLeavesNoGroupEndsTheLevelDespiteAnEarlierGroupCheck) {
    ASSERT_NE(Open({"11234", "23455"}), nullptr);
    Tap(0, 0);
    Seconds(2.5);
    ASSERT_EQ(Rows(), (Board{"..234", "23455"}));
    ASSERT_TRUE(view->board.suggestedCell) << "the settle's group check found the pair of 5s";
    Model().Booms(1);
    // The square takes the 3 and 4 of the top row and both 5s, leaving no equal neighbours.
    // suggestedCell is still set from the earlier check; if it were trusted, the level would go on
    // with no move left.
    Bomb(4, 1);
    EXPECT_EQ(Rows(), (Board{"..2..", "234.."}));
    Seconds(2);
    EXPECT_TRUE(view->board.gameFinished);
}

TEST_F(ClickGamePlayBoostersTest, AChangeAllThatLeavesNoGroupEndsTheLevelAndKeepsEmptyBlocksInPlace) {
    ASSERT_NE(Open({"132", "132"}), nullptr);
    for (int y = 0; y < 2; ++y) Cell(1, y)->GetComponent<Block>()->type = BlockType::Empty;
    const engine::SceneObject* top = Cell(1, 0);
    const engine::SceneObject* bottom = Cell(1, 1);
    view->CheckEndGame();  // as the settle of an earlier clear would
    ASSERT_TRUE(view->board.suggestedCell);
    view->ChangeAllBlockClick();
    Tap(0, 0);
    EXPECT_EQ(Cell(1, 0), top);
    EXPECT_EQ(Cell(1, 1), bottom);
    const Board rows = Rows();
    // Two 1s and two 2s fill the outer cells row by row, so each row holds one colour on both
    // sides of an empty block and no pair touches. Which colour takes the bottom row is left open.
    EXPECT_EQ(rows[0][0], rows[0][2]);
    EXPECT_EQ(rows[1][0], rows[1][2]);
    EXPECT_NE(rows[0][0], rows[1][0]);
    Seconds(0.5);
    EXPECT_TRUE(view->board.gameFinished) << "the change-all parted both pairs";
}

TEST_F(ClickGamePlayBoostersTest, ArmingOneBoosterDisarmsTheOtherAndButtonsWaitForTheBoard) {
    ASSERT_NE(Open({"11234", "23455"}), nullptr);
    // Two of each, so that the later refusal of the bomb cannot come from an empty stock.
    Model().Booms(2);
    Model().ChangeBooms(2);
    view->EnableBoosterMode(BoomButton());
    view->ChangeAllBlockClick();
    EXPECT_FALSE(view->boosters.boosterMode);
    EXPECT_TRUE(view->boosters.changeMode);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(view->setBombPanel->GetAlpha(), 1);
    EXPECT_TRUE(view->setBombPanel->blocksRaycasts);
    Tap(2, 1);
    EXPECT_FALSE(view->boosters.changeMode);
    view->EnableBoosterMode(BoomButton());
    EXPECT_FALSE(view->boosters.boosterMode) << "refused while the change-all moves";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(view->setBombPanel->GetAlpha(), 0);
    EXPECT_FALSE(view->setBombPanel->blocksRaycasts);
}

}  // namespace
