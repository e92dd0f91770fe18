/*
 * Runs a scheduler on simulated frames and checks when its interval timers, countdowns, frame
 * timers and routines call back. SetUp puts one scheduler in the scene, and the static Add calls
 * reach it through a shared instance. The tests compare the recorded clock, done flag and elapsed
 * time with values worked out by hand. With frames of 0.05 seconds a call may land up to one frame
 * after its nominal time, which sets the tolerances. The last test asks instead how long it is
 * until the next call.
 */
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "frame/timers/ScheduleManager.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using namespace engine;
using Pim::ScheduleManager;

namespace {

struct TickRecord {
    // Game time in seconds, except in the frame timer test, which stores the frame count here.
    double at;
    bool isDone;
    float elapsed;
};

class ScheduleManagerTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        SceneObject::Create("Schedule")->AddComponent<ScheduleManager>();
    }

    // The callback appends to the fixture's ticks, so timers sharing a recorder in one test add to
    // the same list.
    Pim::TickCallback Recorder() {
        return [this](bool isDone, float elapsed) { ticks.push_back({Time::GameTime(), isDone, elapsed}); };
    }

    std::vector<TickRecord> ticks;
};

TEST_F(ScheduleManagerTest, IntervalTimerTicksRepeatTimesAndLeavesOneFrameLater) {
    // Interval 1, no delay, three ticks, on the scaled clock.
    const int id = ScheduleManager::AddTimer(Recorder(), 1, 0, 3, false);
    EXPECT_EQ(id, 101);
    Seconds(3.0, 0.05);
    ASSERT_EQ(ticks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ticks[i].at, i + 1, 0.051) << i;
        EXPECT_EQ(ticks[i].isDone, i == 2) << i;
    }
    EXPECT_FLOAT_EQ(ticks[2].elapsed, 3);
    // The last tick does not remove the timer at once: its entry stays in the table until the next
    // frame.
    EXPECT_TRUE(ScheduleManager::timers.contains(id));
    Frames(1);
    EXPECT_FALSE(ScheduleManager::timers.contains(id));
    EXPECT_EQ(ScheduleManager::GetTimer(id), nullptr);
}

TEST_F(ScheduleManagerTest, CountdownTicksEveryIntervalThenOnceDone) {
    ScheduleManager::AddCountdown(Recorder(), 10, 1, 0, false);
    Seconds(12, 0.05);
    // Nine interval ticks at 1 to 9 seconds, then the end at 10. The tenth interval falls on the
    // end and gives one call, not two.
    ASSERT_EQ(ticks.size(), 10u);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(ticks[i].isDone) << i;
    EXPECT_TRUE(ticks[9].isDone);
    EXPECT_NEAR(ticks[9].at, 10, 0.051);
    EXPECT_FLOAT_EQ(ticks[9].elapsed, 10);
}

TEST_F(ScheduleManagerTest, PausingACountdownShiftsItsEndAndFreezesElapsedTime) {
    const int id = ScheduleManager::AddCountdown(Recorder(), 10, 1, 0, false);
    Seconds(2, 0.05);
    ScheduleManager::Pause(id);
    const float frozen = ScheduleManager::GetTimer(id)->GetElapsedTime();
    Seconds(5, 0.05);
    EXPECT_FLOAT_EQ(ScheduleManager::GetTimer(id)->GetElapsedTime(), frozen);
    const size_t ticksWhilePaused = ticks.size();
    ScheduleManager::Resume(id);
    // Two seconds ran before the pause and five during it, so this reaches 14.9 seconds. The end
    // has moved from 10 to 15, and the next 0.2 seconds carry the clock past it.
    Seconds(7.9, 0.05);
    EXPECT_FALSE(ticks.back().isDone) << "not yet: the pause added five seconds";
    Seconds(0.2, 0.05);
    EXPECT_EQ(ticksWhilePaused, 2u);
    ASSERT_FALSE(ticks.empty());
    EXPECT_TRUE(ticks.back().isDone);
    EXPECT_NEAR(ticks.back().at, 15, 0.11);
}

TEST_F(ScheduleManagerTest, StopBeforeTheFirstPassPreventsEveryTick) {
    // With interval 0 and repeat -1 this timer would tick in the very first pass, so one tick in
    // the list would show that Stop came too late.
    const int stopped = ScheduleManager::AddTimer(Recorder(), 0, 0, -1, false);
    ScheduleManager::Stop(stopped);
    EXPECT_EQ(ScheduleManager::GetTimer(stopped), nullptr);
    const int running = ScheduleManager::AddTimer(Recorder(), 0.5f, 0, -1, false);
    Seconds(1.2, 0.05);
    // An interval of 0.5 fits twice into 1.2 seconds, at 0.5 and 1.0. The stopped timer added
    // nothing.
    EXPECT_EQ(ticks.size(), 2u);
    ScheduleManager::Stop(running);
    Seconds(2, 0.05);
    EXPECT_EQ(ticks.size(), 2u) << "a stopped timer makes no further callback";
}

TEST_F(ScheduleManagerTest, FrameTimerTicksEveryFrameAfterItsDelay) {
    ScheduleManager::AddFrame(
        [this](bool isDone, float) {
            ticks.push_back({double(Time::FrameCount()), isDone, 0});
        },
        2, false);
    Frames(5);
    // With a delay of 2, five frames give ticks at frame counts 2, 3, 4 and 5: the delay's last
    // frame already ticks.
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks.front().at, 2);
    EXPECT_EQ(ticks.back().at, 5);
}

TEST_F(ScheduleManagerTest, ASecondSchedulerRemovesItselfAndNoSchedulerRefusesTimers) {
    auto* first = ScheduleManager::instance.Get();
    auto* other = SceneObject::Create("Other");
    // A Ref rather than a raw pointer, because the component is expected to be gone after the next
    // frame and the test still has to ask about it.
    Ref<ScheduleManager> second = other->AddComponent<ScheduleManager>();
    Frames(1);
    EXPECT_EQ(ScheduleManager::instance.Get(), first);
    EXPECT_FALSE(second) << "the second scheduler removed itself";
    EXPECT_EQ(other->GetComponent<ScheduleManager>(), nullptr);

    // Destroying the owner takes the scheduler with it, and the shared instance reads as empty
    // after the frame. From then on the Add calls refuse with -1, or with an empty optional for a
    // routine.
    SceneObject::Destroy(&first->Owner());
    Frames(1);
    EXPECT_FALSE(ScheduleManager::instance);
    EXPECT_EQ(ScheduleManager::AddTimer(Recorder(), 1), -1);
    EXPECT_EQ(ScheduleManager::AddFrame(Recorder()), -1);
    EXPECT_EQ(ScheduleManager::AddCountdown(Recorder(), 1, 1), -1);
    EXPECT_FALSE(ScheduleManager::AddRoutine([]() -> Routine { co_return; }()).has_value());
}

TEST_F(ScheduleManagerTest, RoutinesRunOnTheSchedulerAndCanBeRemoved) {
    int steps = 0;
    // The counter is passed as a parameter and not captured. The lambda object dies at the end of
    // this statement, while the coroutine frame keeps its parameters, so a capture would dangle at
    // the first resume.
    auto handle = ScheduleManager::AddRoutine([](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await WaitSeconds{1};
        }
    }(steps));
    ASSERT_TRUE(handle.has_value());
    Seconds(2.5, 0.05);
    // Steps at 0, 1 and 2 seconds: the first runs before any wait.
    EXPECT_EQ(steps, 3);
    ScheduleManager::RemoveRoutine(*handle);
    Seconds(2, 0.05);
    EXPECT_EQ(steps, 3);
}

// A part of a view, on whose behalf the view's code schedules.
class ViewPart : public Component {};

// Counts once before its first wait and then once a frame. The frame holds only a reference, so
// the counter must outlive the routine.
Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

TEST_F(ScheduleManagerTest, TimersAndRoutinesOfAnOwnerEndWithoutACallFromTheMomentItIsDestroyed) {
    auto* view = SceneObject::Create("View");
    auto* part = SceneObject::Create("Panel", view)->AddComponent<ViewPart>();
    int owned = 0;
    int unowned = 0;
    const auto countOwned = [&owned](bool, float) { ++owned; };
    // Owners may be a scene object or a component. The work is split between the view and a part
    // of its child panel, so that destroying the view has to end both.
    ScheduleManager::AddTimer(*view, countOwned, 0, 0, -1);
    ScheduleManager::AddFrame(*part, countOwned);
    ScheduleManager::AddCountdown(*part, countOwned, 100, 0);
    const auto routine = ScheduleManager::AddRoutine(*view, CountFrames(owned));
    ASSERT_TRUE(routine.has_value());
    ScheduleManager::AddFrame([&unowned](bool, float) { ++unowned; });
    Frames(2);
    const int before = owned;
    EXPECT_EQ(before, 3 + 3 * 2) << "the routine's first step, then all four once a frame";

    SceneObject::Destroy(view);
    // The destroy counts at once, for the child panel too: new work is refused in the same frame,
    // before the objects are removed.
    EXPECT_EQ(ScheduleManager::AddTimer(*part, countOwned, 1), -1);
    EXPECT_EQ(ScheduleManager::AddFrame(*view, countOwned), -1);
    EXPECT_EQ(ScheduleManager::AddCountdown(*view, countOwned, 1, 1), -1);
    EXPECT_FALSE(ScheduleManager::AddRoutine(*part, CountFrames(owned)).has_value());
    Frames(1);
    EXPECT_EQ(owned, before) << "nothing runs in the frame between the destroy and the removal";
    EXPECT_FALSE(RoutineRunner::Instance().IsRunning(*routine));
    Frames(2);
    EXPECT_EQ(owned, before);
    EXPECT_EQ(ScheduleManager::timers.size(), 1u) << "only the timer without an owner is left";
    // Two frames before the destroy and three after it: the timer without an owner never missed
    // one.
    EXPECT_EQ(unowned, 5);
}

struct DueCase {
    const char* label;
    std::function<void()> schedule;
    // Set after the timers are added and kept while the real seconds below run.
    float timeScale;
    // Real seconds run after scheduling, before asking.
    double after;
    // Real seconds until the next call, or empty when no call can come while things stay as they
    // are.
    std::optional<double> expected;
};

// Time left on the scaled clock is divided by the scale. At half speed, 0.5 real seconds use up
// 0.25 of an interval of 2, and the remaining 1.75 take 3.5 real seconds. At scale 0 such a timer
// can never come due, so it gives no answer, while a frame timer still gives 0.
TEST_F(ScheduleManagerTest, SecondsUntilNextDueIsTheRealTimeToTheEarliestCallThatCanHappen) {
    const auto tick = [](bool, float) {};
    const std::vector<DueCase> cases = {
        {"nothing scheduled", [] {}, 1, 0, std::nullopt},
        {"an interval timer: its interval", [&] { ScheduleManager::AddTimer(tick, 2); }, 1, 0, 2.0},
        {"a delay comes first", [&] { ScheduleManager::AddTimer(tick, 2, 0.5f); }, 1, 0, 2.5},
        {"time already passed", [&] { ScheduleManager::AddTimer(tick, 2); }, 1, 0.5, 1.5},
        {"the scaled clock at half speed", [&] { ScheduleManager::AddTimer(tick, 2); }, 0.5f, 0.5, 3.5},
        {"a real-time timer ignores the scale", [&] { ScheduleManager::AddTimer(tick, 2, 0, 0, true); }, 0.5f,
         0, 2.0},
        {"the scaled clock standing still", [&] { ScheduleManager::AddTimer(tick, 2); }, 0, 0, std::nullopt},
        {"an interval of zero is due now", [&] { ScheduleManager::AddTimer(tick, 0); }, 1, 0, 0.0},
        {"a countdown: its next tick", [&] { ScheduleManager::AddCountdown(tick, 10, 3); }, 1, 0, 3.0},
        {"a countdown shorter than its interval: its end", [&] { ScheduleManager::AddCountdown(tick, 1, 3); },
         1, 0, 1.0},
        {"a frame timer needs every frame", [&] { ScheduleManager::AddFrame(tick, 5); }, 1, 0, 0.0},
        {"even while time stands still", [&] { ScheduleManager::AddFrame(tick); }, 0, 0, 0.0},
        {"a paused timer does not count", [&] { ScheduleManager::Pause(ScheduleManager::AddTimer(tick, 1)); },
         1, 0, std::nullopt},
        {"a stopped timer does not count",
         [&] {
             const int id = ScheduleManager::AddTimer(tick, 1);
             // The frame lets a pass see the timer before it is stopped, unlike the earlier test
             // that stops before the first pass.
             Frames(1);
             ScheduleManager::Stop(id);
         },
         1, 0, std::nullopt},
        {"a timer of a destroyed owner does not count",
         [&] {
             auto* view = SceneObject::Create("View");
             ScheduleManager::AddTimer(*view, tick, 1);
             SceneObject::Destroy(view);
         },
         1, 0, std::nullopt},
        {"the earliest of several",
         [&] {
             ScheduleManager::AddTimer(tick, 5);
             // Paused, so its 0.1 must not win. The countdown's first tick at 1.5 comes before the
             // timer at 5.
             ScheduleManager::Pause(ScheduleManager::AddTimer(tick, 0.1f));
             ScheduleManager::AddCountdown(tick, 10, 1.5f);
         },
         1, 0, 1.5},
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.schedule();
        Time::SetTimeScale(c.timeScale);
        Seconds(c.after, 0.05);
        const std::optional<double> due = ScheduleManager::instance->SecondsUntilNextDue();
        // Must stop the test on a mismatch, since the comparison below reads both optionals once
        // due has a value.
        ASSERT_EQ(due.has_value(), c.expected.has_value()) << (due ? *due : -1);
        if (due) {
            EXPECT_NEAR(*due, *c.expected, 1e-6);
        }
        // Restores full speed and empties the scheduler, with a frame to finish removals, so that
        // no case inherits timers or scale from the one before.
        Time::SetTimeScale(1);
        ScheduleManager::StopAll();
        Frames(1);
    }
}

}  // namespace
