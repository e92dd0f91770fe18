/*
 * Checks the timer manager's two tables: delay timers, run by the fixed pass on the unscaled
 * clock, and delta timers, run by the update pass on the scaled clock. A driver component calls
 * both passes from the simulated loop, so running frames is what makes timers fire. The tests
 * cover when and how often calls come, pausing, refused arguments, throwing callbacks, deletion
 * and owners that go away. The last ones ask how long the loop may sleep, and check that repeating
 * timers come to share their wakeups.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "frame/timers/TimerManager.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace engine;
using Pim::TimerManager;

namespace {

// Drives both passes from the loop, as the host-callback receiver does in the module.
class TimerDriver : public Component {
protected:
    void FixedUpdate() override { TimerManager::Instance().DoFixUpdate(); }
    void Update() override { TimerManager::Instance().DoUpdate(); }
};

class TimerManagerTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Without the driver neither pass would run and no timer would fire.
        SceneObject::Create("Native")->AddComponent<TimerDriver>();
        TimerManager::Instance().Init();
    }

    // Keeps a reference to the list, so the timer must be deleted or finished before the list goes
    // out of scope.
    TimerManager::Callback Recorder(std::vector<double>& out) {
        return [&out] { out.push_back(Time::UnscaledTime()); };
    }

    static void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
        // Ends only this helper, not the calling test, but it keeps the loop below from reading
        // past the shorter list.
        ASSERT_EQ(actual.size(), expected.size());
        // One pass of 0.02 seconds plus rounding.
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.021) << "call " << i;
    }
};

struct FixedCase {
    float interval;
    // 0 means without end.
    int count;
    // Time to the first call. 0 means that the first call comes after one interval.
    float start;
    double run;
    std::vector<double> expected;
};

TEST_F(TimerManagerTest, CountAndStartSetWhenAndHowOftenAFixedTimerFires) {
    const std::vector<FixedCase> cases = {
        {1, 0, 0, 3.5, {1, 2, 3}},         // for ever, once a second
        {2, 1, 0, 5, {2}},                 // once, two seconds later
        {1, 3, 5, 10, {5, 6, 7}},          // first after start, then at interval
        {0, 3, 0, 1, {0.02, 0.04, 0.06}},  // interval 0: every pass
    };
    for (const auto& c : cases) {
        std::vector<double> calls;
        const double added = Time::UnscaledTime();
        const int id =
            TimerManager::Instance().CallActionDelay(Recorder(calls), c.interval, c.count, c.start);
        Seconds(c.run, 0.02);
        // The clock runs on from case to case, so call times are made relative to the moment the
        // timer was added.
        for (double& t : calls) t -= added;
        ExpectTimes(calls, c.expected);
        // A timer with a count leaves the table by itself after its last call, while an endless
        // one stays.
        EXPECT_EQ(TimerManager::Instance().ContainTimer(id), c.count == 0) << "interval " << c.interval;
        // An endless timer left behind would write into this round's list after it is destroyed.
        TimerManager::Instance().DeleteTimer(id);
    }
}

// Both tables draw on one counter, so an id names one timer whichever table holds it.
TEST_F(TimerManagerTest, IdsCountFromOneAcrossBothTables) {
    auto& timers = TimerManager::Instance();
    EXPECT_EQ(timers.CallActionDelay([] {}, 1), 1);
    EXPECT_EQ(timers.CallActionDelta([] {}, 1), 2);
    EXPECT_EQ(timers.CallActionDelay([] {}, 1), 3);
}

TEST_F(TimerManagerTest, APausedTimerWhoseTimeHasPassedFiresAtTheFirstPassAfterRecovery) {
    std::vector<double> calls;
    const int id = TimerManager::Instance().CallActionDelay(Recorder(calls), 1, 0, 0);
    TimerManager::Instance().PauseTimer(id);
    Seconds(3, 0.02);
    EXPECT_TRUE(calls.empty());
    TimerManager::Instance().RecoverTimer(id);
    Frames(1, 0.02);
    // Missed calls are not made up: three intervals passed during the pause, yet one call follows.
    // The next is due an interval after that call, at 4.02, not at the old beat of 4.
    ExpectTimes(calls, {3.02});
    Seconds(1, 0.02);
    ExpectTimes(calls, {3.02, 4.02});
}

TEST_F(TimerManagerTest, DeltaTimersFollowTheScaledClock) {
    std::vector<double> calls;
    Time::SetTimeScale(0.5f);
    // Records game time, since the shared recorder uses the unscaled clock. At half speed 3 real
    // seconds are 1.5 game seconds, enough for the call at 1. Two more reach 2.5 and add the call
    // at 2.
    TimerManager::Instance().CallActionDelta([&] { calls.push_back(Time::GameTime()); }, 1, 2, 0);
    Seconds(3, 0.02);
    ExpectTimes(calls, {1});
    Seconds(2, 0.02);
    ExpectTimes(calls, {1, 2});
}

TEST_F(TimerManagerTest, BadArgumentsAndUnknownIdsLogTheirLines) {
    auto& timers = TimerManager::Instance();
    // A refused timer returns 0, which is no valid id because ids start at 1.
    EXPECT_EQ(timers.CallActionDelay([] {}, -1, 1, 0), 0);
    EXPECT_EQ(timers.CallActionDelay([] {}, 1.5f, -2, 0), 0);
    EXPECT_EQ(timers.CallActionDelay([] {}, 1, 0, -0.25f), 0);
    EXPECT_EQ(timers.CallActionDelta([] {}, -1, 1, 0), 0);
    EXPECT_NE(timers.CallActionDelta([] {}, 1, 0, -3), 0)
        << "a negative start is accepted on the delta table";
    timers.PauseTimer(99);
    timers.RecoverTimer(98);
    timers.SetFixTimerStatus(97, true);
    // The delay table's line joins interval, count and start without separators, after a start of
    // 0 has been replaced by the interval: -1, 1, 0 gives -1, 1, -1 and so "-11-1". The delta
    // table's line uses commas and shows the start as it was passed. SetFixTimerStatus logs the
    // same words as PauseTimer for an unknown id.
    EXPECT_EQ(
        Log().Texts(LogLevel::Error),
        (std::vector<std::string>{"error add timer args:-11-1", "error add timer args:1.5-21.5",
                                  "error add timer args:10-0.25", "error add timer args:-1,1,0",
                                  "pause timer no id:99", "recover timer no id:98", "pause timer no id:97"}));
}

TEST_F(TimerManagerTest, AThrowingCallbackIsLoggedAndTheTimerGoesOn) {
    int calls = 0;
    TimerManager::Instance().CallActionDelay(
        [&] {
            ++calls;
            throw std::runtime_error("broken reward");
        },
        1, 0, 0);
    Seconds(2.5, 0.02);
    EXPECT_EQ(calls, 2);
    const auto errors = Log().Texts(LogLevel::Error);
    // One error for each of the two calls, so the throw neither ends the timer nor escapes the
    // pass.
    ASSERT_EQ(errors.size(), 2u);
    // A result of 0 from rfind with position 0 means that the text starts with this prefix.
    EXPECT_EQ(errors[0].rfind("broken reward\ntimer 1 added at ", 0), 0u) << errors[0];
    // The line names the source file that added the timer, which helps to find the callback that
    // threw.
    EXPECT_NE(errors[0].find("TimerManagerTest.cpp"), std::string::npos) << errors[0];
}

TEST_F(TimerManagerTest, CancelAllKeepsFixedTimersAndDeletionWithinAPassIsHonoured) {
    auto& timers = TimerManager::Instance();
    int secondCalls = 0;
    int second = 0;
    // The callback reads second by reference when it runs. The id is assigned only on the next
    // line, so a copy taken here would still be 0. Both timers come due in the same pass, the
    // first one ahead.
    const int first = timers.CallActionDelay([&] { timers.DeleteTimer(second); }, 1, 0, 0);
    second = timers.CallActionDelay([&] { ++secondCalls; }, 1, 0, 0);
    Seconds(1.5, 0.02);
    EXPECT_EQ(secondCalls, 0) << "deleted by an earlier callback of the same pass";

    const int kept = timers.CallActionDelta([] {}, 1);
    // The mark makes CancelAllTime spare this timer. The unmarked delta timer and the delay timer
    // are both removed, which leaves a count of 1.
    timers.SetFixTimerStatus(kept, true);
    timers.CallActionDelta([] {}, 1);
    timers.CancelAllTime();
    EXPECT_FALSE(timers.ContainTimer(first));
    EXPECT_TRUE(timers.ContainTimer(kept));
    EXPECT_EQ(timers.Count(), 1u);
}

TEST_F(TimerManagerTest, ATimerOfAnOwnerThatIsGoneEndsWithoutACall) {
    int calls = 0;
    auto* view = SceneObject::Create("View");
    // The last argument is the owner, here a scene object. The callback must not run once it is
    // destroyed, and the entry leaves the table.
    const int id = TimerManager::Instance().CallActionDelay([&] { ++calls; }, 1, 0, 0, view);
    SceneObject::Destroy(view);
    Seconds(2, 0.02);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(TimerManager::Instance().ContainTimer(id));
}

// A part of a view, on whose behalf the view's code sets timers.
class ViewPart : public Component {};

TEST_F(TimerManagerTest, TimersOfAnOwnerBeingDestroyedMakeNoCallInTheFrameBeforeItsRemoval) {
    auto& timers = TimerManager::Instance();
    auto* view = SceneObject::Create("View");
    auto* part = SceneObject::Create("Panel", view)->AddComponent<ViewPart>();
    int calls = 0;
    // Interval 0 fires in every pass, so one timer in each table gives two calls a frame and four
    // after two frames. Any call made in the frame after the destroy would raise that number.
    timers.CallActionDelay([&] { ++calls; }, 0, 0, 0, view);
    timers.CallActionDelta([&] { ++calls; }, 0, 0, 0, part);
    Frames(2, 0.02);
    EXPECT_EQ(calls, 4);
    SceneObject::Destroy(view);
    Frames(1, 0.02);
    EXPECT_EQ(calls, 4) << "both passes ran while the view waited for the end of the frame";
    EXPECT_EQ(timers.Count(), 0u);
}

struct DueCase {
    const char* label;
    std::function<void(TimerManager&)> schedule;
    // Applied after the timers are added. It slows or speeds up delta timers only.
    float timeScale;
    // Real seconds run after scheduling, before asking.
    double after;
    // Real seconds until the next call, or empty when none can come at this time scale.
    std::optional<double> expected;
};

// A delta timer's remaining time is divided by the scale: an interval of 2 takes 1 real second at
// double speed. At scale 0 it has no answer, unless its time has already come, as with a start of
// -3, which gives 0. Delay timers keep their real time at any scale.
TEST_F(TimerManagerTest, SecondsUntilNextDueIsTheRealTimeToTheEarliestCallThatCanHappen) {
    const auto call = [] {};
    const std::vector<DueCase> cases = {
        {"nothing scheduled", [](TimerManager&) {}, 1, 0, std::nullopt},
        {"a fixed timer: its interval", [&](TimerManager& t) { t.CallActionDelay(call, 2); }, 1, 0, 2.0},
        {"a fixed timer: its start", [&](TimerManager& t) { t.CallActionDelay(call, 1, 0, 3); }, 1, 0, 3.0},
        {"time already passed", [&](TimerManager& t) { t.CallActionDelay(call, 2); }, 1, 0.5, 1.5},
        {"fixed timers follow the unscaled clock", [&](TimerManager& t) { t.CallActionDelay(call, 2); }, 0.5f,
         0.5, 1.5},
        {"a delta timer at full speed", [&](TimerManager& t) { t.CallActionDelta(call, 2); }, 1, 0, 2.0},
        {"a delta timer at half speed", [&](TimerManager& t) { t.CallActionDelta(call, 2); }, 0.5f, 0.5, 3.5},
        {"a delta timer at double speed", [&](TimerManager& t) { t.CallActionDelta(call, 2); }, 2, 0, 1.0},
        {"a delta timer while time stands still", [&](TimerManager& t) { t.CallActionDelta(call, 2); }, 0, 0,
         std::nullopt},
        {"a delta timer already due, even while time stands still",
         [&](TimerManager& t) { t.CallActionDelta(call, 1, 0, -3); }, 0, 0, 0.0},
        {"an interval of zero is due now", [&](TimerManager& t) { t.CallActionDelta(call, 0); }, 1, 0, 0.0},
        {"a paused timer does not count", [&](TimerManager& t) { t.PauseTimer(t.CallActionDelay(call, 1)); },
         1, 0, std::nullopt},
        {"a timer of a destroyed owner does not count",
         [&](TimerManager& t) {
             auto* view = SceneObject::Create("View");
             t.CallActionDelta(call, 1, 0, 0, view);
             SceneObject::Destroy(view);
         },
         1, 0, std::nullopt},
        {"the earliest of both tables",
         [&](TimerManager& t) {
             t.CallActionDelay(call, 5);
             t.PauseTimer(t.CallActionDelay(call, 0.1f));
             // Three scaled seconds at double speed are 1.5 real ones, which beats the delay timer
             // at 5. The paused timer at 0.1 is left out.
             t.CallActionDelta(call, 3);
         },
         2, 0, 1.5},
        {"a fixed timer while delta time stands still",
         [&](TimerManager& t) {
             // Would be due first, but its clock stands still, so the delay timer at 4 gives the
             // answer.
             t.CallActionDelta(call, 1);
             t.CallActionDelay(call, 4);
         },
         0, 0, 4.0},
    };
    auto& timers = TimerManager::Instance();
    for (const DueCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.schedule(timers);
        Time::SetTimeScale(c.timeScale);
        Seconds(c.after, 0.02);
        const std::optional<double> due = timers.SecondsUntilNextDue();
        // Has to end the test on a mismatch, because the check below reads both values.
        ASSERT_EQ(due.has_value(), c.expected.has_value()) << (due ? *due : -1);
        if (due) {
            EXPECT_NEAR(*due, *c.expected, 1e-6);
        }
        Time::SetTimeScale(1);
        // No timer here is marked as fixed, so this empties both tables for the next case.
        timers.CancelAllTime();
        Frames(1, 0.02);
    }
}

}  // namespace

namespace {

// The windowed runner sleeps until the loop's coalesced wake and runs the frame at it. Repeating
// timers, whose later calls count from the call made, wait up to an interval to share a wakeup and
// then keep sharing it; a single call keeps its time within the runner's slack; none runs early.
TEST_F(TimerManagerTest, RepeatingTimersComeToShareEveryWakeupAndNoCallRunsEarly) {
    constexpr double SLACK = 0.1;
    struct Call {
        // Index into starts, and so into due and frames below.
        size_t timer;
        double at;
        // Calls with the same frame count were made in one wakeup.
        long long frame;
    };
    std::vector<Call> calls;
    const double added = Time::UnscaledTime();
    // Three repeating timers a second apart at most, then a single call.
    const float starts[] = {1.0f, 1.04f, 1.5f, 2.7f};
    for (size_t k = 0; k < 4; ++k) {
        TimerManager::Instance().CallActionDelay(
            [&calls, k] {
                // The index is captured by value because the loop variable is gone when the call
                // comes.
                calls.push_back({k, Time::UnscaledTime(), Time::FrameCount()});
            },
            1, k == 3 ? 1 : 0, starts[k]);
    }
    size_t wakeups = 0;
    while (Time::UnscaledTime() < added + 6) {
        const std::optional<double> wake = MainLoop::Instance().SecondsUntilCoalescedWork(SLACK);
        // There must be an answer to read, and it must be above 0 so that the clock moves and the
        // loop ends.
        ASSERT_TRUE(wake && *wake > 0);
        // Plays the runner: one frame as long as the sleep. The extra microsecond keeps rounding
        // from ending the frame just short of a due time.
        Frames(1, *wake + 1e-6);
        ++wakeups;
    }
    // Earliest time at which each timer's next call may come, moved on below after each call.
    std::vector<double> due = {added + 1.0, added + 1.04, added + 1.5, added + 2.7};
    std::vector<std::vector<long long>> frames(4);
    for (const Call& call : calls) {
        EXPECT_GE(call.at, due[call.timer] - 1e-9) << "timer " << call.timer << " ran early";
        EXPECT_LE(call.at, due[call.timer] + 1)
            << "timer " << call.timer << " ran more than an interval late";
        // The next call counts from the call made, not from the time it was due. This lets a timer
        // that waited for another keep the shared phase afterwards.
        due[call.timer] = call.at + 1;
        frames[call.timer].push_back(call.frame);
    }
    ASSERT_GE(frames[0].size(), 4u);
    // The lists are equal from their first entry: the timer due at 1.0 waited for the one due at
    // 1.5, yet may run no later than 2.0, an interval after its own time.
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_EQ(frames[0], frames[2]) << "the repeating timers share every wakeup";
    ASSERT_EQ(frames[3].size(), 1u);
    for (const Call& call : calls) {
        if (call.timer == 3) {
            EXPECT_NEAR(call.at, added + 2.7, 1e-3) << "the single call keeps its time";
        }
    }
    // The repeating timers, due before it, wait for it and keep that phase: one wakeup a second.
    EXPECT_EQ(wakeups, frames[0].size());
}

}  // namespace
