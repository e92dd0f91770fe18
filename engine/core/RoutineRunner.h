#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Component;

// Drives every step routine. Timed waits resume at their own wake time, so chained waits do
// not drift by a frame each; a routine ends when it returns, throws (logged), is stopped, or
// its component (or the object it runs for) is gone.
class RoutineRunner {
public:
    static RoutineRunner& Instance();

    // Runs the routine's first step now; returns an empty handle when nothing was started. A routine
    // started for another object also ends, never resumed again, once that object is destroyed.
    RoutineHandle Start(Component& owner, Routine routine, Ref<const Object> runsFor = {});
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;
    // Real seconds until the earliest routine wakes: 0 for one waiting on frames or a condition
    // (checked every frame), nothing when no routine waits.
    std::optional<double> SecondsUntilWake() const;

    // The loop's routine phase: resumes the routines whose seconds, frame or condition wait is over.
    void RunPhase();
    // The loop's end-of-frame point.
    void RunEndOfFrame();
    // Destroys every routine without resuming it.
    void Clear();

    // Called by the awaitables of the routine being resumed.
    void SetWait(RoutineWait wait);
    void PushChild(Routine::Handle child);

    struct Entry;

private:
    RoutineRunner() = default;
    void Advance(Entry& entry);
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries;
    Entry* current = nullptr;
    uint64_t nextId = 1;
    uint64_t endOfFramePass = 0;
    int passDepth = 0;
};

}  // namespace engine
