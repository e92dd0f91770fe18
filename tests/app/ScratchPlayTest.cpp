/*
 * Plays the scratch card game from start to finish through runner scripts, and separately checks
 * the layout of its screens at several screen shapes. The scripted tests drag a finger over the
 * cover, press the video prompt and dump the state at chosen moments; the dumps then give the
 * screen's state, the saved record and the ordered list of host calls. The layout test boots the
 * module directly, switches each screen on by hand and measures its parts. The waits in the
 * scripts are part of the tests, because a dump shows only the state reached by that moment.
 */
#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "app/UiAccess.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "frame/views/UIManager.h"
#include "minigames/scratch/ScratchCardUI.h"
#include "tests/app/ScriptRun.h"
#include "tests/minigames/ScreenShapeKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Path of the view from the scene's root, as the script commands and the dumped tree use it. The
// layout test looks the view up from `UIRoot` instead and so uses a shorter path.
constexpr const char* VIEW = "GameRoot/GUI/UIRoot/ViewLayer/PimScratchCardView";

class ScratchPlayTest : public runner_test::ScriptPlayTest {
protected:
    // Rubs the cover row by row with the finger, in design units from the screen's top left.
    static std::string ScratchRows() {
        std::string drags;
        // The rows lie 45 units apart, from 500 down to 995, because the next one at 1040 would
        // pass the limit. That makes 12 strokes, which together have to uncover at least 0.999 of
        // the card in the first test.
        for (int y = 500; y <= 1030; y += 45)
            drags += "drag 90 " + std::to_string(y) + " 630 " + std::to_string(y) + " 0.15\n";
        return drags;
    }
};

TEST_F(ScratchPlayTest, ThreeCardsScratchedByFingerAreCreditedAndReportedInOrder) {
    const std::string video = std::string(VIEW) + "/Content/Card/VideoNode/BtnVideo";
    // Two cards are scratched before the prompt appears, and the tap on its button brings the
    // cards for the third. `first.json` and `third.json` are written straight after the strokes,
    // to catch the settlement before the 4 second wait lets it pass.
    const std::string script = "entrance ScratchCard\nwait 3\n" + Dump("opened.json") + ScratchRows() +
                               Dump("first.json") + "wait 4\n" + ScratchRows() + "wait 4\n" +
                               Dump("prompt.json") + "tap " + video + "\nwait 2\n" + ScratchRows() +
                               Dump("third.json") + "wait 4\n" + Dump("done.json");
    ASSERT_EQ(Play(script), 0) << errors;

    const engine::Json opened = ReadDump("opened.json");
    ASSERT_TRUE(opened.contains("scratch")) << "the dump shows the card while the view is open";
    EXPECT_EQ(opened["scratch"]["state"], "Card");
    EXPECT_EQ(opened["scratch"]["erased"], 0.0);
    const engine::Json first = ReadDump("first.json");
    EXPECT_EQ(first["scratch"]["state"], "Settlement");
    EXPECT_GE(first["scratch"]["erased"].get<double>(), 0.999);
    EXPECT_EQ(ReadDump("prompt.json")["scratch"]["state"], "Video");
    EXPECT_EQ(ReadDump("third.json")["scratch"]["state"], "Settlement");
    const engine::Json done = ReadDump("done.json");
    EXPECT_EQ(done["scratch"]["state"], "Card") << "the video granted three cards, and one is used";

    const std::vector<std::string> calls = runner_test::HostCalls(done);
    const size_t exposure = runner_test::FindCall(calls, "TracePageExposure 刮刮卡");
    // `FindCall` answers with the size of the list when nothing matches, so being below that size
    // means the call was found.
    ASSERT_LT(exposure, calls.size()) << ::testing::PrintToString(calls);
    // Each card: the credit at completion, then the play count, then the completion event.
    size_t at = exposure;
    int credits = 0;
    for (int card = 0; card < 3; ++card) {
        const size_t credit = runner_test::FindCall(calls, "AddCash", at);
        const size_t coins = runner_test::FindCall(calls, "RecordTimes 3", at);
        const size_t event =
            runner_test::FindCall(calls, R"(ReportEvent Scratchers {"Scratchers_nmuber":1)", at);
        ASSERT_LT(coins, calls.size()) << card << ::testing::PrintToString(calls);
        ASSERT_LT(event, calls.size()) << card;
        EXPECT_LT(coins, event) << card;
        // For a card that paid coins the search runs on to a later card's credit or to the end of
        // the list. Either index lies after this card's play count, so the card is not counted as
        // a cash credit.
        if (credit < coins) ++credits;  // a coin prize has no host call
        at = event + 1;
        if (card == 1) {
            // The prompt, the press, the request reported, the video, then its result (the desktop
            // host answers at once).
            const size_t prompt =
                runner_test::FindCall(calls, "TraceElementClick 刮刮卡 体验次数增加弹窗", at);
            const size_t press =
                runner_test::FindCall(calls, "TraceElementClick 刮刮卡 点击增加体验次数", prompt);
            const size_t applied = runner_test::FindCall(
                calls, R"(ReportEvent Scratchers {"Scratchers_nmuber":0,"Scratchers_vedio_Apply":1)", press);
            const size_t request = runner_test::FindCall(calls, "ShowRewardVideoAd 刮刮卡", applied);
            const size_t watched = runner_test::FindCall(
                calls,
                R"(ReportEvent Scratchers {"Scratchers_nmuber":0,"Scratchers_vedio_Apply":0,"Scratchers_vedio_success":1)",
                request);
            EXPECT_LT(watched, calls.size()) << ::testing::PrintToString(calls);
            at = watched + 1;
        }
    }
    EXPECT_GE(credits, 1) << "the first card of a day is a cash first prize";
    EXPECT_EQ(runner_test::FindCall(
                  calls, "AddCash",
                  runner_test::FindCall(calls, R"(ReportEvent Scratchers {"Scratchers_nmuber":1)", at)),
              calls.size())
        << "nothing is credited after the third card";
    // The preference is itself JSON kept as a string inside the dump, so it has to be parsed a
    // second time.
    const auto record = engine::ParseJson(done["prefs"]["pim_scratchcard_data"].get<std::string>());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["todayTimes"], 3);
    EXPECT_EQ((*record)["cardAmount"], 5);
}

// A video the host says failed leaves the prompt as it was and grants nothing, and the failed
// request's reward never comes later; a video watched after the view has closed still grants its
// cards and is reported.
TEST_F(ScratchPlayTest, AFailedVideoGrantsNothingAndOneWatchedAfterTheViewClosedStillGrantsItsCards) {
    const std::string video = std::string(VIEW) + "/Content/Card/VideoNode/BtnVideo";
    // With `ads hold` the host leaves a video request open until the script answers it. The first
    // request is answered with a failure and then with a late completion; the second is left open
    // while the view closes, and is completed only after that.
    const std::string script = "entrance ScratchCard\nwait 3\n" + ScratchRows() + "wait 4\n" + ScratchRows() +
                               "wait 4\nads hold\ntap " + video + "\nwait 1\nhost VideoFailed\nwait 1\n" +
                               Dump("failed.json") + "host VideoComplete\nwait 1\n" + Dump("late.json") +
                               "tap " + video + "\nwait 1\ntap " + VIEW + "/Content/Top/Close\nwait 2\n" +
                               Dump("closed.json") + "host VideoComplete\nwait 1\n" + Dump("granted.json");
    ASSERT_EQ(Play(script), 0) << errors;
    const auto record = [](const engine::Json& dump) {
        return engine::ParseJson(dump["prefs"]["pim_scratchcard_data"].get<std::string>())
            .value_or(engine::Json());
    };
    // The closing brace is part of the text, so this is the complete report of a watched video,
    // and a report with further fields at its end would differ from it.
    const std::string success =
        R"(ReportEvent Scratchers {"Scratchers_nmuber":0,"Scratchers_vedio_Apply":0,"Scratchers_vedio_success":1})";

    // Both dumps have to look the same: the first follows the failure, the second the completion
    // that arrives when no request is open any more.
    for (const char* name : {"failed.json", "late.json"}) {
        SCOPED_TRACE(name);
        const engine::Json dump = ReadDump(name);
        EXPECT_EQ(dump["scratch"]["state"], "Video");
        const engine::Json* button = runner_test::TreeNode(dump["tree"], video);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ((*button)["active"], true) << "the prompt can be pressed again";
        EXPECT_EQ(record(dump)["freeTimes"], 0);
        EXPECT_EQ(record(dump)["unlockTimes"], 0);
        const std::vector<std::string> calls = runner_test::HostCalls(dump);
        // An index equal to the list's size means that no watched video was reported.
        EXPECT_EQ(runner_test::FindCall(calls, success), calls.size());
    }

    const engine::Json closed = ReadDump("closed.json");
    EXPECT_FALSE(closed.contains("scratch")) << "the view is gone";
    EXPECT_EQ(record(closed)["unlockTimes"], 0);
    const engine::Json granted = ReadDump("granted.json");
    EXPECT_EQ(record(granted)["freeTimes"], 3);
    EXPECT_EQ(record(granted)["unlockTimes"], 1);
    const std::vector<std::string> calls = runner_test::HostCalls(granted);
    // The search for the report starts at the call that records the close, so only a report made
    // after the player left the view can satisfy the check.
    const size_t close = runner_test::FindCall(calls, "TraceElementClick 刮刮卡 退出刮卡");
    ASSERT_LT(close, calls.size());
    EXPECT_LT(runner_test::FindCall(calls, success, close), calls.size()) << ::testing::PrintToString(calls);
}

class ScratchScreensTest : public testing_support::ModuleTest,
                           public testing::WithParamInterface<shape_test::Shape> {};

// At every shape: the top bar, the title, the count of cards left, the card and its hint lie on
// the screen apart; each screen in the card's place (the card, the video prompt, the cooling
// countdown, the out-of-stock panel, the daily lock) stays inside the card's frame with its
// title, picture, message and button apart; the prize pop-up keeps its title and prize apart on
// its panel.
TEST_P(ScratchScreensTest, EveryScreenOfTheCardGameFitsAndNoPartLiesOverAnother) {
    const shape_test::Shape shape = GetParam();
    app::ui_access::SetScreenSize(shape.width, shape.height);
    app::Options options;
    options.entrance = "ScratchCard";
    app::BootModule(options);
    Seconds(4);
    engine::SceneObject* view = Pim::UIManager::Instance().UIRoot->Find("ViewLayer/PimScratchCardView");
    ASSERT_NE(view, nullptr);
    auto* card = view->GetComponent<Pim::ScratchCardUI>();
    ASSERT_NE(card, nullptr);
    // The screens below are switched by hand, starting from a view that has finished opening and
    // shows a playable card.
    ASSERT_EQ(card->State(), Pim::ScratchScreenState::Card);
    const std::string where = std::to_string(shape.width) + " x " + std::to_string(shape.height) + ": ";
    shape_test::ExpectApart(*view, shape_test::DesignScreen(shape), "the screen",
                            {"Content/Top/Close", "Content/Top/Gold", "Content/Top/Usd", "Content/Title",
                             "Content/CardsLeft", "Content/Card", "Content/Card/GameNode/Hint"},
                            where);

    struct Screen {
        const char* name;
        engine::SceneObject* shown;
        bool button;  // the video prompt's button, or else its countdown
        const char* panel;
        std::initializer_list<const char*> parts;
    };
    // The video prompt and the cooling screen share one node and differ only in whether the button
    // or the countdown is shown, which is why each entry carries that choice along with its node.
    const Screen screens[] = {
        {"card",
         card->GameNode.Get(),
         false,
         "Content/Card",
         {"Content/Card/GameNode/Headline", "Content/Card/GameNode/Cover"}},
        {"video prompt",
         card->VideoNode.Get(),
         true,
         "Content/Card/VideoNode",
         {"Content/Card/VideoNode/Title", "Content/Card/VideoNode/Picture", "Content/Card/VideoNode/Info",
          "Content/Card/VideoNode/BtnVideo"}},
        {"cooling",
         card->VideoNode.Get(),
         false,
         "Content/Card/VideoNode",
         {"Content/Card/VideoNode/Title", "Content/Card/VideoNode/Picture", "Content/Card/VideoNode/Info",
          "Content/Card/VideoNode/Countdown"}},
        {"out of stock",
         card->PlayGameNode.Get(),
         false,
         "Content/Card/PlayGameNode",
         {"Content/Card/PlayGameNode/Title", "Content/Card/PlayGameNode/Picture",
          "Content/Card/PlayGameNode/Info", "Content/Card/PlayGameNode/BtnPlay"}},
        {"lock",
         card->PnlLock.Get(),
         false,
         "Content/Card/PnlLock",
         {"Content/Card/PnlLock/Title", "Content/Card/PnlLock/Picture", "Content/Card/PnlLock/Info"}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        ASSERT_NE(screen.shown, nullptr);
        // Exactly one of the four nodes stays active. Leaving the previous one on would have two
        // screens lying over each other in the card's place.
        for (auto* panel :
             {card->GameNode.Get(), card->VideoNode.Get(), card->PlayGameNode.Get(), card->PnlLock.Get()})
            panel->SetActive(panel == screen.shown);
        card->btnVideo->SetActive(screen.button);
        card->countdown->SetActive(!screen.button);
        // The frame lets the changes take effect before anything is measured.
        Frames(1);
        // Two levels are checked: first the screen inside the card's frame, then its parts inside
        // the screen and apart from one another.
        shape_test::ExpectApart(*view, "Content/Card", {screen.panel}, where);
        shape_test::ExpectApart(*view, screen.panel, screen.parts, where);
    }

    SCOPED_TRACE("prize pop-up");
    card->SettlementRewardNode->SetActive(true);
    // The pop-up is shown without going through the game's own settlement, so its scale is set to
    // full size here; at another scale the measured rectangles would not be those of the open
    // pop-up.
    card->rewardParent->GetTransform().SetLocalScale({1, 1, 1});
    Frames(1);
    shape_test::ExpectApart(*view, shape_test::DesignScreen(shape), "the screen",
                            {"Settlement/Reward/Panel/Plate"}, where);
    shape_test::ExpectApart(
        *view, "Settlement/Reward/Panel/Plate",
        {"Settlement/Reward/Panel/Title", "Settlement/Reward/Panel/Icon", "Settlement/Reward/Panel/Amount"},
        where);
}

// One test is made for each entry in `SHAPES`, so a shape added there is checked here without
// further change.
INSTANTIATE_TEST_SUITE_P(Shapes, ScratchScreensTest, testing::ValuesIn(shape_test::SHAPES),
                         shape_test::ShapeName);

}  // namespace
