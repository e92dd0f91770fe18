/*
 * Runs delayed and repeating callbacks from two id-keyed tables, one measured on unscaled time and
 * one on scaled game time. Adding a timer stores a Tick whose start is the recorded clock plus the
 * delay; DoFixUpdate and DoUpdate record a new clock and hand their table to Pass, which calls
 * what is due, then removes what is finished. AppendDeadlines tells the main loop when the next
 * pass is needed. Entries are inserted and erased under their table's mutex, but callbacks run
 * with it free, so they can add or delete timers themselves.
 */
#include "frame/timers/TimerManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "frame/util/UnitFormat.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Pim {

std::mutex TimerManager::locker;
std::mutex TimerManager::deltaTickDicLocker;

namespace {

std::unique_ptr<TimerManager>& Slot() {
    static std::unique_ptr<TimerManager> ins;
    return ins;
}

// A float as the general number format writes it (1.5, -1, 0.25).
std::string Number(float value) { return UnitFormat::ToCoin(value, ""); }

std::string Where(const Tick& tick) {
    return "timer " + std::to_string(tick.tid) + " added at " + tick.addedAt.file + ":" +
           std::to_string(tick.addedAt.line) + " (" + tick.addedAt.function + ")";
}

}  // namespace

TimerManager::TimerManager() {
    engine::Services::Register("TimerManager", [] { Slot().reset(); });
    // The runner sleeps until a timer can fire; once, whichever manager is current.
    static const bool probed = [] {
        engine::MainLoop::Instance().AddDeadlineProbe([](std::vector<engine::MainLoop::Deadline>& deadlines) {
            // Looks the manager up at each probe without creating one, so a manager that was reset
            // and created again is served by the same probe, and no pointer to the old one is
            // kept.
            if (const auto& current = Slot()) current->AppendDeadlines(deadlines);
        });
        return true;
    }();
    (void)probed;
}

TimerManager& TimerManager::Instance() {
    auto& ins = Slot();
    if (!ins) ins.reset(new TimerManager());
    return *ins;
}

int TimerManager::CallActionDelay(Callback func, float interval, int count, float start, Owner owner,
                                  engine::CallSite at) {
    if (start == 0) start = interval;
    // An interval of 0 is accepted: such a timer is due again at once and so fires once in each
    // pass.
    if (interval < 0 || count < 0 || start < 0) {
        engine::Log::Error("error add timer args:" + Number(interval) + std::to_string(count) +
                           Number(start));
        return 0;
    }
    // The delay counts from the clock recorded by the last fixed pass or UpdateTimeStamp, not from
    // the moment of this call. The id is incremented before use, so the first is 1 and 0 stays
    // free to mean failure.
    Tick tick{++timerid, start + unscaledTime, count, interval, std::move(func), false,
              false,     std::move(owner),     at};
    std::lock_guard lock(locker);
    tickDict.emplace(tick.tid, std::move(tick));
    return timerid;
}

int TimerManager::CallActionDelta(Callback func, float interval, int count, float start, Owner owner,
                                  engine::CallSite at) {
    if (interval < 0 || count < 0) {
        engine::Log::Error("error add timer args:" + Number(interval) + "," + std::to_string(count) + "," +
                           Number(start));
        return 0;
    }
    const double first = (start == 0 ? interval : start) + deltaTime;
    Tick tick{++timerid, first, count, interval, std::move(func), false, false, std::move(owner), at};
    std::lock_guard lock(deltaTickDicLocker);
    deltaTickDic.emplace(tick.tid, std::move(tick));
    return timerid;
}

void TimerManager::DeleteTimer(int tid) {
    {
        // Both tables draw ids from one counter, so a hit here ends the search. The block releases
        // this mutex before the other is taken.
        std::lock_guard lock(locker);
        if (tickDict.erase(tid) > 0) return;
    }
    std::lock_guard lock(deltaTickDicLocker);
    deltaTickDic.erase(tid);
}

bool TimerManager::ContainTimer(int tid) const {
    return tickDict.contains(tid) || deltaTickDic.contains(tid);
}

Tick* TimerManager::Find(int tid) {
    if (auto it = tickDict.find(tid); it != tickDict.end()) return &it->second;
    if (auto it = deltaTickDic.find(tid); it != deltaTickDic.end()) return &it->second;
    return nullptr;
}

void TimerManager::PauseTimer(int tid) {
    // Pausing leaves start as it is while the clock runs on, so a timer whose time passes during
    // the pause fires on the first pass after it is recovered.
    if (Tick* tick = Find(tid)) tick->pause = true;
    else engine::Log::Error("pause timer no id:" + std::to_string(tid));
}

void TimerManager::RecoverTimer(int tid) {
    if (Tick* tick = Find(tid)) tick->pause = false;
    else engine::Log::Error("recover timer no id:" + std::to_string(tid));
}

void TimerManager::SetFixTimerStatus(int tid, bool value) {
    if (Tick* tick = Find(tid)) tick->fix = value;
    else engine::Log::Error("pause timer no id:" + std::to_string(tid));
}

void TimerManager::PauseAllTimer() {
    for (auto& [id, tick] : tickDict) tick.pause = true;
    for (auto& [id, tick] : deltaTickDic) tick.pause = true;
}

void TimerManager::RecoverAllTimer() {
    for (auto& [id, tick] : tickDict) tick.pause = false;
    for (auto& [id, tick] : deltaTickDic) tick.pause = false;
}

void TimerManager::CancelAllTime() {
    {
        std::lock_guard lock(locker);
        std::erase_if(tickDict, [](const auto& entry) { return !entry.second.fix; });
    }
    std::lock_guard lock(deltaTickDicLocker);
    std::erase_if(deltaTickDic, [](const auto& entry) { return !entry.second.fix; });
}

void TimerManager::DoUpdate() {
    deltaTime = engine::Time::GameTime();
    Pass(deltaTickDic, deltaTickDicLocker, deltaTime, deltaRunIds, deltaDeleteIds);
}

void TimerManager::DoFixUpdate() {
    unscaledTime = engine::Time::UnscaledTime();
    Pass(tickDict, locker, unscaledTime, fixRunIds, fixDeleteIds);
}

void TimerManager::Pass(std::map<int, Tick>& table, std::mutex& lock, double clock, std::vector<int>& runIds,
                        std::vector<int>& deleteIds) {
    if (table.empty()) return;
    runIds.clear();
    // The ids are copied first because a callback may change the table during the loop. A timer
    // added by a callback is not in this list and waits for a later pass.
    for (const auto& [id, tick] : table) runIds.push_back(id);
    deleteIds.clear();
    for (int id : runIds) {
        auto it = table.find(id);
        if (it == table.end()) continue;
        // Tested before pause and start, so a paused or not yet due timer is also removed once its
        // owner has ended.
        if (it->second.owner.Ended()) {
            deleteIds.push_back(id);
            continue;
        }
        if (it->second.pause || it->second.start > clock) continue;
        // The callback may add or delete timers; copy it out and look the tick up again afterwards.
        Callback call = it->second.cbfunc;
        if (call) {
            // An exception is logged and goes no further: the remaining timers still run, and the
            // failed call counts like any other.
            try {
                call();
            } catch (const std::exception& e) {
                auto again = table.find(id);
                engine::Log::Error(
                    std::string(e.what()) + "\n" +
                    (again != table.end() ? Where(again->second) : "timer " + std::to_string(id)));
            } catch (...) {
                engine::Log::Error("unknown exception\ntimer " + std::to_string(id));
            }
        }
        it = table.find(id);
        // The callback deleted its own timer, so there is nothing left to reschedule.
        if (it == table.end()) continue;
        Tick& tick = it->second;
        // With count 2 the calls see 2, then 1, and the second one removes the timer. A count of 0
        // goes to -1 and below, never meets 1 and so repeats without end.
        const int before = tick.count;
        tick.count -= 1;
        tick.start = clock + tick.interval;
        if (before == 1) deleteIds.push_back(id);
    }
    if (deleteIds.empty()) return;
    // The mutex is taken only now, after the last callback. It is not recursive, so holding it
    // during a call would block a callback that adds or deletes a timer.
    std::lock_guard guard(lock);
    for (int id : deleteIds) table.erase(id);
}

std::optional<double> TimerManager::SecondsUntilNextDue() const {
    std::vector<engine::MainLoop::Deadline> due;
    AppendDeadlines(due);
    return engine::MainLoop::Earliest(due);
}

void TimerManager::AppendDeadlines(std::vector<engine::MainLoop::Deadline>& deadlines) const {
    // A repeating timer's later calls count from the call made, so one made late costs nothing
    // after it: it may wait up to an interval (a second at most) to share a wakeup, and then keeps
    // that phase. Its last call, like a single one, keeps its time.
    const auto add = [&deadlines](const Tick& tick, double seconds) {
        // Interval 0.25 gives a tolerance of 0.25 and interval 5 gives 1, while the last call gets
        // 0.
        const double tolerance = tick.count == 1 ? 0.0 : std::min(static_cast<double>(tick.interval), 1.0);
        deadlines.push_back({std::max(0.0, seconds), tolerance});
    };
    // Takes both mutexes together without risk of deadlock, whatever order other code locks them
    // in.
    std::scoped_lock guard(locker, deltaTickDicLocker);
    for (const auto& [id, tick] : tickDict) {
        if (!tick.pause && !tick.owner.Ended()) add(tick, tick.start - engine::Time::UnscaledTime());
    }
    const double scale = engine::Time::TimeScale();
    for (const auto& [id, tick] : deltaTickDic) {
        if (tick.pause || tick.owner.Ended()) continue;
        // Game seconds become real ones by dividing by the scale: 3 game seconds at scale 2 are
        // 1.5 real. At scale 0 a future timer gets no entry, but one already due still gets 0,
        // since the next frame pass will call it.
        const double game = tick.start - engine::Time::GameTime();
        if (game <= 0) add(tick, 0);
        else if (scale > 0) add(tick, game / scale);
    }
}

void TimerManager::UpdateTimeStamp() {
    deltaTime = engine::Time::GameTime();
    unscaledTime = engine::Time::UnscaledTime();
}

bool TimerManager::Init() {
    timerid = 0;
    UpdateTimeStamp();
    return true;
}

}  // namespace Pim
