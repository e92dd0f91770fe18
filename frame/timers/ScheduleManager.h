#pragma once

#include "engine/core/Component.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "frame/timers/Timer.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Pim {

// The scheduler behaviour on the "Schedule" object: runs step routines and its own timers.
// A new timer joins at the scheduler's next pass, and timers added, stopped or finished by a
// callback never disturb the pass under way; a finished timer is removed one frame later.
// Timers and routines started for an owner end without a call from the moment the owner is
// destroyed; the forms without an owner are for the module's own services only.
class ScheduleManager : public engine::Component {
public:
    static engine::Ref<ScheduleManager> instance;
    static std::map<int, std::unique_ptr<Timer>> timers;
    static std::map<int, std::unique_ptr<Timer>> addWait;
    static std::map<int, Timer*> removeWait;

    // An interval timer; returns its id, or -1 when there is no scheduler.
    static int AddTimer(TickCallback onComplete, float interval, float delay = 0, int repeat = 0,
                        bool useRealTime = false);
    // A frame timer that ticks every frame from `delay` frames on, for ever.
    static int AddFrame(TickCallback onComplete, float delay = 0, bool useRealTime = false);
    // A countdown of `duration` seconds that ticks every `interval` on the way.
    static int AddCountdown(TickCallback onComplete, float duration, float interval, float delay = 0,
                            bool usesRealTime = false);
    // The same on behalf of an owner; -1 also when the owner is already destroyed.
    static int AddTimer(const engine::Object& owner, TickCallback onComplete, float interval, float delay = 0,
                        int repeat = 0, bool useRealTime = false);
    static int AddFrame(const engine::Object& owner, TickCallback onComplete, float delay = 0,
                        bool useRealTime = false);
    static int AddCountdown(const engine::Object& owner, TickCallback onComplete, float duration,
                            float interval, float delay = 0, bool usesRealTime = false);

    static Timer* GetTimer(int id);
    static void Stop(int id);
    static void StopAll();
    static void Pause(int id);
    static void Resume(int id);
    static void PuaseAll();
    static void ResumeAll();
    static void ResetStart(int id);

    // Runs a step routine on the scheduler; an empty handle when there is no scheduler.
    static std::optional<engine::RoutineHandle> AddRoutine(engine::Routine routine);
    // The same on behalf of an owner; an empty handle, and the routine never runs, when the owner
    // is already destroyed.
    static std::optional<engine::RoutineHandle> AddRoutine(const engine::Object& owner,
                                                           engine::Routine routine);
    static void RemoveRoutine(engine::RoutineHandle handle);

    // Real seconds until one of this scheduler's timers can next call back: 0 when one is due or
    // counts frames, nothing when none can (none scheduled, all paused, or this scheduler not running).
    std::optional<double> SecondsUntilNextDue() const;
    // The same for every timer that can call back, each in its own entry.
    void AppendDeadlines(std::vector<engine::MainLoop::Deadline>& deadlines) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static int Add(engine::Ref<const engine::Object> owner, TimerType type, TickCallback callback,
                   float duration, float interval, float delay, int repeat, bool realTime);
};

}  // namespace Pim
