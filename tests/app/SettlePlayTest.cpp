/*
 * Checks that a settlement pays exactly once, by playing scripts through the real runner and
 * reading the dumps they write. Each Play is a fresh runner over the same temporary data folder,
 * so what one run stored is there for the next, and ending a run early plays the part of a kill.
 * The tests then count the host calls in the dumps and look at the board's level.
 */
#include "engine/core/Json.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

class SettlePlayTest : public testing_support::ModuleTest {
protected:
    int Play(const std::string& script) {
        return runner_test::RunScriptCapturing(script, dir.Path(), errors);
    }
    engine::Json ReadDump(const std::string& name) const {
        return runner_test::ReadJsonFile(dir.Path() / name);
    }
    // Adds 1 for each host entry whose name equals call, whatever its arguments.
    static int CallsOf(const engine::Json& dump, const std::string& call) {
        int count = 0;
        for (const auto& entry : dump["host"]) count += entry["call"] == call;
        return count;
    }

    testing_support::TempDir dir;
    std::string errors;
};

TEST_F(SettlePlayTest, TheDoubledClaimIsCreditedWhenTheHostReportsTheVideoLateAndOnlyThen) {
    const std::string during = (dir.Path() / "during.json").string();
    const std::string after = (dir.Path() / "after.json").string();
    const std::string again = (dir.Path() / "again.json").string();
    // With ads hold the host does not answer the video by itself, so the two VideoComplete lines
    // are the only reports. All three dumps come from one run and their counts add up: 1 in the
    // last means the second report added none.
    ASSERT_EQ(Play("wait 2\nads hold\nopen Settle\nwait 1\n"
                   "tap GameRoot/GUI/UIRoot/ViewLayer/Settle/Panel/Video\nwait 3\ndump " +
                   during + "\nhost VideoComplete\nwait 2\ndump " + after +
                   "\nhost VideoComplete\nwait 2\ndump " + again + "\n"),
              0)
        << errors;
    const engine::Json waiting = ReadDump("during.json");
    EXPECT_EQ(CallsOf(waiting, "ShowRewardVideoAd"), 1);
    EXPECT_EQ(CallsOf(waiting, "AddCash"), 0) << "nothing before the video is watched";
    EXPECT_EQ(waiting["board"]["level"], 2) << "the settlement closed and the next level started meanwhile";
    EXPECT_EQ(CallsOf(ReadDump("after.json"), "AddCash"), 1);
    EXPECT_EQ(CallsOf(ReadDump("again.json"), "AddCash"), 1) << "a second report credits nothing more";
}

// The app killed while a settlement waits for its claim, or while the claimed cash is flying:
// the next start shows the same settlement again, it pays once, and the level advances once.
struct KillCase {
    const char* name;
    // Script lines, each ended by a newline, because quit is appended straight after them.
    const char* beforeKill;
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class SettleKillTest : public SettlePlayTest, public testing::WithParamInterface<KillCase> {};

TEST_P(SettleKillTest, TheNextStartShowsTheUnpaidSettlementAgainAndItPaysOnce) {
    const std::string settle = "GameRoot/GUI/UIRoot/ViewLayer/Settle";
    ASSERT_EQ(Play(std::string("wait 2\nopen Settle\n") + GetParam().beforeKill + "quit\n"), 0) << errors;
    // No open Settle here: a settlement seen in this run can only come from the stored data. Video
    // is tapped in both cases, also where Plain was claimed before the kill.
    ASSERT_EQ(Play("wait 3\ndump " + (dir.Path() / "shown.json").string() + "\ntap " + settle +
                   "/Panel/Video\nwait 3\ndump " + (dir.Path() / "paid.json").string() + "\n"),
              0)
        << errors;
    ASSERT_EQ(Play("wait 3\ndump " + (dir.Path() / "again.json").string() + "\n"), 0) << errors;

    const engine::Json shown = ReadDump("shown.json");
    // Points into shown, which must outlive it.
    const engine::Json* view = runner_test::TreeNode(shown["tree"], settle);
    ASSERT_NE(view, nullptr) << "the settlement is shown again";
    EXPECT_EQ((*view)["active"], true);
    EXPECT_EQ(CallsOf(shown, "AddCash"), 0);
    const engine::Json paid = ReadDump("paid.json");
    EXPECT_EQ(CallsOf(paid, "AddCash"), 1);
    EXPECT_EQ(paid["board"]["level"], 2) << "the level advanced once";
    const engine::Json again = ReadDump("again.json");
    EXPECT_EQ(runner_test::TreeNode(again["tree"], settle), nullptr) << "nothing is left to settle";
    // The dump holds the host calls of its own run, so 0 means that the third start did not pay
    // again.
    EXPECT_EQ(CallsOf(again, "AddCash"), 0);
    EXPECT_EQ(again["board"]["level"], 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, SettleKillTest,
    testing::Values(KillCase{"BeforeTheClaim", "wait 1\n"},
                    KillCase{"WhileThePlainRewardFlies",
                             "wait 2.5\ntap GameRoot/GUI/UIRoot/ViewLayer/Settle/Panel/Plain\n"
                             "wait 0.3\n"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
