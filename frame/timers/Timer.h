#pragma once

#include "engine/core/Object.h"
#include "frame/timers/TimerType.h"

#include <optional>
#include <string>

namespace Pim {

// One timer of ScheduleManager: interval, frame or countdown, with pause and resume that keep
// exact time accounting. Its clock is the real time since start when usesRealTime, otherwise
// the scaled game time. A timer with an owner stops without a call once the owner is destroyed.
class Timer {
public:
    // Ids count up from here; the first timer is 101.
    static int StartSerial;

    Timer();

    void SetData(TimerType type, TickCallback callback, float duration, float interval, float delay,
                 int repeat, bool realTime);
    // Starts again with the current settings.
    void ResetStart();
    void Update();
    void Pause();
    void Resume();
    // Ends the timer without a callback.
    void Stop();
    float GetElapsedTime() const;
    void Clear() {}
    // Real seconds until the timer can next call back: 0 when due or counting frames, nothing when
    // it is done, paused, its owner is destroyed, or it follows the scaled clock while time stands still.
    std::optional<double> SecondsUntilDue() const;

    bool isPaused() const { return timeElapsedBeforePause.has_value(); }
    bool isDone() const { return isCompleted || isStopped; }
    int id() const { return timerID; }

    int timerID = 0;
    TimerType timerType = TimerType::Timer;
    TickCallback tickCallback;
    float duration = 0;
    float interval = 0;
    float delay = 0;
    int repeat = 0;
    bool usesRealTime = false;
    int count = 0;
    double startTime = 0;
    double lastUpdateTime = 0;
    double nextTime = 0;
    long long nextFrame = 0;
    bool isCompleted = false;
    bool isStopped = false;
    std::optional<float> timeElapsedBeforePause;
    std::string name;
    engine::Ref<const engine::Object> owner;

private:
    double Now() const;
    void Fire();
};

}  // namespace Pim
