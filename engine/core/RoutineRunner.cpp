/*
 * Runs each started routine as a stack of nested coroutine frames kept in one Entry. Start resumes
 * a routine at once; an awaitable inside it reports back through SetWait or PushChild, which write
 * into the entry that Advance has made current. RunPhase and RunEndOfFrame later judge from that
 * recorded wait whether the entry is due, and call Advance again. Finish only marks an entry as
 * ended; Compact takes it off the list once no pass is walking it.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

struct RoutineRunner::Entry {
    uint64_t id = 0;
    Ref<Component> owner;
    // Compared as a bare address by StopAll, so it needs no live component behind it.
    const Component* ownerIdentity = nullptr;
    Ref<const Object> runsFor;
    // Outermost routine first; the back is the innermost sub-routine, the one that gets resumed.
    // The entry owns these frames.
    std::vector<Routine::Handle> stack;
    RoutineWait::Kind kind = RoutineWait::Kind::None;
    // On the game clock for Seconds and on the unscaled clock for RealSeconds; other kinds leave
    // the old value in place.
    double wakeTime = 0;
    long long suspendFrame = 0;
    uint64_t suspendPass = 0;
    std::function<bool()> until;
    // The instant the running step logically resumed at: a timed wait's own wake time.
    double timeBase = 0;
    double realBase = 0;
    bool finished = false;
    // Set instead of finishing at once while a step executes, since a coroutine must not be
    // destroyed while it runs.
    bool stopRequested = false;
    bool running = false;
    bool pushedChild = false;
};

namespace {

std::string Describe(const Component* owner) {
    if (!owner) return "routine of a destroyed component";
    return "routine of " + std::string(typeid(*owner).name()) + " on \"" + owner->Owner().Name() + "\"";
}

}  // namespace

RoutineRunner& RoutineRunner::Instance() {
    // Never destroyed: components freed during exit still stop their routines here.
    static auto* runner = new RoutineRunner();
    return *runner;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far would leak once its handle is overwritten.
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// Release empties the awaited Routine, so its destructor does not destroy the frame that the
// entry's stack now owns. The caller's handle is not needed, as the caller already sits just below
// on that stack.
void Routine::await_suspend(std::coroutine_handle<>) { RoutineRunner::Instance().PushChild(Release()); }
void WaitSeconds::await_suspend(std::coroutine_handle<>) const {
    RoutineRunner::Instance().SetWait({RoutineWait::Kind::Seconds, seconds, {}});
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<>) const {
    RoutineRunner::Instance().SetWait({RoutineWait::Kind::RealSeconds, seconds, {}});
}
void NextFrame::await_suspend(std::coroutine_handle<>) const {
    RoutineRunner::Instance().SetWait({RoutineWait::Kind::NextFrame, 0, {}});
}
void EndOfFrame::await_suspend(std::coroutine_handle<>) const {
    RoutineRunner::Instance().SetWait({RoutineWait::Kind::EndOfFrame, 0, {}});
}
void WaitUntil::await_suspend(std::coroutine_handle<>) const {
    RoutineRunner::Instance().SetWait({RoutineWait::Kind::Until, 0, condition});
}

// The handle is also empty when the routine ended within its first step. The entry is listed
// before Advance so that Stop and StopAll can find it during that step. The list holds pointers,
// so the entry stays put when the step starts more routines and the list grows.
RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, Ref<const Object> runsFor) {
    if (!routine.Valid() || runsFor.Ended()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = Ref<Component>(&owner);
    entry->ownerIdentity = &owner;
    entry->runsFor = std::move(runsFor);
    entry->stack.push_back(routine.Release());
    entry->timeBase = Time::GameTime();
    entry->realBase = Time::UnscaledTime();
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    const RoutineHandle handle{ref.id};
    Advance(ref);
    return ref.finished ? RoutineHandle{} : handle;
}

void RoutineRunner::SetWait(RoutineWait wait) {
    if (!current) {
        Log::Error("A routine waited outside the routine runner; the wait is ignored");
        return;
    }
    Entry& e = *current;
    e.kind = wait.kind;
    e.until = std::move(wait.until);
    e.suspendFrame = Time::FrameCount();
    e.suspendPass = endOfFramePass;
    // Counted from the instant the step was due, not from the clock now: due at 10.5 but resumed
    // at 10.52, a wait of 0.5 ends at 11.0 rather than 11.02.
    if (wait.kind == RoutineWait::Kind::Seconds) e.wakeTime = e.timeBase + wait.seconds;
    if (wait.kind == RoutineWait::Kind::RealSeconds) e.wakeTime = e.realBase + wait.seconds;
}

void RoutineRunner::PushChild(Routine::Handle child) {
    if (!current) {
        child.destroy();
        Log::Error("A routine awaited a sub-routine outside the routine runner; it is dropped");
        return;
    }
    current->stack.push_back(child);
    current->pushedChild = true;
}

void RoutineRunner::Advance(Entry& entry) {
    // A step may start another routine, which nests a second Advance. The outer entry is put back
    // afterwards so that its own waits still reach it.
    Entry* previous = current;
    current = &entry;
    entry.running = true;
    while (!entry.stack.empty()) {
        Routine::Handle top = entry.stack.back();
        // Cleared before each resume, so that a suspension that records nothing can be told from a
        // real wait.
        entry.kind = RoutineWait::Kind::None;
        entry.pushedChild = false;
        top.resume();
        // A coroutine that threw is also done, so this is checked first. The error ends the whole
        // stack and is not rethrown into the awaiting caller.
        if (top.promise().exception) {
            try {
                std::rethrow_exception(top.promise().exception);
            } catch (const std::exception& e) {
                Log::Error(std::string(e.what()) + "\n" + Describe(entry.owner.Get()));
            } catch (...) {
                Log::Error("unknown exception\n" + Describe(entry.owner.Get()));
            }
            entry.stopRequested = true;
        }
        if (entry.stopRequested) break;
        if (top.done()) {
            top.destroy();
            entry.stack.pop_back();
            continue;  // the caller of a finished sub-routine goes on at once
        }
        // The child is now on top of the stack and runs its first step within this same wake-up.
        if (entry.pushedChild) continue;
        if (entry.kind == RoutineWait::Kind::None) {
            Log::Error("A routine suspended on an unknown wait; it is stopped\n" +
                       Describe(entry.owner.Get()));
            entry.stopRequested = true;
            break;
        }
        break;
    }
    entry.running = false;
    current = previous;
    if (entry.stack.empty() || entry.stopRequested) Finish(entry);
}

// Frees frames from the innermost outwards, so a sub-routine's locals go before those of the
// caller they may refer to. The entry itself stays listed, because a pass may be iterating over
// it.
void RoutineRunner::Finish(Entry& entry) {
    while (!entry.stack.empty()) {
        entry.stack.back().destroy();
        entry.stack.pop_back();
    }
    entry.until = nullptr;
    entry.finished = true;
}

// An empty handle matches nothing, as ids start at 1. A routine that stops itself runs on to its
// next suspension, where Advance finishes it.
void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& entry : entries) {
        if (entry->id != handle.id || entry->finished) continue;
        if (entry->running) entry->stopRequested = true;
        else Finish(*entry);
        return;
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& entry : entries) {
        if (entry->ownerIdentity != &owner || entry->finished) continue;
        if (entry->running) entry->stopRequested = true;
        else Finish(*entry);
    }
}

// A routine asked to stop counts as ended even while its last step is still executing.
bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
        return e->id == handle.id && !e->finished && !e->stopRequested;
    });
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(std::count_if(
        entries.begin(), entries.end(), [](const auto& e) { return !e->finished && !e->stopRequested; }));
}

std::optional<double> RoutineRunner::SecondsUntilWake() const {
    std::optional<double> earliest;
    const float scale = Time::TimeScale();
    for (const auto& e : entries) {
        if (e->finished || e->stopRequested) continue;
        double due = 0;
        switch (e->kind) {
            case RoutineWait::Kind::Seconds:
                // Scaled time stands still at scale 0: such a wait is woken by nothing but a change of scale.
                if (scale <= 0) continue;
                // Turns scaled seconds into real ones: 3 game seconds left at scale 2 are 1.5 real
                // seconds. An overdue wait gives 0.
                due = std::max(0.0, (e->wakeTime - Time::GameTime()) / scale);
                break;
            case RoutineWait::Kind::RealSeconds:
                due = std::max(0.0, e->wakeTime - Time::UnscaledTime());
                break;
            default: return 0.0;
        }
        if (!earliest || due < *earliest) earliest = due;
    }
    return earliest;
}

void RoutineRunner::RunPhase() {
    ++passDepth;
    const long long frame = Time::FrameCount();
    // Routines started during the pass land beyond this count; Start has already run their first
    // step.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries[i];
        if (e.finished || e.running) continue;
        if (!e.owner || e.runsFor.Ended()) {
            Finish(e);
            continue;
        }
        // A routine that suspended in this frame waits for a later one, even after a wait of 0
        // seconds. One whose owner is being destroyed is not resumed.
        if (e.suspendFrame >= frame || e.owner->IsDestroying() || e.owner->Owner().IsDestroying()) continue;
        bool due = false;
        switch (e.kind) {
            case RoutineWait::Kind::Seconds:
                // The tolerance absorbs rounding: 0.1 + 0.2 comes out slightly above 0.3 and would
                // otherwise miss a clock reading of 0.3.
                due = Time::GameTime() + 1e-9 >= e.wakeTime;
                if (due) e.timeBase = e.wakeTime;
                break;
            case RoutineWait::Kind::RealSeconds:
                due = Time::UnscaledTime() + 1e-9 >= e.wakeTime;
                if (due) {
                    e.realBase = e.wakeTime;
                    e.timeBase = Time::GameTime();
                }
                break;
            case RoutineWait::Kind::NextFrame:
                due = true;
                e.timeBase = Time::GameTime();
                break;
            // An empty condition counts as met. A standard exception from the condition ends the
            // routine without resuming it.
            case RoutineWait::Kind::Until: try { due = !e.until || e.until();
                } catch (const std::exception& ex) {
                    Log::Error(std::string(ex.what()) + "\n" + Describe(e.owner.Get()));
                    Finish(e);
                    continue;
                }
                if (due) e.timeBase = Time::GameTime();
                break;
            case RoutineWait::Kind::EndOfFrame:
            case RoutineWait::Kind::None: break;
        }
        if (due) {
            e.realBase = e.kind == RoutineWait::Kind::RealSeconds ? e.realBase : Time::UnscaledTime();
            Advance(e);
        }
    }
    --passDepth;
    Compact();
}

void RoutineRunner::RunEndOfFrame() {
    ++passDepth;
    ++endOfFramePass;
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries[i];
        if (e.finished || e.running || e.kind != RoutineWait::Kind::EndOfFrame) continue;
        if (!e.owner || e.runsFor.Ended()) {
            Finish(e);
            continue;
        }
        // The counter was raised on entry: a wait recorded at pass 4 is due in pass 5, while one
        // recorded during pass 5 is due in pass 6.
        if (e.suspendPass >= endOfFramePass || e.owner->IsDestroying() || e.owner->Owner().IsDestroying())
            continue;
        e.timeBase = Time::GameTime();
        e.realBase = Time::UnscaledTime();
        Advance(e);
    }
    --passDepth;
    Compact();
}

void RoutineRunner::Compact() {
    // Erasing inside a nested pass would shift the indices the outer loop is using, so the
    // outermost pass does it.
    if (passDepth > 0) return;
    std::erase_if(entries, [](const auto& e) { return e->finished && !e->running; });
}

// nextId is not reset, so a handle from before cannot match a routine started later.
void RoutineRunner::Clear() {
    for (auto& entry : entries) Finish(*entry);
    entries.clear();
    current = nullptr;
    endOfFramePass = 0;
}

}  // namespace engine
