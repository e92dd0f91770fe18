/*
 * Computes when a timer is due, calls back and tracks pause and completion. SetData turns the
 * settings into absolute times on the chosen clock, and Update, called once per scheduler pass,
 * compares them with the present. Pausing works by pushing those times forward during paused
 * passes. SecondsUntilDue reads the same times, so a change to the rules in Update has to be
 * matched there.
 */
#include "frame/timers/Timer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

namespace Pim {

int Timer::StartSerial = 100;

Timer::Timer() : timerID(++StartSerial) {}

double Timer::Now() const {
    return usesRealTime ? engine::Time::RealtimeSinceStartup() : engine::Time::GameTime();
}

void Timer::SetData(TimerType type, TickCallback callback, float newDuration, float newInterval,
                    float newDelay, int newRepeat, bool realTime) {
    timerType = type;
    tickCallback = std::move(callback);
    repeat = newRepeat;
    usesRealTime = realTime;
    duration = std::max(newDuration, 0.0f);
    interval = std::max(newInterval, 0.0f);
    delay = std::max(newDelay, 0.0f);
    // Negative settings have been raised to 0 by now, so the first due time never lies before the
    // start. The owner is untouched and therefore survives ResetStart.
    startTime = lastUpdateTime = Now();
    count = 0;
    timeElapsedBeforePause.reset();
    isCompleted = false;
    isStopped = false;
    if (timerType == TimerType::Frame) nextFrame = engine::Time::FrameCount() + static_cast<long long>(delay);
    else nextTime = startTime + delay + interval;
}

void Timer::ResetStart() {
    SetData(timerType, tickCallback, duration, interval, delay, repeat, usesRealTime);
}

void Timer::Update() {
    if (isDone()) return;
    if (owner.Ended()) {
        Stop();
        return;
    }
    const double now = Now();
    // Moves the schedule along with the clock so the remaining wait stays the same: last updated
    // at 11 and due at 13, a paused pass at 12 moves the due time to 14, still 2 seconds away.
    if (isPaused()) {
        const double delta = now - lastUpdateTime;
        startTime += delta;
        if (timerType == TimerType::Frame) nextFrame += 1;
        else nextTime += delta;
        lastUpdateTime = now;
        return;
    }
    lastUpdateTime = now;
    switch (timerType) {
        case TimerType::Timer:
            if (now >= nextTime) {
                ++count;
                // Adding to the old due time, not to now, keeps the rhythm. A late timer calls
                // once per pass until it has caught up; with interval 0 it calls on every pass.
                nextTime += interval;
                // The end goes by the clock, not by count. From 10 with interval 2, repeat 3 and
                // no delay, the pass that reaches 16 makes the last call and reports 6 seconds
                // elapsed. With repeat 0 the first call is the last.
                if (repeat >= 0 && now >= startTime + delay + static_cast<double>(interval) * repeat) {
                    duration = interval * static_cast<float>(repeat);
                    isCompleted = true;
                }
                Fire();
            }
            break;
        case TimerType::Frame:
            if (engine::Time::FrameCount() >= nextFrame) {
                ++count;
                nextFrame += static_cast<long long>(interval);
                Fire();
            }
            break;
        case TimerType::Countdown:
            // Tested before the tick, so when the end and a tick fall together there is one call,
            // not two.
            if (now >= startTime + duration + delay) {
                ++count;
                // Set before Fire, so the callback is told that the timer is done and gets the
                // full duration as elapsed time.
                if (repeat >= 0 && count >= repeat) isCompleted = true;
                startTime = now;
                nextTime += interval;
                Fire();
            } else if (now >= nextTime) {
                nextTime += interval;
                Fire();
            }
            break;
    }
}

void Timer::Fire() {
    if (!tickCallback) return;
    // An exception is logged and held here, since it would otherwise break off the scheduler's
    // pass over the remaining timers.
    try {
        tickCallback(isDone(), GetElapsedTime());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(e.what()) + "\ntimer " + std::to_string(timerID));
    } catch (...) {
        engine::Log::Error("unknown exception\ntimer " + std::to_string(timerID));
    }
}

std::optional<double> Timer::SecondsUntilDue() const {
    if (isDone() || isPaused() || owner.Ended()) return std::nullopt;
    if (timerType == TimerType::Frame) return 0.0;
    double due = nextTime;
    if (timerType == TimerType::Countdown) due = std::min(due, startTime + duration + delay);
    const double remaining = due - Now();
    // Comes before the scale test, so a timer already due reports 0 even while game time stands
    // still.
    if (remaining <= 0) return 0.0;
    if (usesRealTime) return remaining;
    const double scale = engine::Time::TimeScale();
    if (scale <= 0) return std::nullopt;
    // Converts game seconds to real ones: 3 left at scale 0.5 take 6.
    return remaining / scale;
}

float Timer::GetElapsedTime() const {
    if (isCompleted) return duration;
    if (timeElapsedBeforePause) return *timeElapsedBeforePause;
    // Negative while the delay still runs: 0.5 seconds into a delay of 2 gives -1.5. A frame
    // timer's delay is in frames, so it is not taken off the seconds.
    const double elapsed = Now() - startTime - (timerType == TimerType::Frame ? 0.0 : delay);
    return static_cast<float>(elapsed);
}

void Timer::Pause() {
    if (isPaused() || isDone()) return;
    // The stored value doubles as the paused flag and freezes what GetElapsedTime returns.
    timeElapsedBeforePause = GetElapsedTime();
}

void Timer::Resume() {
    if (!isPaused() || isDone()) return;
    timeElapsedBeforePause.reset();
}

void Timer::Stop() {
    if (isDone()) return;
    isStopped = true;
    timeElapsedBeforePause.reset();
}

}  // namespace Pim
