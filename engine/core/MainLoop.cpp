/*
 * Advances the engine one frame at a time: Step moves the clocks in TimeState, then runs fixed
 * steps, scene updates, routines and hooks in a set order. Between frames, Deadlines gathers when
 * the routines and probed services next need a frame, and SecondsUntilCoalescedWork turns that
 * into one sleep length. Removing a hook only flags it; RunHooks erases it later. The mutex guards
 * just the wake handler, so the rest of the loop's state relies on its callers not to use it from
 * several threads at once.
 */
#include "engine/core/MainLoop.h"

#include "engine/core/Resources.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// At most this much scaled time is caught up in fixed steps in one frame; the rest is skipped,
// so one long frame cannot stall the loop in fixed steps.
constexpr double MAXIMUM_FIXED_CATCH_UP = 1.0 / 3.0;

}  // namespace

MainLoop& MainLoop::Instance() {
    static MainLoop loop;
    return loop;
}

void MainLoop::Step(double realSeconds) {
    auto& t = TimeState::Current();
    realSeconds = std::max(realSeconds, 0.0);
    ++t.frameCount;
    // Clocks add up whole nanoseconds, so long runs gather no floating-point drift. A frame of
    // 1/60 s counts as 16666667 ns, and at a time scale of 0.5 as 8333334 ns of game time.
    const auto realNs = static_cast<int64_t>(std::llround(realSeconds * 1e9));
    const auto scaledNs = static_cast<int64_t>(std::llround(static_cast<double>(realNs) * t.timeScale));
    t.unscaledNs += realNs;
    t.gameNs += scaledNs;
    t.realtime = t.unscaledTime = static_cast<double>(t.unscaledNs) / 1e9;
    t.gameTime = static_cast<double>(t.gameNs) / 1e9;
    t.unscaledDeltaTime = static_cast<float>(static_cast<double>(realNs) / 1e9);
    t.deltaTime = static_cast<float>(static_cast<double>(scaledNs) / 1e9);

    Resources::CompletePending();
    RunHooks(Phase::FrameStart);

    const auto stepNs = static_cast<int64_t>(std::llround(static_cast<double>(t.fixedDeltaTime) * 1e9));
    // With a step of 0.02 s this is ceil(16.67) = 17 steps.
    const int maxSteps = static_cast<int>(std::ceil(MAXIMUM_FIXED_CATCH_UP / t.fixedDeltaTime));
    int steps = 0;
    // What is left over, less than one step, stays as the gap between fixedNs and gameNs and
    // counts towards the next frame.
    while (t.fixedNs + stepNs <= t.gameNs) {
        if (++steps > maxSteps) {
            // Jumping to the game clock drops the backlog: a 1 s frame at 0.02 s runs 17 steps and
            // skips the other 0.66 s.
            t.fixedNs = t.gameNs;
            t.fixedTime = t.gameTime;
            break;
        }
        t.fixedNs += stepNs;
        t.fixedTime = static_cast<double>(t.fixedNs) / 1e9;
        t.inFixedStep = true;
        Scene::Current().RunFixedUpdate();
        RunHooks(Phase::FixedStep);
        t.inFixedStep = false;
    }

    Scene::Current().RunUpdate();
    RunHooks(Phase::Update);
    RoutineRunner::Instance().RunPhase();
    RunHooks(Phase::Tweens);
    Scene::Current().RunLateUpdate();
    RunHooks(Phase::LateUpdate);
    RoutineRunner::Instance().RunEndOfFrame();
    Scene::Current().FlushDestroyed();
    RunHooks(Phase::EndOfFrame);
    RunHooks(Phase::Draw);
}

void MainLoop::RunFrames(int n, double frameSeconds) {
    for (int i = 0; i < n; ++i) Step(frameSeconds);
}

void MainLoop::RunFor(double seconds, double frameSeconds) {
    // Step counts a negative length as 0, so the clock would stand still and the loop below would
    // not end.
    if (frameSeconds <= 0) return;
    // The nanosecond taken off absorbs rounding in the sum, which could otherwise cost an extra
    // frame.
    const double end = TimeState::Current().realtime + seconds - 1e-9;
    while (TimeState::Current().realtime < end) Step(frameSeconds);
}

MainLoop::HookId MainLoop::AddHook(Phase phase, std::function<void()> hook) {
    hooks.push_back(std::make_unique<Hook>(Hook{nextHookId, phase, std::move(hook)}));
    return HookId{nextHookId++};
}

void MainLoop::RemoveHook(HookId id) {
    for (auto& hook : hooks) {
        if (hook->id != id.id) continue;
        // Erasing here would shift the indices of a RunHooks in progress and could destroy the
        // function being run.
        hook->removed = true;
        hooksRemoved = true;
    }
}

void MainLoop::AddWorkProbe(WorkProbe probe) { workProbes.push_back(std::move(probe)); }

void MainLoop::AddDeadlineProbe(DeadlineProbe probe) { deadlineProbes.push_back(std::move(probe)); }

// Refills one shared buffer, so the returned reference shows new contents after the next call.
// Overdue entries are raised to 0.
const std::vector<MainLoop::Deadline>& MainLoop::Deadlines() const {
    deadlines.clear();
    if (const std::optional<double> wake = RoutineRunner::Instance().SecondsUntilWake())
        deadlines.push_back({*wake, 0});
    for (const auto& probe : workProbes)
        if (const std::optional<double> due = probe()) deadlines.push_back({*due, 0});
    for (const auto& probe : deadlineProbes) probe(deadlines);
    for (Deadline& due : deadlines) {
        due.seconds = std::max(0.0, due.seconds);
        due.tolerance = std::max(0.0, due.tolerance);
    }
    return deadlines;
}

std::optional<double> MainLoop::Earliest(const std::vector<Deadline>& deadlines) {
    std::optional<double> earliest;
    for (const Deadline& d : deadlines)
        if (!earliest || d.seconds < *earliest) earliest = d.seconds;
    return earliest;
}

std::optional<double> MainLoop::SecondsUntilWork() const { return Earliest(Deadlines()); }

std::optional<double> MainLoop::SecondsUntilCoalescedWork(double slack) const {
    const std::vector<Deadline>& due = Deadlines();
    if (due.empty()) return std::nullopt;
    double earliest = due.front().seconds;
    double latestAllowed = earliest + std::max(slack, due.front().tolerance);
    for (const Deadline& d : due) {
        earliest = std::min(earliest, d.seconds);
        latestAllowed = std::min(latestAllowed, d.seconds + std::max(slack, d.tolerance));
    }
    if (earliest <= 0) return 0.0;
    double wake = earliest;
    for (const Deadline& d : due)
        if (d.seconds <= latestAllowed) wake = std::max(wake, d.seconds);
    return wake;
}

void MainLoop::Wake() {
    std::function<void()> handler;
    {
        std::lock_guard lock(wakeMutex);
        handler = wakeHandler;
    }
    // Called on a copy outside the lock, so a handler may itself call SetWakeHandler without
    // deadlock.
    if (handler) handler();
}

void MainLoop::SetWakeHandler(std::function<void()> handler) {
    std::lock_guard lock(wakeMutex);
    wakeHandler = std::move(handler);
}

bool MainLoop::HasUnpacedWork() const { return Resources::HasPending() || Scene::Current().HasPendingWork(); }

void MainLoop::RunHooks(Phase phase) {
    // Hooks may add hooks; walk by index so additions run from the next frame on.
    const size_t count = hooks.size();
    ++hooksRunning;
    for (size_t i = 0; i < count; ++i) {
        Hook& hook = *hooks[i];
        if (hook.phase == phase && !hook.removed && hook.run) hook.run();
    }
    // A hook may run a nested frame; only the outermost call erases, since outer loops still hold
    // indices into the list.
    if (--hooksRunning == 0 && hooksRemoved) {
        std::erase_if(hooks, [](const auto& h) { return h->removed; });
        hooksRemoved = false;
    }
}

void MainLoop::Reset() {
    Scene::Current().Clear();
    RoutineRunner::Instance().Clear();
    Resources::DropPending();
    const float fixedStep = 0.02f;
    TimeState::Current() = TimeState{};
    // Must follow the assignment above, which would overwrite it.
    TimeState::Current().fixedDeltaTime = fixedStep;
    targetFrameRate = 60;
}

}  // namespace engine
