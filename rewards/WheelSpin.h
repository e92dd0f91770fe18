#pragma once

#include <optional>

namespace Pim {

// The motion of one spin of a prize wheel, in degrees turned since it started: full speed for a
// number of whole turns (or until told to stop), then a slowdown whose speed falls linearly with
// distance, from the full speed to the minimum, over some whole turns and on to the stopping
// angle, where it stops exactly. Each step applies the exact motion over its time, and a step that
// ends the full speed carries its leftover time into the slowdown, so where the wheel is after a
// time, and where it stops, do not depend on how that time is cut into steps; it never turns back.
class WheelSpin {
public:
    // Starts from 0 at speed degrees per second. fullSpeedTurns: the whole turns before the
    // slowdown, none to turn until Stop. The slowdown covers slowTurns whole turns and on to
    // stopDegrees past a whole turn (0 <= stopDegrees < 360). Both speeds must be above 0.
    void Start(float speed, float minSpeed, std::optional<int> fullSpeedTurns, int slowTurns,
               float stopDegrees);
    // Begins the slowdown where the wheel is, if it turns at full speed: slowTurns whole turns and
    // on to the next time the wheel shows the stopping angle.
    void Stop();
    // Advances the motion by seconds; true on the step at which the wheel stops.
    bool Step(double seconds);

    bool Turning() const { return phase != Phase::Idle; }
    bool FullSpeed() const { return phase == Phase::Full; }
    bool Stopped() const { return stopped; }
    // Degrees turned since the start; never less than after the step before.
    double Turned() const { return turned; }
    // The wheel's angle: minus the degrees turned past the last whole turn, in (-360, 0]; minus the
    // stopping angle, exactly, once stopped.
    float Rotation() const;
    // Degrees per second now: the full speed, then falling to the minimum at the stop.
    float Speed() const;

private:
    enum class Phase { Idle, Full, Slow };

    void BeginSlowdown();
    // Advances the slowdown by seconds.
    void Slow(double seconds);

    Phase phase = Phase::Idle;
    bool stopped = false;
    double speed = 0;
    double minSpeed = 0;
    int slowTurns = 0;
    double stopDegrees = 0;
    // Where the full speed ends; none until Stop.
    std::optional<double> fullSpeedEnd;
    double turned = 0;
    // The slowdown: where it began and the degrees it covers.
    double slowStart = 0;
    double slowLength = 0;
};

}  // namespace Pim
