#include "rewards/WheelSpin.h"

#include <algorithm>
#include <cmath>

namespace Pim {
namespace {

constexpr double FULL_TURN = 360;
// Below this fall of speed per degree the slowdown is a constant speed.
constexpr double FLAT = 1e-12;

}  // namespace

void WheelSpin::Start(float fullSpeed, float slowest, std::optional<int> fullSpeedTurns, int slowdownTurns,
                      float stopAt) {
    phase = Phase::Full;
    stopped = false;
    speed = fullSpeed;
    minSpeed = slowest;
    slowTurns = std::max(slowdownTurns, 0);
    stopDegrees = std::clamp<double>(stopAt, 0, FULL_TURN);
    fullSpeedEnd.reset();
    if (fullSpeedTurns) fullSpeedEnd = std::max(*fullSpeedTurns, 0) * FULL_TURN;
    turned = 0;
    slowStart = 0;
    slowLength = 0;
}

void WheelSpin::Stop() {
    if (phase == Phase::Full) BeginSlowdown();
}

void WheelSpin::BeginSlowdown() {
    phase = Phase::Slow;
    slowStart = turned;
    const double shown = std::fmod(turned, FULL_TURN);
    const double toStop = std::fmod(stopDegrees - shown + FULL_TURN, FULL_TURN);
    slowLength = slowTurns * FULL_TURN + toStop;
}

bool WheelSpin::Step(double seconds) {
    if (phase == Phase::Idle || !(seconds > 0)) return false;
    if (phase == Phase::Full) {
        const double reach = turned + speed * seconds;
        if (!fullSpeedEnd || reach < *fullSpeedEnd) {
            turned = reach;
            return false;
        }
        // The time left after the full speed's end goes on into the slowdown.
        seconds -= (*fullSpeedEnd - turned) / speed;
        turned = *fullSpeedEnd;
        BeginSlowdown();
    }
    Slow(seconds);
    return stopped;
}

void WheelSpin::Slow(double seconds) {
    const double end = slowStart + slowLength;
    if (slowLength <= 0) {
        turned = end;
    } else {
        // The speed falls by fall per degree: v(s) = speed - fall * s, so over t seconds
        // s goes to a - (a - s) e^(-fall t) with a = speed / fall.
        const double fall = (speed - minSpeed) / slowLength;
        const double s = turned - slowStart;
        const double next = std::fabs(fall) < FLAT
                                ? s + speed * seconds
                                : speed / fall - (speed / fall - s) * std::exp(-fall * seconds);
        turned = std::min(slowStart + std::max(next, s), end);
    }
    if (turned >= end) {
        turned = end;
        phase = Phase::Idle;
        stopped = true;
    }
}

float WheelSpin::Rotation() const {
    if (stopped) return static_cast<float>(-stopDegrees);
    return static_cast<float>(-std::fmod(turned, FULL_TURN));
}

float WheelSpin::Speed() const {
    if (phase == Phase::Full) return static_cast<float>(speed);
    if (stopped) return static_cast<float>(minSpeed);
    if (phase == Phase::Idle || slowLength <= 0) return 0;
    const double fall = (speed - minSpeed) / slowLength;
    return static_cast<float>(speed - fall * (turned - slowStart));
}

}  // namespace Pim
