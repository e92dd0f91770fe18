/*
 * Runs coroutine routines through simulated frames and checks on which frame each kind of wait
 * resumes and what brings a routine to an end. A test starts a routine on a host component,
 * advances time with Frames or Seconds, and then compares the journal or counters that the routine
 * wrote through references. A routine runs up to its first wait inside the call that starts it, so
 * the effects of that first step are visible before a frame has passed. Endings are covered too:
 * running out, being stopped, losing the component or object it belongs to, and throwing.
 */
#include "engine/core/MainLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public testing_support::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        host = SceneObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> journal;
};

Routine Chain(std::vector<std::string>& out, int n, double each) {
    for (int i = 0; i < n; ++i) {
        co_await WaitSeconds{each};
        out.push_back("tick@" + std::to_string(Time::FrameCount()));
    }
}

TEST_F(RoutineTest, ChainedWaitsResumeAtTheirOwnWakeTimes) {
    host->StartRoutine(Chain(journal, 3, 0.25));
    // 0.1 s frames: wake times 0.25, 0.5, 0.75 fall in frames 3, 5 and 8, not drifting a frame each.
    Frames(10, 0.1);
    // Each wait counts from the previous wake time, not from the frame that noticed it. Frame 3 is
    // at 0.3 s; a second wait counted from there would end at 0.55 s and show up in frame 6
    // instead of 5.
    EXPECT_EQ(journal, (std::vector<std::string>{"tick@3", "tick@5", "tick@8"}));
}

Routine Steps(std::vector<std::string>& out) {
    out.push_back("first@" + std::to_string(Time::FrameCount()));
    co_await NextFrame{};
    out.push_back("next@" + std::to_string(Time::FrameCount()));
    co_await EndOfFrame{};
    out.push_back("end@" + std::to_string(Time::FrameCount()));
    // Asked for during the end-of-frame phase itself, this wait must not be met by the same phase
    // again; it resumes at the end of the following frame.
    co_await EndOfFrame{};
    out.push_back("end@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenFrameAndEndOfFrameWaits) {
    // Moves the frame counter to 1, so the first entry can show that the routine started in the
    // current frame and not in the next.
    Frames(1);
    host->StartRoutine(Steps(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"first@1"}));
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@1", "next@2", "end@2", "end@3"}));
}

Routine Inner(std::vector<std::string>& out) {
    out.push_back("inner");
    co_await NextFrame{};
    out.push_back("inner-done");
}

Routine Outer(std::vector<std::string>& out) {
    // Inner takes its first step as soon as it is awaited, still inside the start call. When it
    // ends, Outer goes on in that same frame, without a frame lost on the hand-over.
    co_await Inner(out);
    out.push_back("outer-after@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, AwaitedSubRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    host->StartRoutine(Outer(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"inner"}));
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner", "inner-done", "outer-after@1"}));
}

// Counts before it waits, so the start gives 1 and each frame adds 1: after two frames the counter
// reads 3. The counter must stay valid until the routine has been ended from outside, as the loop
// has no exit.
Routine Forever(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

TEST_F(RoutineTest, StopsWhenRemovedOrWhenItsComponentIsDestroyed) {
    int removed = 0;
    int orphaned = 0;
    auto handle = host->StartRoutine(Forever(removed));
    auto* other = SceneObject::Create("Other")->AddComponent<Host>();
    other->StartRoutine(Forever(orphaned));
    Frames(2);
    EXPECT_EQ(removed, 3);
    host->StopRoutine(handle);
    EXPECT_FALSE(RoutineRunner::Instance().IsRunning(handle));
    // The routine belongs to the component, so destroying the object under it is enough; no handle
    // is needed to end it.
    SceneObject::Destroy(&other->Owner());
    Frames(3);
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(orphaned, 3) << "a routine does not run once its object is being destroyed";
    EXPECT_EQ(RoutineRunner::Instance().Count(), 0u);
}

// Counts like Forever, but resumes in the end-of-frame phase, which comes after the updates of the
// same frame.
Routine EveryEndOfFrame(int& counter) {
    for (;;) {
        ++counter;
        co_await EndOfFrame{};
    }
}

// Destroys an object in the middle of a frame, before the routine and end-of-frame phases.
class Destroyer : public Component {
public:
    SceneObject* target = nullptr;

protected:
    void Update() override {
        // Emptying target as it is read makes the request happen once; otherwise the next update
        // would pass on a pointer to an object already freed.
        if (target) SceneObject::Destroy(std::exchange(target, nullptr));
    }
};

TEST_F(RoutineTest, ARoutineStartedForAnotherObjectEndsFromTheMomentThatObjectIsDestroyed) {
    auto& runner = RoutineRunner::Instance();
    auto* view = SceneObject::Create("View");
    // The panel is a child of the view, so destroying the view must also end a routine that was
    // started for a component further down.
    auto* panel = SceneObject::Create("Panel", view)->AddComponent<Host>();
    int forView = 0;
    int forPanel = 0;
    int atEndOfFrame = 0;
    // The host runs the routine while the third argument names what it is for. The host outlives
    // the view here, so what ends these three routines is the loss of that second object.
    runner.Start(*host, Forever(forView), view);
    runner.Start(*host, Forever(forPanel), panel);
    runner.Start(*host, EveryEndOfFrame(atEndOfFrame), view);
    Frames(1);
    EXPECT_EQ(forView, 2);
    EXPECT_EQ(forPanel, 2);
    EXPECT_EQ(atEndOfFrame, 2);
    SceneObject::Create("Destroyer")->AddComponent<Destroyer>()->target = view;
    Frames(3);
    EXPECT_EQ(forView, 2) << "not resumed in the frame the view was destroyed in";
    EXPECT_EQ(forPanel, 2) << "a component ends with the object it sits on";
    EXPECT_EQ(atEndOfFrame, 2);
    EXPECT_EQ(runner.Count(), 0u);

    auto* closing = SceneObject::Create("Closing");
    SceneObject::Destroy(closing);
    int never = 0;
    // The refusal comes before the body runs: the handle tests false and the counter stays at 0,
    // although a routine normally takes its first step in this call.
    EXPECT_FALSE(runner.Start(*host, Forever(never), closing))
        << "nothing starts for an object being destroyed";
    EXPECT_EQ(never, 0);
}

Routine Throws() {
    // Waiting first makes the exception leave the body while a frame is resuming it, not inside
    // StartRoutine where the test itself would receive it.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    host->StartRoutine(Throws());
    Frames(2);
    ASSERT_EQ(Log().Texts(LogLevel::Error).size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // what follows the line break is left open.
    EXPECT_EQ(Log().Texts(LogLevel::Error)[0].rfind("boom\n", 0), 0u);
    EXPECT_EQ(RoutineRunner::Instance().Count(), 0u);
}

Routine AwaitLoad(std::vector<std::string>& out) {
    auto request = Resources::LoadAsync<int>([] { return 7; });
    // Noted before the wait to prove that the request was still pending when asked, so the routine
    // really had to wait.
    out.push_back("asked@" + std::to_string(Time::FrameCount()) + (request->IsDone() ? " done" : " pending"));
    co_await WaitFor(request);
    out.push_back("loaded " + std::to_string(request->Asset()) + "@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, WaitsForAnAsynchronousLoadThatCompletesOnALaterFrame) {
    Frames(1);
    host->StartRoutine(AwaitLoad(journal));
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"asked@1 pending", "loaded 7@2"}));
}

TEST_F(RoutineTest, ConditionIsCheckedOncePerFrameFromTheNextFrame) {
    int checks = 0;
    bool open = false;
    // The lambda captures nothing and takes its state as parameters. Parameters are kept in the
    // coroutine's own frame, whereas captures live in the lambda object, a temporary that is gone
    // by the time the routine resumes.
    host->StartRoutine([](int& n, bool& flag, std::vector<std::string>& out) -> Routine {
        co_await WaitUntil{[&n, &flag] {
            ++n;
            return flag;
        }};
        out.push_back("through");
    }(checks, open, journal));
    EXPECT_EQ(checks, 0);
    Frames(3);
    EXPECT_EQ(checks, 3);
    open = true;
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"through"}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealWaitsDoNot) {
    Time::SetTimeScale(0.5f);
    bool scaled = false;
    bool real = false;
    host->StartRoutine([](bool& done) -> Routine {
        co_await WaitSeconds{1};
        done = true;
    }(scaled));
    host->StartRoutine([](bool& done) -> Routine {
        co_await WaitRealSeconds{1};
        done = true;
    }(real));
    // At half speed 1.05 real seconds are 0.525 scaled ones, so just the real wait is over. A
    // further second brings the scaled total to 1.025, past the wait of 1.
    Seconds(1.05, 0.05);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    Seconds(1.0, 0.05);
    EXPECT_TRUE(scaled);
}

}  // namespace
