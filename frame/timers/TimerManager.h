#pragma once

#include "engine/core/CallSite.h"
#include "engine/core/MainLoop.h"
#include "frame/timers/Tick.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace Pim {

// Plain callbacks after a delay, repeated a number of times or for ever. Two independent tables:
// fixed timers, checked every fixed step against the unscaled clock, and delta timers, checked
// every frame against the scaled clock. A timer fires at most once a pass; later calls come
// `interval` after the pass that made the previous one, so lateness accumulates. A timer with an
// owner ends without a call from the moment the owner is destroyed.
class TimerManager {
public:
    using Callback = std::function<void()>;
    using Owner = engine::Ref<const engine::Object>;

    static TimerManager& Instance();

    // A fixed timer: first call `start` seconds from now (`interval` when start is 0), then every
    // `interval`; `count` calls (0: for ever). Returns its id, or 0 on negative arguments.
    int CallActionDelay(Callback func, float interval, int count = 0, float start = 0, Owner owner = {},
                        engine::CallSite at = engine::CallSite::Here());
    // The same on the per-frame table and the scaled clock.
    int CallActionDelta(Callback func, float interval, int count = 0, float start = 0, Owner owner = {},
                        engine::CallSite at = engine::CallSite::Here());

    void DeleteTimer(int tid);
    bool ContainTimer(int tid) const;
    void PauseTimer(int tid);
    void RecoverTimer(int tid);
    void PauseAllTimer();
    void RecoverAllTimer();
    void SetFixTimerStatus(int tid, bool value);
    // Deletes every timer of both tables that is not fixed by SetFixTimerStatus.
    void CancelAllTime();

    // The frame pass, called every frame.
    void DoUpdate();
    // The fixed pass, called every fixed step.
    void DoFixUpdate();
    // Records both clocks now.
    void UpdateTimeStamp();
    bool Init();

    size_t Count() const { return tickDict.size() + deltaTickDic.size(); }
    // Real seconds until a timer can next be called: 0 when one is due, nothing when none can be
    // (none scheduled, all paused, or only delta timers while time stands still).
    std::optional<double> SecondsUntilNextDue() const;
    // The same for every timer that can be called, each in its own entry; a repeating timer may
    // be met up to one interval late, a second at most, before its last call.
    void AppendDeadlines(std::vector<engine::MainLoop::Deadline>& deadlines) const;

private:
    TimerManager();
    Tick* Find(int tid);
    void Pass(std::map<int, Tick>& table, std::mutex& lock, double clock, std::vector<int>& runIds,
              std::vector<int>& deleteIds);

    std::map<int, Tick> tickDict;
    static std::mutex locker;
    std::map<int, Tick> deltaTickDic;
    static std::mutex deltaTickDicLocker;
    double deltaTime = 0;
    double unscaledTime = 0;
    int timerid = 0;
    std::vector<int> fixRunIds;
    std::vector<int> fixDeleteIds;
    std::vector<int> deltaRunIds;
    std::vector<int> deltaDeleteIds;
};

}  // namespace Pim
