#include "engine/core/Json.h"
#include "engine/core/PreferenceStore.h"
#include "tests/app/ScriptRun.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

const std::string VIEWS = "GameRoot/GUI/UIRoot/ViewLayer/";

// The views on the view layer, bottom first, without the mask and the loading view beneath all.
std::vector<std::string> EntranceViews(const engine::Json& dump) {
    std::vector<std::string> names;
    const engine::Json* layer = runner_test::TreeNode(dump["tree"], "GameRoot/GUI/UIRoot/ViewLayer");
    if (!layer) return names;
    for (const auto& view : (*layer)["children"]) {
        const std::string name = view["name"];
        if (name != "UIMask" && name != "Load") names.push_back(name);
    }
    return names;
}

size_t CountCalls(const engine::Json& dump, const std::string& prefix) {
    size_t count = 0;
    for (const std::string& call : runner_test::HostCalls(dump)) count += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

std::vector<std::string> Warnings(const engine::Json& dump) {
    std::vector<std::string> lines;
    for (const auto& line : dump["log"])
        if (line["level"] != "info") lines.push_back(line["text"]);
    return lines;
}

// The puzzle's last line of pausing or resuming its level.
std::string LastPauseLine(const engine::Json& dump) {
    std::string last;
    for (const auto& line : dump["log"])
        if (line["text"] == "游戏暂停" || line["text"] == "游戏继续") last = line["text"];
    return last;
}

engine::Json Record(const engine::Json& dump, const char* key) {
    return engine::ParseJson(dump["prefs"].value(key, std::string("{}"))).value_or(engine::Json());
}

std::string SwitchTo(const std::string& entrance) {
    return "pause\nentrance " + entrance + "\nresume\nwait 3\n";
}

class EntrancePlayTest : public runner_test::ScriptPlayTest {
protected:
    // A player with five stars towards the first star box.
    void SeedStars() const {
        engine::PreferenceStore store;
        ASSERT_TRUE(store.Open((dir.Path() / "data").string()));
        store.SetString("LevelModel", R"({"CurStars":5,"Stars":5})");
        store.Close();
    }
};

// The host switches the entrance between visits: each time the view of the old entrance closes
// without sending the host back or showing an advertisement, the reported one opens alone, and the
// puzzle's stars are kept for its next visit.
TEST_F(EntrancePlayTest, ASwitchOfEntranceClosesTheOldViewAndOpensTheReportedOneAlone) {
    SeedStars();
    ASSERT_EQ(Play("wait 3\n" + Dump("puzzle.json") + SwitchTo("ScratchCard") + Dump("scratch.json") +
                   SwitchTo("Slot") + Dump("slot.json") + SwitchTo("Puzzle") + Dump("back.json")),
              0)
        << errors;
    struct Visit {
        const char* dump;
        const char* view;
    };
    const Visit visits[] = {{"puzzle.json", "ClickGamePlay"},
                            {"scratch.json", "PimScratchCardView"},
                            {"slot.json", "PimSlotView"},
                            {"back.json", "ClickGamePlay"}};
    for (size_t i = 0; i < std::size(visits); ++i) {
        SCOPED_TRACE(visits[i].dump);
        const engine::Json dump = ReadDump(visits[i].dump);
        EXPECT_EQ(EntranceViews(dump), std::vector<std::string>{visits[i].view});
        EXPECT_EQ(CountCalls(dump, "OnEnterFinish"), i + 1) << "the host hears of every entrance";
        EXPECT_EQ(Record(dump, "LevelModel")["CurStars"], 5);
    }
    const engine::Json back = ReadDump("back.json");
    EXPECT_EQ(Warnings(back), std::vector<std::string>{});
    EXPECT_EQ(CountCalls(back, "BackStep"), 0u);
    EXPECT_EQ(CountCalls(back, "ShowInterstitialAd"), 0u);
    EXPECT_EQ(CountCalls(back, "TraceElementClick"), 0u) << "nobody tapped a close button";
    const engine::Json* count =
        runner_test::TreeNode(back["tree"], VIEWS + "ClickGamePlay/Stars/StarBox/Bar/Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ((*count)["text"], "5/10");
}

// Every video the host shows pauses and resumes the module with the same entrance: the open views
// are left as they are, the puzzle in the middle of its level, a mini-game opened from it on top.
TEST_F(EntrancePlayTest, AResumeWithTheSameEntranceLeavesTheOpenViewsAsTheyWere) {
    struct Case {
        const char* what;
        std::string play;
        std::vector<std::string> open;
    };
    const Case cases[] = {
        {"the puzzle", "", {"ClickGamePlay"}},
        {"the slot opened from the puzzle",
         "tap " + VIEWS + "ClickGamePlay/Slot\nwait 3\n",
         {"ClickGamePlay", "PimSlotView"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir run;
        const auto before = run.Path() / "before.json";
        const auto after = run.Path() / "after.json";
        ASSERT_EQ(runner_test::RunScriptCapturing("wait 3\ntap-cell 0 7\nwait 3\n" + c.play + "dump " +
                                                      before.string() + "\npause\nresume\nwait 3\ndump " +
                                                      after.string() + "\n",
                                                  run.Path(), errors),
                  0)
            << errors;
        const engine::Json earlier = runner_test::ReadJsonFile(before);
        const engine::Json later = runner_test::ReadJsonFile(after);
        ASSERT_GT(earlier["board"]["score"].get<int>(), 0) << "the tap cleared a group";
        EXPECT_EQ(later["board"], earlier["board"]);
        EXPECT_EQ(EntranceViews(earlier), c.open);
        EXPECT_EQ(EntranceViews(later), c.open);
        EXPECT_EQ(CountCalls(later, "TracePageExposure"), CountCalls(earlier, "TracePageExposure"))
            << "no view was opened again";
        EXPECT_EQ(CountCalls(later, "OnEnterFinish"), 1u);
        EXPECT_EQ(CountCalls(later, "BackStep"), 0u);
    }
}

// The host switches away while the reels turn: the spin is paid and counted at once instead of
// waiting for the next start.
TEST_F(EntrancePlayTest, ASwitchWhileTheReelsTurnPaysAndCountsTheSpin) {
    ASSERT_EQ(Play("entrance Slot\nwait 3\ntap " + VIEWS + "PimSlotView/Content/Spin\nwait 2\n" +
                   Dump("spinning.json") + SwitchTo("Puzzle") + Dump("switched.json")),
              0)
        << errors;
    const engine::Json spinning = ReadDump("spinning.json");
    const engine::Json kept = Record(spinning, "pim_slot_data");
    ASSERT_TRUE(kept["pendingSpin"].is_object()) << kept;
    ASSERT_EQ(kept["pendingSpin"]["credited"], false);
    double cash = 0;
    double coins = 0;
    for (const auto& line : kept["pendingSpin"]["lines"])
        (line["type"] == "Cash" ? cash : coins) += line["amount"].get<double>();
    ASSERT_GT(cash + coins, 0) << "the first spin of seed 1 pays";

    const engine::Json switched = ReadDump("switched.json");
    EXPECT_EQ(EntranceViews(switched), std::vector<std::string>{"ClickGamePlay"});
    const engine::Json record = Record(switched, "pim_slot_data");
    EXPECT_TRUE(record["pendingSpin"].is_null()) << record;
    EXPECT_EQ(record["spinTimes"], 1);
    EXPECT_NEAR(switched["prefs"].value("local_cash", 0.0), cash, 1e-6);
    EXPECT_EQ(Record(switched, "pim_user_data")["coin"].get<double>(), coins);
    EXPECT_EQ(CountCalls(switched, "BackStep"), 0u);
}

// A mini-game opened from the puzzle's side buttons closes back to the puzzle, which plays on;
// opened as the host's entrance, its close asks the host to go back. Its analytics and its
// advertisement are the same either way.
TEST_F(EntrancePlayTest, AMiniGameClosesBackToThePuzzleItWasOpenedFromAndLeavesAsTheEntrance) {
    struct Case {
        const char* what;
        std::string opening;
        std::string close;
        const char* click;
        const char* advert;
        std::vector<std::string> left;
        size_t backSteps;
    };
    const std::string slotClose = VIEWS + "PimSlotView/Content/Top/Close";
    const std::string cardClose = VIEWS + "PimScratchCardView/Content/Top/Close";
    const Case cases[] = {
        {"slot from the puzzle",
         "wait 3\ntap " + VIEWS + "ClickGamePlay/Slot\nwait 3\n",
         slotClose,
         "TraceElementClick 老虎机 退出老虎机",
         "ShowInterstitialAd 老虎机弹窗",
         {"ClickGamePlay"},
         0},
        {"scratch card from the puzzle",
         "wait 3\ntap " + VIEWS + "ClickGamePlay/Scratch\nwait 3\n",
         cardClose,
         "TraceElementClick 刮刮卡 退出刮卡",
         "ShowInterstitialAd 刮刮卡弹窗",
         {"ClickGamePlay"},
         0},
        {"slot as the entrance",
         "entrance Slot\nwait 3\n",
         slotClose,
         "TraceElementClick 老虎机 退出老虎机",
         "ShowInterstitialAd 老虎机弹窗",
         {},
         1},
        {"scratch card as the entrance",
         "entrance ScratchCard\nwait 3\n",
         cardClose,
         "TraceElementClick 刮刮卡 退出刮卡",
         "ShowInterstitialAd 刮刮卡弹窗",
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir run;
        const auto dump = run.Path() / "closed.json";
        ASSERT_EQ(
            runner_test::RunScriptCapturing(
                c.opening + "tap " + c.close + "\nwait 2\ndump " + dump.string() + "\n", run.Path(), errors),
            0)
            << errors;
        const engine::Json closed = runner_test::ReadJsonFile(dump);
        EXPECT_EQ(EntranceViews(closed), c.left);
        EXPECT_EQ(CountCalls(closed, "BackStep"), c.backSteps);
        EXPECT_EQ(CountCalls(closed, c.click), 1u);
        EXPECT_EQ(CountCalls(closed, c.advert), 1u);
        if (!c.left.empty()) {
            EXPECT_EQ(LastPauseLine(closed), "游戏继续") << "the puzzle plays on";
        }
    }
}

// The gear in the puzzle's top bar opens the settings, where the music can be switched off.
TEST_F(EntrancePlayTest, TheGearInThePuzzlesTopBarOpensTheSettingsWhereTheMusicTurnsOff) {
    ASSERT_EQ(
        Play("wait 3\ntap " + VIEWS + "ClickGamePlay/Top/SettingGap/Setting\nwait 1\n" + Dump("open.json") +
             "tap " + VIEWS + "Setting/Panel/Music/Switch\nwait 1\n" + Dump("off.json")),
        0)
        << errors;
    const engine::Json open = ReadDump("open.json");
    EXPECT_EQ(EntranceViews(open), (std::vector<std::string>{"ClickGamePlay", "Setting"}));
    for (const char* hidden : {"Privacy", "Agreement", "Contact"}) {
        const engine::Json* button = runner_test::TreeNode(open["tree"], VIEWS + "Setting/Panel/" + hidden);
        ASSERT_NE(button, nullptr) << hidden;
        EXPECT_EQ((*button)["active"], false) << hidden << " leads nowhere yet";
    }
    EXPECT_EQ(ReadDump("off.json")["prefs"]["PIM_MUSIC_KEY"], 0);
}

}  // namespace
