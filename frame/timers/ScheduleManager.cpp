/*
 * Drives timers from one scheduler component, with all bookkeeping in static maps. New timers wait
 * in addWait, live ones sit in timers, and stopped or finished ones are noted in removeWait.
 * Update merges the first map, erases what the last one names, then runs what remains, so
 * callbacks can add and stop timers while the loop is under way. The main loop also asks for the
 * coming deadlines, to know how long it may sleep.
 */
#include "frame/timers/ScheduleManager.h"

#include "engine/core/MainLoop.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"

#include <algorithm>
#include <vector>

namespace Pim {

engine::Ref<ScheduleManager> ScheduleManager::instance;
std::map<int, std::unique_ptr<Timer>> ScheduleManager::timers;
std::map<int, std::unique_ptr<Timer>> ScheduleManager::addWait;
std::map<int, Timer*> ScheduleManager::removeWait;

namespace {

void ResetScheduler() {
    ScheduleManager::instance = nullptr;
    ScheduleManager::timers.clear();
    ScheduleManager::addWait.clear();
    ScheduleManager::removeWait.clear();
    // Ids start over at 101, so an id kept from before the reset may name a different timer
    // afterwards.
    Timer::StartSerial = 100;
}

const bool REGISTERED = [] {
    engine::Services::Register("ScheduleManager", ResetScheduler);
    // The runner sleeps until one of the running scheduler's timers can fire.
    engine::MainLoop::Instance().AddDeadlineProbe([](std::vector<engine::MainLoop::Deadline>& deadlines) {
        if (const ScheduleManager* running = ScheduleManager::instance.Get())
            running->AppendDeadlines(deadlines);
    });
    return true;
}();

}  // namespace

void ScheduleManager::Awake() {
    (void)REGISTERED;
    // The first scheduler stays; a later one removes itself and never becomes the instance.
    if (instance && instance.Get() != this) {
        engine::SceneObject::Destroy(this);
        return;
    }
    instance = this;
}

void ScheduleManager::OnDestroy() {
    // A duplicate being destroyed must not unset the running scheduler. The static maps are left
    // filled, so timers already added wait for the next scheduler's passes.
    if (instance.Get() == this) instance = nullptr;
}

int ScheduleManager::Add(engine::Ref<const engine::Object> owner, TimerType type, TickCallback callback,
                         float duration, float interval, float delay, int repeat, bool realTime) {
    if (!instance || owner.Ended()) return -1;
    auto timer = std::make_unique<Timer>();
    // The times are stamped here and not when the timer joins timers: added at 10 with delay 1 and
    // interval 2, it is first due at 13.
    timer->SetData(type, std::move(callback), duration, interval, delay, repeat, realTime);
    timer->owner = std::move(owner);
    const int id = timer->id();
    // Put straight into timers, the new entry would have a higher id than those before it, and a
    // pass under way would reach it too early.
    addWait.emplace(id, std::move(timer));
    return id;
}

// A repeat of 0 or 1 gives a single call, and a negative one goes on until stopped.
int ScheduleManager::AddTimer(TickCallback onComplete, float interval, float delay, int repeat,
                              bool useRealTime) {
    return Add({}, TimerType::Timer, std::move(onComplete), 0, interval, delay, repeat, useRealTime);
}

int ScheduleManager::AddFrame(TickCallback onComplete, float delay, bool useRealTime) {
    // The interval of 1 is counted in frames and moves the next call on by one frame each time;
    // delay is cut to whole frames.
    return Add({}, TimerType::Frame, std::move(onComplete), 0, 1, delay, -1, useRealTime);
}

// The repeat of 1 counts finished durations, not ticks. With duration 3 and interval 1 the calls
// come at 1, 2 and 3 seconds, and only the last reports the timer as done.
int ScheduleManager::AddCountdown(TickCallback onComplete, float duration, float interval, float delay,
                                  bool usesRealTime) {
    return Add({}, TimerType::Countdown, std::move(onComplete), duration, interval, delay, 1, usesRealTime);
}

int ScheduleManager::AddTimer(const engine::Object& owner, TickCallback onComplete, float interval,
                              float delay, int repeat, bool useRealTime) {
    return Add(&owner, TimerType::Timer, std::move(onComplete), 0, interval, delay, repeat, useRealTime);
}

int ScheduleManager::AddFrame(const engine::Object& owner, TickCallback onComplete, float delay,
                              bool useRealTime) {
    return Add(&owner, TimerType::Frame, std::move(onComplete), 0, 1, delay, -1, useRealTime);
}

int ScheduleManager::AddCountdown(const engine::Object& owner, TickCallback onComplete, float duration,
                                  float interval, float delay, bool usesRealTime) {
    return Add(&owner, TimerType::Countdown, std::move(onComplete), duration, interval, delay, 1,
               usesRealTime);
}

// The maps own the timer. The pointer survives the move from addWait to timers, but not the pass
// that erases a stopped or finished timer.
Timer* ScheduleManager::GetTimer(int id) {
    if (auto it = addWait.find(id); it != addWait.end()) return it->second.get();
    if (auto it = timers.find(id); it != timers.end()) return it->second.get();
    return nullptr;
}

void ScheduleManager::Stop(int id) {
    if (auto it = timers.find(id); it != timers.end()) {
        // Erasing here could destroy the callback that is making this very call, so the entry only
        // gets queued. A repeated Stop finds the id queued already and changes nothing.
        removeWait.emplace(id, it->second.get());
        return;
    }
    // No callback runs from addWait, so a waiting timer can go at once; an unknown id is ignored.
    addWait.erase(id);
}

void ScheduleManager::StopAll() {
    for (auto& [id, timer] : timers) removeWait.emplace(id, timer.get());
    addWait.clear();
}

void ScheduleManager::Pause(int id) {
    if (Timer* timer = GetTimer(id)) timer->Pause();
}

void ScheduleManager::Resume(int id) {
    if (Timer* timer = GetTimer(id)) timer->Resume();
}

// Covers waiting timers as well, but one added after this call starts unpaused.
void ScheduleManager::PuaseAll() {
    for (auto& [id, timer] : addWait) timer->Pause();
    for (auto& [id, timer] : timers) timer->Pause();
}

void ScheduleManager::ResumeAll() {
    for (auto& [id, timer] : addWait) timer->Resume();
    for (auto& [id, timer] : timers) timer->Resume();
}

void ScheduleManager::ResetStart(int id) {
    // A timer still in addWait is not restarted and keeps the times set when it was added.
    if (auto it = timers.find(id); it != timers.end()) it->second->ResetStart();
}

std::optional<engine::RoutineHandle> ScheduleManager::AddRoutine(engine::Routine routine) {
    if (!instance) return std::nullopt;
    return instance->StartRoutine(std::move(routine));
}

std::optional<engine::RoutineHandle> ScheduleManager::AddRoutine(const engine::Object& owner,
                                                                 engine::Routine routine) {
    if (!instance || owner.IsEnding()) return std::nullopt;
    // The scheduler hosts the routine and the owner is passed along as a second object whose end
    // finishes it.
    return engine::RoutineRunner::Instance().Start(*instance, std::move(routine), &owner);
}

void ScheduleManager::RemoveRoutine(engine::RoutineHandle handle) {
    if (instance) instance->StopRoutine(handle);
}

std::optional<double> ScheduleManager::SecondsUntilNextDue() const {
    std::vector<engine::MainLoop::Deadline> due;
    AppendDeadlines(due);
    return engine::MainLoop::Earliest(due);
}

void ScheduleManager::AppendDeadlines(std::vector<engine::MainLoop::Deadline>& deadlines) const {
    // A scheduler that is inactive or not the instance runs no passes, so waking the loop for its
    // timers would be useless.
    if (instance.Get() != this || !IsActiveAndEnabled()) return;
    // A timer here keeps its phase and so makes up a late call at once: no tolerance of its own.
    const auto consider = [&deadlines](const Timer& timer) {
        if (const std::optional<double> due = timer.SecondsUntilDue()) deadlines.push_back({*due, 0});
    };
    // Waiting timers count because the next pass both merges and runs them; those in removeWait
    // are left out because that pass erases them before running any.
    for (const auto& [id, timer] : addWait) consider(*timer);
    for (const auto& [id, timer] : timers)
        if (!removeWait.contains(id)) consider(*timer);
}

void ScheduleManager::Update() {
    if (instance.Get() != this) return;
    for (auto& [id, timer] : addWait) timers.insert_or_assign(id, std::move(timer));
    // The moved-from entries are null, and GetTimer searches addWait first, so they must go before
    // any callback runs.
    addWait.clear();
    for (auto& [id, timer] : removeWait) {
        // removeWait holds plain pointers to timers owned by the other map, so the timer is used
        // before the erase that destroys it.
        timer->Clear();
        timers.erase(id);
    }
    removeWait.clear();
    // Callbacks may add (to addWait) or stop (to removeWait) timers, never touch `timers` itself.
    for (auto& [id, timer] : timers) {
        timer->Update();
        // Also catches a timer that stopped itself because its owner was destroyed.
        if (timer->isDone()) removeWait.emplace(id, timer.get());
    }
}

}  // namespace Pim
