/*
 * Checks what the main loop reports about its next work. SecondsUntilWork gives the earliest
 * deadline in real seconds or nothing, HasUnpacedWork reports loads and components waiting to
 * start, and SecondsUntilCoalescedWork picks one wake for several close deadlines. The tests give
 * the shared MainLoop instance routines, loads or components, advance it with Frames or Seconds,
 * and read the answers. The last test supplies its deadlines through a probe that reads a static
 * list.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace engine;

namespace {

class Host : public Component {};

class MainLoopWorkTest : public testing_support::ModuleTest {
protected:
    static std::optional<double> Work() { return MainLoop::Instance().SecondsUntilWork(); }
};

Routine WaitThenEnd(double seconds) { co_await WaitSeconds{seconds}; }
Routine WaitRealThenEnd(double seconds) { co_await WaitRealSeconds{seconds}; }
Routine WaitAFrame() { co_await NextFrame{}; }

TEST_F(MainLoopWorkTest, NothingScheduledMeansNoWorkAndATimedWaitIsItsDeadline) {
    auto* host = SceneObject::Create("Host")->AddComponent<Host>();
    // Lets the new component start first; until then it would count as unpaced work and fail the
    // check below.
    Frames(1);
    EXPECT_EQ(Work(), std::nullopt);
    EXPECT_FALSE(MainLoop::Instance().HasUnpacedWork());

    const double started = Time::GameTime();
    host->StartRoutine(WaitThenEnd(3));
    ASSERT_TRUE(Work());
    EXPECT_NEAR(*Work(), 3, 1e-9);
    host->StartRoutine(WaitRealThenEnd(1.5));
    EXPECT_NEAR(*Work(), 1.5, 1e-9) << "the earliest wait counts";
    Seconds(1.6);
    // Computed from the clock and not written as 1.4, so the check holds wherever the advance
    // really ended.
    EXPECT_NEAR(*Work(), started + 3 - Time::GameTime(), 1e-9);
    Seconds(2);
    EXPECT_EQ(Work(), std::nullopt) << "both waits are over";
}

TEST_F(MainLoopWorkTest, ScaledWaitsAreMeasuredInRealSecondsAndAFrameWaitIsNow) {
    auto* host = SceneObject::Create("Host")->AddComponent<Host>();
    Frames(1);
    Time::SetTimeScale(0.5f);
    host->StartRoutine(WaitThenEnd(2));
    EXPECT_NEAR(*Work(), 4, 1e-9) << "two game seconds at half speed are four real ones";
    // The same two-second wait is still pending; at scale 0 its deadline is never reached, so it
    // must not be reported at all.
    Time::SetTimeScale(0);
    EXPECT_EQ(Work(), std::nullopt) << "frozen game time wakes nothing";
    Time::SetTimeScale(1);
    host->StartRoutine(WaitAFrame());
    // The timed wait is running again by now, but the frame wait at 0 comes first.
    EXPECT_EQ(Work(), 0.0);
}

TEST_F(MainLoopWorkTest, ALoadOrAComponentToStartIsWorkThatDoesNotWaitForTheDisplay) {
    Frames(1);
    // A load of something that does not exist is still work, and it is finished after one frame
    // like any other.
    auto request = Resources::LoadTextAsync("Missing/Thing");
    EXPECT_TRUE(MainLoop::Instance().HasUnpacedWork());
    Frames(1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(MainLoop::Instance().HasUnpacedWork());

    auto* object = SceneObject::Create("Fresh");
    object->AddComponent<Host>();
    EXPECT_TRUE(MainLoop::Instance().HasUnpacedWork()) << "its Start runs in the next frame";
    Frames(1);
    EXPECT_FALSE(MainLoop::Instance().HasUnpacedWork());
    // A component that cannot start (its object is inactive) keeps nothing waiting.
    auto* hidden = SceneObject::Create("Hidden");
    // The object is made inactive before the component is added, so at no point is there a
    // component ready to start.
    hidden->SetActive(false);
    hidden->AddComponent<Host>();
    EXPECT_FALSE(MainLoop::Instance().HasUnpacedWork());
}

}  // namespace

namespace {

// Deadlines a test sets; the probe reading them is added once, as a service adds its own.
std::vector<MainLoop::Deadline>& TestDeadlines() {
    static std::vector<MainLoop::Deadline> deadlines;
    // The initializer of a static local runs once, however often this function is called; a second
    // probe would report every deadline twice.
    static const bool probed = [] {
        MainLoop::Instance().AddDeadlineProbe([](std::vector<MainLoop::Deadline>& out) {
            // Appends, so deadlines already in out are kept.
            out.insert(out.end(), deadlines.begin(), deadlines.end());
        });
        return true;
    }();
    (void)probed;
    return deadlines;
}

TEST_F(MainLoopWorkTest, TheWakeCoversTheDeadlinesEachWithinItsToleranceAndNoneBeforeItsTime) {
    struct Case {
        const char* what;
        std::vector<MainLoop::Deadline> deadlines;
        std::optional<double> wake;
    };
    // The expected wakes follow one rule: each deadline may be put off by its tolerance or by the
    // slack of 0.1, and the wake is the latest deadline that oversteps none of these limits. For
    // {0.3, 0.5} and {0.9, 0} the limits are 0.8 and 1.0, so 0.9 is too late and the wake is 0.3.
    // A deadline of 0 is not put off, even with another at 0.05.
    const Case cases[] = {
        {"nothing scheduled", {}, std::nullopt},
        {"one deadline", {{0.5, 0}}, 0.5},
        {"the later of two within the slack", {{1.0, 0}, {1.05, 0}}, 1.05},
        {"a deadline beyond the slack waits for a wakeup of its own", {{1.3, 0}, {1.0, 0}, {1.08, 0}}, 1.08},
        {"the window reaches from the earliest, not from one to the next",
         {{2.0, 0}, {2.08, 0}, {2.16, 0}},
         2.08},
        {"a tolerant deadline waits for a later one", {{0.3, 1}, {0.9, 0}}, 0.9},
        {"but no longer than its tolerance", {{0.3, 0.5}, {0.9, 0}}, 0.3},
        {"a later deadline's own slack still bounds the wake", {{0.3, 1}, {0.9, 0}, {1.2, 0}}, 0.9},
        {"work for the next frame runs at the frame rate", {{0.05, 0}, {0.0, 0}}, 0.0},
    };
    for (const Case& c : cases) {
        TestDeadlines() = c.deadlines;
        EXPECT_EQ(MainLoop::Instance().SecondsUntilCoalescedWork(0.1), c.wake) << c.what;
        // With no deadlines, front() would be undefined. SecondsUntilWork ignores slack and
        // tolerance.
        if (!c.deadlines.empty()) {
            double earliest = c.deadlines.front().seconds;
            for (const auto& d : c.deadlines) earliest = std::min(earliest, d.seconds);
            EXPECT_EQ(MainLoop::Instance().SecondsUntilWork(), earliest) << c.what << ": the earliest";
        }
    }
    // The list is static, so entries left here would outlive this test.
    TestDeadlines().clear();
}

}  // namespace
