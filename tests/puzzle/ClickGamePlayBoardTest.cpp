#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "puzzle/ClickGamePlayView.h"
#include "state/LevelCtrl.h"
#include "tests/puzzle/PuzzleViewFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using puzzle_test::PuzzleViewTest;
using Board = std::vector<std::string>;

namespace {

class ClickGamePlayBoardTest : public PuzzleViewTest {
protected:
    void Tap(int x, int y) const { view->BlockClick(Cell(x, y)); }
    int CashCredits() const {
        int credits = 0;
        for (const std::string& call : host->calls) credits += call.rfind("AddCash", 0) == 0;
        return credits;
    }
};

TEST_F(ClickGamePlayBoardTest, ATwoBlockClearOnASixWideBoardScoresSevenAndFifteenAndCreditsItsCash) {
    ASSERT_NE(Open({"112345", "234512"}), nullptr);
    EXPECT_TRUE(view->board.gameStarted);
    const engine::Vec3 tapped = Cell(0, 0)->GetTransform().Position();
    Tap(0, 0);
    Seconds(0.25);  // both layers are gone and the rewards have started
    EXPECT_EQ(Rows()[0].substr(0, 2), "..");
    ASSERT_GT(view->sceneViewCanvas->ChildCount(), 0u);
    const engine::SceneObject* text = view->sceneViewCanvas->Child(0);
    EXPECT_NEAR(text->GetTransform().Position().x, tapped.x, 0.01)
        << "the score text starts at the tapped cell";
    EXPECT_EQ(view->rewards.gameState.score, 0) << "the score grows when its text arrives";
    Seconds(1.5);
    EXPECT_EQ(view->rewards.gameState.score, 22);
    EXPECT_EQ(view->CurScoreText->GetText(), "22");
    EXPECT_EQ(CashCredits(), 1);
    EXPECT_NEAR(host->balance, 0.022, 1e-6);
}

TEST_F(ClickGamePlayBoardTest, AClearWhoseScorePassesThirtyTwoBitsPaysNoDebitAndNothingAboveTheBound) {
    // Three elements of a billion points: 1e9 + 2e9 + 3e9 does not fit an int.
    WriteAsset("game_configuration.json", R"({"defaultTileScore": 1000000000})");
    ASSERT_NE(Open({"11123", "23451"}), nullptr);
    Tap(0, 0);
    Seconds(2);
    for (const std::string& call : host->calls)
        EXPECT_FALSE(call.rfind("AddCash -", 0) == 0) << "a debit: " << call;
    EXPECT_EQ(CashCredits(), 0) << "one clear never pays more than the bound";
    EXPECT_NEAR(host->balance, 0, 1e-9);
    EXPECT_EQ(view->rewards.gameState.score, std::numeric_limits<int>::max())
        << "the score is held, not wrapped";
    EXPECT_EQ(Log().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(ClickGamePlayBoardTest, ABlockWhoseOnlyLikeNeighbourIsDiagonalShakesAndReleasesTheBoard) {
    ASSERT_NE(Open({"123453", "415234", "234511"}), nullptr);
    Tap(0, 0);
    Frames(2);
    EXPECT_EQ(Rows(), (Board{"123453", "415234", "234511"}));
    EXPECT_TRUE(Cell(0, 0)->GetComponent<engine::Animator>()->IsInState("NoMatches"));
    EXPECT_FALSE(view->board.isClickBlock);
    EXPECT_FALSE(view->board.isPlayBlockDes);
    Tap(4, 2);  // taken at once
    EXPECT_TRUE(view->board.isPlayBlockDes);
}

TEST_F(ClickGamePlayBoardTest, AnLShapedGroupClearsInLayersATenthOfASecondApartThenFallsAndCloses) {
    ASSERT_NE(Open({"123452", "134523", "111234"}), nullptr);
    Tap(0, 0);
    EXPECT_EQ(Rows(), (Board{".23452", "134523", "111234"}));
    Seconds(0.15);
    EXPECT_EQ(Rows(), (Board{".23452", ".34523", "111234"}));
    Seconds(0.1);
    EXPECT_EQ(Rows(), (Board{".23452", ".34523", ".11234"}));
    Seconds(0.2);
    EXPECT_EQ(Rows(), (Board{".23452", ".34523", "...234"}));
    Tap(3, 0);  // refused while the board settles: no shake
    Frames(2);
    EXPECT_FALSE(Cell(3, 0)->GetComponent<engine::Animator>()->IsInState("NoMatches"));
    // Settled: the blocks above fell, and the emptied first column closed.
    Seconds(1.0);
    EXPECT_EQ(Rows(), (Board{"..452.", "23523.", "34234."}));
    Seconds(1.0);
    EXPECT_EQ(view->rewards.gameState.score, 7 + 15 + 22 + 30 + 37);
}

TEST_F(ClickGamePlayBoardTest, GravityLetsATallColumnDownByTheClearedCell) {
    ASSERT_NE(Open({"245234", "352345", "423452", "114523"}), nullptr);
    Tap(0, 3);
    Seconds(0.2 + 0.1 + 0.3);
    EXPECT_EQ(Rows(), (Board{"..5234", "242345", "353452", "424523"}));
}

TEST_F(ClickGamePlayBoardTest, TwoEmptiedColumnsBothCloseAndTheRestIsSweptFromTheRightForNothing) {
    ASSERT_NE(Open({"112345", "113452"}), nullptr);
    Tap(0, 0);
    Seconds(0.3 + 0.1 + 0.5 + 0.3);
    EXPECT_EQ(Rows(), (Board{"2345..", "3452.."}));
    EXPECT_FALSE(view->board.gameFinished);
    Seconds(0.3);  // the end check found no group: the sweep starts with the rightmost column
    EXPECT_TRUE(view->board.gameFinished);
    Seconds(1.5);
    EXPECT_EQ(Rows(), (Board{"......", "......"}));
    EXPECT_EQ(view->rewards.gameState.score, 7 + 15 + 22 + 30) << "the swept blocks earn nothing";
    EXPECT_EQ(CashCredits(), 1);
}

TEST_F(ClickGamePlayBoardTest, ALevelWithOneGroupLeftDoesNotEndWhateverTheSampleDraws) {
    // Kind (x + 2y) mod 5 never touches itself; one pair is left in the bottom right corner.
    Board rows;
    for (int y = 0; y < 10; ++y) {
        std::string row;
        for (int x = 0; x < 10; ++x) row += static_cast<char>('1' + (x + 2 * y) % 5);
        rows.push_back(row);
    }
    rows[9][9] = rows[9][8];
    ASSERT_NE(Open(rows), nullptr);
    int missed = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::Seed(seed);
        view->board.suggestedCell = false;
        view->HighlightRandomMatch();
        missed += view->board.suggestedCells.empty();
        view->board.suggestedCell = false;
        view->CheckEndGame();
        ASSERT_FALSE(view->board.gameFinished) << "seed " << seed;
    }
    EXPECT_GT(missed, 0) << "the sample missed the pair at least once, so the full scan was needed";
}

}  // namespace

// A level that cannot be played is an error and a warning naming it, and the next level is
// started in its place: the stored level number moves on to it, nothing is won or paid for the
// skipped one, and the board takes taps.
struct BrokenLevel {
    std::string text;
    const char* why;
    // A case is shown by what is wrong with it, not by its text (which may be 256 KB long).
    friend void PrintTo(const BrokenLevel& level, std::ostream* out) { *out << level.why; }
};

class UnplayableLevelTest : public ClickGamePlayBoardTest, public testing::WithParamInterface<BrokenLevel> {};

TEST_P(UnplayableLevelTest, IsSkippedToTheNextLevelWithALineAndPaysNothing) {
    const auto& [level, why] = GetParam();
    ASSERT_NE(Open({"112345", "234512"}), nullptr);
    LevelModel* model = LevelCtrl::Model();
    ASSERT_NE(model, nullptr);
    const int finished = model->finishTimes();
    const int stars = model->StarsTotal();
    WriteAsset("Levels/1.json", level);
    Log().Clear();
    host->calls.clear();
    view->StartNewGame();
    EXPECT_FALSE(Log().Texts(engine::LogLevel::Error).empty()) << why;
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "ClickGamePlayView: level 1 cannot be played and is skipped; level 2 is tried"})
        << why;
    EXPECT_EQ(view->levelConfig.id, 2) << why;
    EXPECT_TRUE(view->board.gameStarted) << why;
    EXPECT_FALSE(view->board.gameFinished) << why;
    EXPECT_EQ(model->passTotal(), 2) << why;
    EXPECT_EQ(view->CurLvText->GetText(), "2") << why;
    Seconds(3);
    EXPECT_EQ(model->finishTimes(), finished) << why;
    EXPECT_EQ(model->StarsTotal(), stars) << why;
    EXPECT_EQ(CashCredits(), 0) << why;
    // A later start finds the level number moved on and does not meet the broken level again.
    Log().Clear();
    view->StartNewGame();
    EXPECT_EQ(view->levelConfig.id, 2) << why;
    EXPECT_TRUE(Log().Texts(engine::LogLevel::Warning).empty()) << why;
}

// A level of one row of n blocks of one kind.
std::string OneRowLevel(int n) { return puzzle_test::PuzzleViewTest::LevelText({std::string(n, '1')}); }

INSTANTIATE_TEST_SUITE_P(
    Levels, UnplayableLevelTest,
    testing::Values(
        BrokenLevel{std::string("not a level"), "not JSON"},
        BrokenLevel{
            std::string(R"({"width": 1, "height": 1, "tiles": [{"$type": "Quillon.Game.Common.Nothing"}]})"),
            "unknown record"},
        BrokenLevel{std::string(R"({"width": 2, "height": 1, "availableColors": ["ColorBlock6"], "tiles": [)"
                                R"({"$type": "Quillon.Game.Common.BlockTile", "type": "RandomBlock"},)"
                                R"({"$type": "Quillon.Game.Common.BlockTile", "type": "Block1"}]})"),
                    "a random block with no colour it can take"},
        BrokenLevel{
            std::string(R"({"width": 2, "height": 1, "tiles": [{"$type": )"
                        R"("Quillon.Game.Common.BlockTile", "type": "Block1"}, {"blockerType": "None"}]})"),
            "a tile with no element"},
        BrokenLevel{std::string(R"({"width": 3, "height": 1, "tiles": []})"), "fewer tiles than cells"},
        BrokenLevel{std::string(R"({"width": 0, "height": 0, "tiles": []})"), "no cells"},
        BrokenLevel{puzzle_test::PuzzleViewTest::LevelText({"123451", "234512"}), "a board without a group"},
        BrokenLevel{OneRowLevel(21), "a board wider than the bound"},
        BrokenLevel{puzzle_test::PuzzleViewTest::LevelText(std::vector<std::string>(25, "1")),
                    "a board taller than the bound"},
        BrokenLevel{OneRowLevel(2) + std::string(size_t{256} << 10, ' '), "a file larger than the bound"}),
    [](const testing::TestParamInfo<BrokenLevel>& param) { return "Case" + std::to_string(param.index); });

// When no level from the player's on can be played, the search ends after a bounded number of
// levels: the board stays unstarted with its notice, and the stored level number is kept.
TEST_F(ClickGamePlayBoardTest, WhenNoLevelCanBePlayedTheSearchEndsAndTheBoardStaysUnstarted) {
    ASSERT_NE(Open({"112345", "234512"}), nullptr);
    for (int file = 1; file <= 100; ++file)
        WriteAsset("Levels/" + std::to_string(file) + ".json", "not a level");
    Log().Clear();
    view->StartNewGame();
    EXPECT_FALSE(view->board.gameStarted);
    EXPECT_EQ(LevelCtrl::Model()->passTotal(), 1);
    EXPECT_EQ(Log().Texts(engine::LogLevel::Warning).size(), 100u);
    const std::vector<std::string> errors = Log().Texts(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "ClickGamePlayView: no level from 1 on can be played");
    for (const auto& cell : view->tileEntities)
        if (cell) view->BlockClick(cell.Get());
    EXPECT_FALSE(view->board.isClickBlock) << "taps are ignored";
}

namespace {

TEST_F(ClickGamePlayBoardTest, ScoreTextsGoBackToTheirPoolAndALaterClearReusesThem) {
    ASSERT_NE(Open({"112345", "234512", "345123", "451223"}), nullptr);
    Tap(0, 0);
    Seconds(2.5);
    auto& pool = *view->scoreAwardTextPool;
    const size_t idle = pool.IdleCount();
    EXPECT_GE(idle, 1u) << "the text came back";
    const size_t children = view->sceneViewCanvas->ChildCount();
    Tap(3, 3);
    Seconds(2.5);
    EXPECT_EQ(view->sceneViewCanvas->ChildCount(), children) << "no new text was made";
}

}  // namespace
