/*
 * Plays three levels through the script driver, with a player that picks its commands from state
 * dumps. The driver passes each answer to the player and gets back the next script line; when the
 * player's queue is empty it asks for a dump, and the open views and the board in that dump fill
 * the queue again. The saved level data is written before the run, and the host calls in the last
 * dump are checked after it.
 */
#include "app/Options.h"
#include "engine/core/Json.h"
#include "engine/core/PreferenceStore.h"
#include "puzzle/BoardRules.h"
#include "tests/app/ScriptDriver.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Quillon::Game::Common;

const std::string VIEWS = "GameRoot/GUI/UIRoot/ViewLayer/";

// The views open on the view layer, by name.
std::set<std::string> OpenViews(const engine::Json& tree) {
    std::set<std::string> open;
    const engine::Json* node = &tree;
    for (const char* name : {"GameRoot", "GUI", "UIRoot", "ViewLayer"}) {
        const engine::Json* next = nullptr;
        for (const auto& child : (*node)["children"])
            if (child["name"] == name) next = &child;
        // A missing step on the path gives an empty set, so a dump taken before the view layer
        // exists reads as no view open.
        if (!next) return open;
        node = next;
    }
    for (const auto& view : (*node)["children"])
        if (view["active"] == true) open.insert(view["name"].get<std::string>());
    return open;
}

// Rebuilds the rules' grid from a dumped board. A block's kind is the digit at index 5 of its
// name, counted from 1, so a '3' there becomes BlockType 2; a null cell is an empty one.
BoardGrid GridOf(const engine::Json& board) {
    BoardGrid grid{board["width"].get<int>(), board["height"].get<int>(), {}};
    for (const auto& cell : board["cells"])
        grid.cells.push_back(cell.is_null()
                                 ? CellKind::Nothing
                                 : CellOfBlock(static_cast<BlockType>(cell.get<std::string>()[5] - '1')));
    return grid;
}

// A player who taps the largest group, uses the bomb and the change-all once on the second level,
// takes every popup's reward (the settlement's doubled by video) and deals the lucky cards.
class Player {
public:
    std::optional<std::string> Next(const engine::Json& answer) {
        // The cap stops a game that no longer makes progress from keeping the player busy for
        // ever.
        if (++lines > 3000) return std::nullopt;
        if (answer.contains("dump")) Decide(answer["dump"]);
        // The dump's answer comes in with a later call, where Decide refills the queue.
        if (queue.empty()) return "dump -";
        std::string line = queue.front();
        queue.pop_front();
        return line;
    }

    int levelsDone = 0;
    std::set<std::string> viewsSeen;
    bool bombUsed = false;
    bool changeUsed = false;
    engine::Json last;

private:
    void Then(std::initializer_list<std::string> steps) { queue.insert(queue.end(), steps); }

    // The order of the tests is the priority: views that need an answer come before the board,
    // since a dump can hold a board while one of them is open. Every branch queues at least one
    // line, so a decision is not followed at once by another dump of the same moment.
    void Decide(const engine::Json& dump) {
        last = dump;
        // Progress is read from the saved preferences, not the screen. The stored level is the one
        // to play next, so 4 means three done; missing or unreadable data counts as none done.
        const auto level = engine::ParseJson(dump["prefs"].value("LevelModel", std::string("{}")));
        levelsDone = level ? level->value("level", 1) - 1 : 0;
        if (levelsDone >= 3) {
            Then({"quit"});
            return;
        }
        const std::set<std::string> open = OpenViews(dump["tree"]);
        viewsSeen.insert(open.begin(), open.end());
        if (open.contains("LuckCard")) {
            const std::string cards = VIEWS + "LuckCard/Content/Cards/";
            Then({"tap " + cards + "Card1", "wait 1.5", "tap " + cards + "Card2", "wait 1.5",
                  "tap " + cards + "Card3", "wait 2.5", "tap " + VIEWS + "LuckCard/Content/Close", "wait 1"});
        } else if (open.contains("TurnReward")) {
            Then({"tap " + VIEWS + "TurnReward/Panel/Double", "wait 2.5"});
        } else if (open.contains("ClickPlayReward")) {
            Then({"tap " + VIEWS + "ClickPlayReward/Panel/Claim", "wait 2"});
        } else if (open.contains("Settle")) {
            Then({"wait 0.5", "tap " + VIEWS + "Settle/Panel/Video", "wait 3"});
        } else if (open.contains("BuyItem")) {
            Then({"tap " + VIEWS + "BuyItem/Panel/Close", "wait 1"});
        } else if (dump.contains("board") && !open.contains("Turntable")) {
            Play(dump["board"]);
        } else {
            Then({"wait 1"});  // the wheel spins on its own
        }
    }

    // Aims at the largest group on the board, working on the dumped grid with the same rules
    // header the test includes, and queues either a plain tap or one of the two boosters.
    void Play(const engine::Json& board) {
        const BoardGrid grid = GridOf(board);
        const LargestGroupFound found = LargestGroup(grid);
        const int best = found.cell;
        const size_t bestLayers = found.layers.size();
        // A negative cell means there is no group to tap; the player waits a second and then looks
        // at a new dump.
        if (best < 0) {
            Then({"wait 1"});
            return;
        }
        // The command takes column, then row: on a board 8 wide, cell 19 is column 3, row 2.
        const std::string cell = std::to_string(best % grid.width) + " " + std::to_string(best / grid.width);
        // The bomb goes first and the change-all on a later decision. Each flag is set as its
        // lines are queued, so neither booster is asked for twice. The bomb needs a target cell
        // after its button, the change-all does not.
        if (levelsDone == 1 && !bombUsed) {
            bombUsed = true;
            Then({"tap " + VIEWS + "ClickGamePlay/Boom", "wait 0.5", "tap-cell " + cell, "wait 2.5"});
        } else if (levelsDone == 1 && !changeUsed) {
            changeUsed = true;
            Then({"tap " + VIEWS + "ClickGamePlay/Change", "wait 3"});
        } else {
            // Larger groups get more time before the next dump, a tenth of a second for each
            // layer: five layers wait 2.2 s.
            Then({"tap-cell " + cell, "wait " + std::to_string(0.1 * static_cast<double>(bestLayers) + 1.7)});
        }
    }

    std::deque<std::string> queue;
    int lines = 0;
};

TEST(GameLoopPlayTest, ThreeLevelsArePlayedEndToEndWithBoostersPopupsSettlementsAndTheCardFlip) {
    testing_support::TempDir dir;
    {
        // A player two stars short of a star box, so the box fills during the run.
        engine::PreferenceStore store;
        ASSERT_TRUE(store.Open((dir.Path() / "data").string()));
        store.SetString("LevelModel",
                        R"({"level":1,"boxOpen":0,"CurStars":8,"Stars":8,"Booms":1,"ChangeBooms":1,)"
                        R"("cashReceive":0,"startTimes":0,"finishTimes":0,"curPass":0})");
        // Closed before the run starts, as the run is given the same folder.
        store.Close();
    }
    Player player;
    std::string errors;
    runner_test::ScriptDriver driver;
    app::Options options;
    options.seed = 1;
    ASSERT_EQ(
        driver.Run(
            options, dir.Path(), [&](const engine::Json& answer) { return player.Next(answer); }, errors),
        0)
        << errors;
    EXPECT_EQ(player.levelsDone, 3) << errors;
    EXPECT_TRUE(player.bombUsed && player.changeUsed);
    for (const char* view : {"Settle", "LuckCard", "ClickPlayReward"})
        EXPECT_TRUE(player.viewsSeen.contains(view)) << view << " was never open";

    // The analytics the game sends, in the order they first come.
    const engine::Json& host = player.last["host"];
    // Each call becomes one line of text, its name and then its arguments, with strings unquoted
    // and other values as JSON, so that it can be compared with the plain lines below.
    std::vector<std::string> calls;
    for (const auto& call : host) {
        std::string text = call["call"].get<std::string>();
        if (call["args"].is_array())
            for (const auto& arg : call["args"])
                text += " " + (arg.is_string() ? arg.get<std::string>() : arg.dump());
        calls.push_back(text);
    }
    // The level loop's analytics, in order.
    const std::vector<std::string> loop = {"TracePageExposure 消星星 消星星",
                                           "TraceElementClick 消星星 点击消除星星",
                                           "TracePageExposure 消星星 消星星获取奖励弹窗",
                                           "ReportEvent level",
                                           "RecordTimes 1",
                                           "ShowRewardVideoAd 通关",
                                           "TracePageExposure 消星星 奖励翻倍",
                                           "TraceElementClick 消星星 领取礼包次数:2",
                                           "TracePageExposure 翻牌界面 翻牌界面",
                                           "TraceElementClick 翻牌界面 翻盘界面_翻牌",
                                           "TraceElementClick 翻牌界面 翻盘界面_关闭",
                                           "TracePageExposure 消星星 消星星获取奖励弹窗",
                                           "TraceElementClick 消星星 领取礼包次数:3"};
    // One pass over the calls, moving to the next expected line whenever a call begins with the
    // current one. Other calls may come in between, but the order must hold. As only the beginning
    // is compared, "ReportEvent level" matches whatever data follows it.
    size_t at = 0;
    for (const std::string& call : calls)
        if (at < loop.size() && call.rfind(loop[at], 0) == 0) ++at;
    EXPECT_EQ(at, loop.size()) << "first missing: " << (at < loop.size() ? loop[at] : "");
    // And those of the boosters and the accumulated-clear reward, wherever they came.
    for (const char* call :
         {"TraceElementClick game主界面 主界面_炸弹", "TraceElementClick game主界面 主界面_转换",
          "TraceElementClick 点消奖励弹窗 小奖弹窗_Claim", "ShowInterstitialAd 普通奖励弹窗"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
    // Every cash credit is reported once, and the doubled settlements were paid.
    int credits = 0;
    int reported = 0;
    int doubled = 0;
    for (const auto& call : host) {
        credits += call["call"] == "AddCash";
        // The call and its first argument are tested before args[1] is read, because other calls
        // need not have a second argument of this shape.
        if (call["call"] != "ReportEvent" || call["args"][0] != "Reward") continue;
        reported += call["args"][1]["reward_type"] == "现金";
        doubled += call["args"][1]["coin_name"] == "点消结算翻倍奖励";
    }
    EXPECT_EQ(credits, reported);
    // Two for three levels: Decide quits as soon as the saved level shows three done, before it
    // would tap the third settlement's video.
    EXPECT_EQ(doubled, 2);
}

}  // namespace
