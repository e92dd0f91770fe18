#include "app/ModuleBoot.h"
#include "app/Options.h"
#include "app/UiAccess.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "frame/views/UIManager.h"
#include "minigames/slot/PimSlotConfig.h"
#include "minigames/slot/PimSlotReel.h"
#include "minigames/slot/PimSlotReelItem.h"
#include "minigames/slot/PimSlotView.h"
#include "tests/app/ScriptRun.h"
#include "tests/minigames/ScreenShapeKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr const char* VIEW = "GameRoot/GUI/UIRoot/ViewLayer/PimSlotView";
constexpr const char* POPUP = "GameRoot/GUI/UIRoot/ViewLayer/PimSlotRewardView";

class SlotPlayTest : public runner_test::ScriptPlayTest {
protected:
    // One spin: the press (twice when a video is due, the desktop host answering the video at
    // once), the reels and the presentation, the pop-up's collect and a dump.
    std::string Spin(int number, bool videoDue) const {
        const std::string press = std::string("tap ") + VIEW + "/Content/Spin\n";
        std::string lines = videoDue ? press + "wait 1\n" : "";
        lines += press + "wait 13\n" + Dump("spin" + std::to_string(number) + ".json");
        lines += std::string("tap ") + POPUP + "/Panel/Collect\nwait 1\n";
        return lines;
    }
};

// The stored record under key of a dump.
engine::Json Record(const engine::Json& dump, const char* key) {
    return engine::ParseJson(dump["prefs"][key].get<std::string>()).value_or(engine::Json());
}

// The cash the local host holds, 0 before its first credit.
double LocalCash(const engine::Json& dump) { return dump["prefs"].value("local_cash", 0.0); }

size_t CountCalls(const engine::Json& dump, const std::string& prefix) {
    size_t count = 0;
    for (const std::string& call : runner_test::HostCalls(dump)) count += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

// The module is killed with a spin drawn: while the reels turn, or with the pop-up open (credited,
// not closed). The next start, by whatever entrance, pays what is left of the spin once and
// counts it once, the guarantee as the draw saved it; a start after that changes nothing.
TEST_F(SlotPlayTest, ASpinCutShortByAKillIsPaidAndCountedOnceAtTheNextStart) {
    struct Case {
        const char* what;
        int secondsBeforeKill;  // after the press
        bool credited;          // when the kill comes
        const char* nextEntrance;
    };
    const Case cases[] = {{"the reels turning", 2, false, "Puzzle"}, {"the pop-up open", 13, true, "Slot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir run;
        const auto play = [&](const std::string& script) {
            ASSERT_EQ(runner_test::RunScriptCapturing(script, run.Path(), errors), 0) << errors;
        };
        const auto dump = [&](const char* name) { return "dump " + (run.Path() / name).string() + "\n"; };
        const auto read = [&](const char* name) { return runner_test::ReadJsonFile(run.Path() / name); };
        play(std::string("entrance Slot\nwait 3\ntap ") + VIEW + "/Content/Spin\nwait " +
             std::to_string(c.secondsBeforeKill) + "\n" + dump("killed.json"));
        play(std::string("entrance ") + c.nextEntrance + "\nwait 3\n" + dump("next.json"));
        play("entrance Slot\nwait 3\n" + dump("again.json"));

        const engine::Json killed = read("killed.json");
        const engine::Json kept = Record(killed, "pim_slot_data");
        ASSERT_TRUE(kept["pendingSpin"].is_object()) << kept;
        EXPECT_EQ(kept["pendingSpin"]["credited"], c.credited);
        EXPECT_EQ(kept["spinTimes"], 0);
        double cash = 0;
        double coins = 0;
        for (const auto& line : kept["pendingSpin"]["lines"])
            (line["type"] == "Cash" ? cash : coins) += line["amount"].get<double>();
        ASSERT_GT(cash + coins, 0) << "the first spin of seed 1 pays";
        EXPECT_EQ(Record(killed, "pim_user_data")["coin"].get<double>(), c.credited ? coins : 0);
        EXPECT_NEAR(LocalCash(killed), c.credited ? cash : 0, 1e-6);

        for (const char* name : {"next.json", "again.json"}) {
            SCOPED_TRACE(name);
            const engine::Json after = read(name);
            const engine::Json record = Record(after, "pim_slot_data");
            EXPECT_EQ(record["spinTimes"], 1);
            EXPECT_TRUE(record["pendingSpin"].is_null()) << record;
            EXPECT_EQ(record["guarantee"], kept["guarantee"]);
            EXPECT_EQ(Record(after, "pim_user_data")["coin"].get<double>(), coins);
            EXPECT_NEAR(LocalCash(after), cash, 1e-6);
        }
        const bool paysNow = !c.credited && cash > 0;
        EXPECT_EQ(CountCalls(read("next.json"), "AddCash"), paysNow ? 1u : 0u);
        EXPECT_EQ(CountCalls(read("next.json"), "ReportEvent Reward"), paysNow ? 1u : 0u);
        EXPECT_EQ(CountCalls(read("again.json"), "AddCash"), 0u);
    }
}

// The host says the video asked for failed: nothing is granted and the next press asks again;
// a video that then completes is granted.
TEST_F(SlotPlayTest, AFailedVideoGrantsNothingAndThePressAsksForTheVideoAgain) {
    const std::string press = std::string("tap ") + VIEW + "/Content/Spin\n";
    const std::string script = "entrance Slot\nwait 3\n" + Spin(1, false) + Spin(2, false) + "ads hold\n" +
                               press + "wait 1\nhost VideoFailed\nwait 1\n" + Dump("failed.json") + press +
                               "wait 1\nhost VideoComplete\nwait 1\n" + Dump("watched.json");
    ASSERT_EQ(Play(script), 0) << errors;
    const engine::Json failed = ReadDump("failed.json");
    EXPECT_EQ(Record(failed, "pim_slot_data")["needWatchVideo"], true);
    EXPECT_EQ(CountCalls(failed, R"(ReportEvent slot {"slot_vedio_success":1})"), 0u);
    EXPECT_EQ(failed["slot"]["spinning"], false);
    const engine::Json watched = ReadDump("watched.json");
    EXPECT_EQ(CountCalls(watched, "ShowRewardVideoAd 老虎机"), 2u)
        << "the press after the failure asks again";
    EXPECT_EQ(CountCalls(watched, R"(ReportEvent slot {"slot_vedio_success":1})"), 1u);
    EXPECT_EQ(Record(watched, "pim_slot_data")["needWatchVideo"], false);
    EXPECT_EQ(Record(watched, "pim_slot_data")["spinTimes"], 2);
}

TEST_F(SlotPlayTest, TenSpinsWithTheirVideosAndCoolingAreCreditedAndReportedInOrder) {
    // Videos are due after spins 2, 5 and 8, and a minute's cooling starts after spin 5.
    std::string script = "entrance Slot\nwait 3\n";
    for (int spin = 1; spin <= 10; ++spin) {
        if (spin == 6) script += "wait 61\n";
        script += Spin(spin, spin == 3 || spin == 6 || spin == 9);
    }
    script += Dump("done.json");
    ASSERT_EQ(Play(script), 0) << errors;

    Pim::SlotConfigStruct table;
    {
        // The shipped table, to tell the special results among the pay lines.
        Pim::PimSlotConfig::Instance().Initialize();
        table = Pim::PimSlotConfig::Instance().config();
    }
    int specials = 0;
    for (int spin = 1; spin <= 10; ++spin) {
        const engine::Json dump = ReadDump("spin" + std::to_string(spin) + ".json");
        ASSERT_TRUE(dump.contains("slot")) << spin;
        EXPECT_EQ(dump["slot"]["spinning"], false) << spin;
        const auto line = dump["slot"]["line"].get<std::vector<int>>();
        ASSERT_EQ(line.size(), 3u);
        for (const auto& special : table.SpecialReward) {
            if (special.RewardMode == Pim::SlotRewardMode::ORDINARY) continue;
            bool matches = true;
            for (size_t k = 0; k < special.Match.size() && k < line.size(); ++k)
                matches = matches && special.Match[k] == line[k];
            if (matches) {
                ++specials;
                break;
            }
        }
    }
    EXPECT_GE(specials, 1) << "the guarantee forces a special result within ten spins";

    const engine::Json done = ReadDump("done.json");
    const auto record = engine::ParseJson(done["prefs"]["pim_slot_data"].get<std::string>());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["spinTimes"], 10);
    const std::vector<std::string> calls = runner_test::HostCalls(done);
    size_t at = runner_test::FindCall(calls, "TracePageExposure 老虎机");
    ASSERT_LT(at, calls.size()) << ::testing::PrintToString(calls);
    for (int spin = 1; spin <= 10; ++spin) {
        if (spin == 3 || spin == 6 || spin == 9) {
            const size_t applied =
                runner_test::FindCall(calls, R"(ReportEvent slot {"slot_vedio_Apply":1})", at);
            const size_t press =
                runner_test::FindCall(calls, "TraceElementClick 老虎机 点击增加体验次数", applied);
            const size_t video = runner_test::FindCall(calls, "ShowRewardVideoAd 老虎机", press);
            const size_t watched =
                runner_test::FindCall(calls, R"(ReportEvent slot {"slot_vedio_success":1})", video);
            ASSERT_LT(watched, calls.size()) << spin;
            at = watched + 1;
        }
        if (spin == 6) {
            EXPECT_LT(runner_test::FindCall(calls, "TraceElementClick 老虎机 读秒出现次数"), at)
                << "the cooling was shown";
        }
        const size_t start = runner_test::FindCall(calls, "TraceElementClick 老虎机 开始老虎机", at);
        const size_t shown = runner_test::FindCall(calls, R"(ReportEvent slot {"slot_number":1})", start);
        const size_t record2 = runner_test::FindCall(calls, "RecordTimes 2", shown);
        const size_t closed = runner_test::FindCall(calls, "ShowInterstitialAd 老虎机奖励弹窗", record2);
        ASSERT_LT(closed, calls.size()) << spin << ::testing::PrintToString(calls);
        // Cash lines are credited once, between the pop-up's opening and its close.
        const size_t credit = runner_test::FindCall(calls, "AddCash", record2);
        if (credit < closed) {
            EXPECT_EQ(runner_test::FindCall(calls, "AddCash", credit + 1),
                      runner_test::FindCall(calls, "AddCash", closed))
                << spin;
        }
        at = closed + 1;
    }
}

class SlotScreensTest : public testing_support::ModuleTest,
                        public testing::WithParamInterface<shape_test::Shape> {};

// The short pulse that every award cell plays once the reels have stopped.
constexpr float PULSE_SCALE = 1.2f;

// At every shape: the close button, the counters and the machine lie on the screen apart, the
// title in the marquee clear of the reels and the button; a spin's amounts stand each on its own
// cell, clear of the rows above and below even at the pulse's scale; the reward pop-up's shade
// covers the screen and its panel keeps its title, lines and button apart.
TEST_P(SlotScreensTest, TheMachineItsAmountsAndThePopUpFitAndNoPartLiesOverAnother) {
    const shape_test::Shape shape = GetParam();
    app::ui_access::SetScreenSize(shape.width, shape.height);
    app::Options options;
    options.entrance = "Slot";
    options.seed = 1;
    app::BootModule(options);
    Seconds(4);
    engine::SceneObject& layer = *Pim::UIManager::Instance().UIRoot->Find("ViewLayer");
    engine::SceneObject* view = layer.Find("PimSlotView");
    ASSERT_NE(view, nullptr);
    const std::string where = std::to_string(shape.width) + " x " + std::to_string(shape.height) + ": ";
    const engine::RectF screen = shape_test::DesignScreen(shape);
    shape_test::ExpectApart(*view, screen, "the screen",
                            {"Content/Top/Close", "Content/Top/Coin", "Content/Top/Cash", "Content/Machine"},
                            where);
    shape_test::ExpectApart(*view, "Content/Machine", {"Content/Title", "Content/Reels", "Content/Spin"},
                            where);

    auto* slot = view->GetComponent<Pim::PimSlotView>();
    ASSERT_NE(slot, nullptr);
    slot->OnClickSpin();
    Seconds(5);
    int amounts = 0;
    for (const auto& reel : slot->reels) {
        Pim::PimSlotReelItem* award = reel ? reel->GetAwardItem() : nullptr;
        if (!award || !award->lblAmount->Owner().ActiveInHierarchy()) continue;
        ++amounts;
        for (const float scale : {1.0f, PULSE_SCALE}) {
            award->GetTransform().SetLocalScale({scale, scale, 1});
            const engine::RectF tag = shape_test::DesignRect(award->lblAmount->Owner());
            EXPECT_TRUE(shape_test::Inside(tag, shape_test::DesignRect(award->Owner())))
                << where << "the amount at " << shape_test::Describe(tag) << " leaves its cell, scaled "
                << scale;
            for (const auto& cell : reel->machineItemList) {
                if (!cell || cell.Get() == award) continue;
                EXPECT_FALSE(shape_test::Overlap(tag, shape_test::DesignRect(cell->Owner())))
                    << where << "the amount at " << shape_test::Describe(tag) << " lies over "
                    << cell->Owner().Path() << ", scaled " << scale;
            }
        }
        award->GetTransform().SetLocalScale({1, 1, 1});
    }
    EXPECT_GT(amounts, 0) << "the spin showed its amounts";

    Seconds(10);
    engine::SceneObject* popup = layer.Find("PimSlotRewardView");
    ASSERT_NE(popup, nullptr) << "the reward pop-up has opened";
    const engine::SceneObject* shade = shape_test::At(*popup, "Shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_TRUE(shape_test::Inside(screen, shape_test::DesignRect(*shade)))
        << where << "the shade covers the screen";
    shape_test::ExpectApart(*popup, screen, "the screen", {"Panel"}, where);
    shape_test::ExpectApart(*popup, "Panel", {"Panel/Title", "Panel/Lines", "Panel/Collect"}, where);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SlotScreensTest, testing::ValuesIn(shape_test::SHAPES),
                         shape_test::ShapeName);

}  // namespace
