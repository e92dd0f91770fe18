#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

// The one loop order of every frame. The runner drives it from a real clock, tests from a
// virtual one; either way Step is handed the frame's length and nothing reads the system clock.
//   FrameStart -> fixed steps due -> Update -> routines -> Tweens -> LateUpdate -> end of frame -> Draw
class MainLoop {
public:
    enum class Phase { FrameStart, FixedStep, Update, Tweens, LateUpdate, EndOfFrame, Draw };
    struct HookId {
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    static MainLoop& Instance();

    // Runs one frame that lasted realSeconds of real time.
    void Step(double realSeconds);
    // Runs n frames of frameSeconds each.
    void RunFrames(int n, double frameSeconds = 1.0 / 60.0);
    // Runs frames of frameSeconds until at least seconds of real time have passed.
    void RunFor(double seconds, double frameSeconds = 1.0 / 60.0);

    // Adds a service's hook to a phase; hooks of one phase run in the order they were added.
    HookId AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // A service's answer to "when do you next have work?": seconds of real time from now, 0 for
    // the next frame (a running tween, say), or nothing when it has nothing scheduled.
    using WorkProbe = std::function<std::optional<double>()>;
    void AddWorkProbe(WorkProbe probe);
    // One deadline of a service, in seconds as a probe answers, and how much later it may be met
    // to share a wakeup with others beyond the runner's own slack (a repeating timer whose later
    // calls count from the one made, say).
    struct Deadline {
        double seconds = 0;
        double tolerance = 0;
    };
    // The soonest of the deadlines; nothing when there are none.
    static std::optional<double> Earliest(const std::vector<Deadline>& deadlines);
    // A service with a table of deadlines (timers, say) reports every one of them, so that the
    // loop can wake once for several that fall close together.
    using DeadlineProbe = std::function<void(std::vector<Deadline>& deadlines)>;
    void AddDeadlineProbe(DeadlineProbe probe);
    // The earliest work of the routines and the probed services, as a probe answers.
    std::optional<double> SecondsUntilWork() const;
    // When the runner should wake for that work: the latest deadline that keeps every deadline
    // within its tolerance, or `slack` where that is more, so that work due close together runs in
    // one frame and none of it before its time. 0 when something waits for the next frame; nothing
    // when nothing is scheduled.
    std::optional<double> SecondsUntilCoalescedWork(double slack) const;
    // Whether the next frame has work that should not wait for the display: an asynchronous load
    // that completes at its start, or a new component to start. That frame runs as soon as the
    // previous one is done.
    bool HasUnpacedWork() const;

    // Interrupts the runner's sleep so that the next frame runs soon; safe from any thread.
    void Wake();
    // How the runner is woken (posting an event to its window, say); set before other threads run.
    void SetWakeHandler(std::function<void()> handler);

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

    // Back to frame 0 at time 0, with the scene, routines and pending loads emptied; hooks stay.
    void Reset();

private:
    MainLoop() = default;
    void RunHooks(Phase phase);
    // Every deadline known now: the routines' earliest, each work probe's, each deadline probe's.
    const std::vector<Deadline>& Deadlines() const;

    struct Hook {
        uint64_t id;
        Phase phase;
        std::function<void()> run;
        bool removed = false;
    };
    // Each hook stays where it is while it runs, whatever hooks are added or removed meanwhile.
    std::vector<std::unique_ptr<Hook>> hooks;
    bool hooksRemoved = false;
    int hooksRunning = 0;
    std::vector<WorkProbe> workProbes;
    std::vector<DeadlineProbe> deadlineProbes;
    mutable std::vector<Deadline> deadlines;
    std::mutex wakeMutex;
    std::function<void()> wakeHandler;
    uint64_t nextHookId = 1;
    int targetFrameRate = 60;
};

}  // namespace engine
