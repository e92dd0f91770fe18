#include "engine/core/Json.h"
#include "tests/app/ScriptRun.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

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

}  // namespace
