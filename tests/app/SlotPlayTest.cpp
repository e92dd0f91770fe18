#include "engine/core/Json.h"
#include "minigames/slot/PimSlotConfig.h"
#include "tests/app/ScriptRun.h"

#include <gtest/gtest.h>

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

}  // namespace
