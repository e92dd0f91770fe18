/*
 * Checks that the log history and the host-call recorder lose nothing. Each test feeds one of them
 * a known sequence, the special cases first and thousands of plain entries after, then compares
 * the JSON that comes back by position.
 */
#include "app/LogHistory.h"
#include "engine/core/Log.h"
#include "host/HostCallRecorder.h"
#include "host/PlatformEditor.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace {

class HistoryTest : public testing_support::ModuleTest {};

// The dump promises every line: thousands of them, empty and long ones, every level, in order.
TEST_F(HistoryTest, TheLogHistoryKeepsEveryLineInOrder) {
    // Created before the first line is logged, since it has to collect the lines as they come.
    app::LogHistory history;
    const std::string longText(5000, 'x');
    engine::Log::Info("关卡开始");
    engine::Log::Warning("");
    engine::Log::Error(longText);
    for (int i = 0; i < 10000; ++i) engine::Log::Info("line " + std::to_string(i));
    const engine::Json dump = history.ToJson();
    // Three special lines and 10000 numbered ones, so line i is found at index i + 3.
    ASSERT_EQ(dump.size(), 10003u);
    EXPECT_EQ(dump[0], (engine::Json{{"level", "info"}, {"text", "关卡开始"}}));
    EXPECT_EQ(dump[1], (engine::Json{{"level", "warning"}, {"text", ""}}));
    EXPECT_EQ(dump[2], (engine::Json{{"level", "error"}, {"text", longText}}));
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(dump[static_cast<size_t>(i) + 3]["text"], "line " + std::to_string(i)) << i;
}

// Each kind of argument comes back as the JSON it was before it was stored compactly.
TEST_F(HistoryTest, TheHostCallRecordKeepsEveryCallWithItsArguments) {
    Pim::HostCallRecorder recorder(std::make_unique<Pim::PlatformEditor>());
    recorder.TraceElementClick("消星星", "点击消除星星");
    recorder.AddCash(0.05f);
    recorder.AddCash(std::numeric_limits<float>::infinity());
    recorder.ReportEvent("level", {{"LevelStart_number", 3}});
    recorder.OnEnterFinish(true);
    recorder.RecordTimes(1);
    recorder.BackStep();
    for (int i = 0; i < 5000; ++i) recorder.GetText("key" + std::to_string(i));
    const engine::Json calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 5007u);
    EXPECT_EQ(engine::DumpJson(calls[0]), R"({"call":"TraceElementClick","args":["消星星","点击消除星星"]})");
    // Widened to double, 0.05f would print as 0.05000000074505806; the record must give the short
    // form.
    EXPECT_EQ(engine::DumpJson(calls[1]), R"({"call":"AddCash","args":[0.05]})");
    // JSON has no infinity, so the argument reads as null but still keeps its place in the list.
    EXPECT_EQ(engine::DumpJson(calls[2]), R"({"call":"AddCash","args":[null]})");
    EXPECT_EQ(engine::DumpJson(calls[3]),
              R"({"call":"ReportEvent","args":["level",{"LevelStart_number":3}]})");
    EXPECT_EQ(engine::DumpJson(calls[4]), R"({"call":"OnEnterFinish","args":[true]})");
    EXPECT_EQ(engine::DumpJson(calls[5]), R"({"call":"RecordTimes","args":[1]})");
    EXPECT_EQ(engine::DumpJson(calls[6]), R"({"call":"BackStep","args":[]})");
    // Seven calls precede the 5000 lookups, which puts the last one, key4999, at index 5006.
    EXPECT_EQ(calls[5006]["args"][0], "key4999");
}

}  // namespace
