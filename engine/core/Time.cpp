/*
 * Gives access to the one TimeState. GameTime and DeltaTime switch to the fixed clock while
 * inFixedStep is set, so the same component code can run in either kind of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TimeState& TimeState::Current() {
    static TimeState state;
    return state;
}

double Time::GameTime() {
    const auto& t = TimeState::Current();
    return t.inFixedStep ? t.fixedTime : t.gameTime;
}
double Time::UnscaledTime() { return TimeState::Current().unscaledTime; }
double Time::RealtimeSinceStartup() { return TimeState::Current().realtime; }
float Time::DeltaTime() {
    const auto& t = TimeState::Current();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return TimeState::Current().unscaledDeltaTime; }
long long Time::FrameCount() { return TimeState::Current().frameCount; }
float Time::FixedDeltaTime() { return TimeState::Current().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // The lower bound keeps a zero or negative step from reaching code that advances or divides by
    // it.
    TimeState::Current().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::TimeScale() { return TimeState::Current().timeScale; }
// Zero is allowed and stops scaled time; negative scales become zero.
void Time::SetTimeScale(float scale) { TimeState::Current().timeScale = std::max(scale, 0.0f); }
bool Time::InFixedStep() { return TimeState::Current().inFixedStep; }

}  // namespace engine
