#pragma once

#include <optional>

namespace app {

// What the windowed runner knows when it decides how long to sleep before the next frame.
struct PacingState {
    // Real seconds since the last frame ran.
    double sinceLastFrame = 0;
    // The length of one frame at the target rate.
    double frameSeconds = 1.0 / 60.0;
    // Something must be drawn, or input arrived, since the last frame.
    bool screenChanged = false;
    // The next frame has work that does not wait for the display (MainLoop::HasUnpacedWork).
    bool unpacedWork = false;
    // The main loop's next work, as MainLoop::SecondsUntilWork gives it (as of the last frame).
    std::optional<double> work;
};

// Deadlines that fall within this many seconds after the earliest are met in one wakeup, the
// earlier ones a little late (MainLoop::SecondsUntilCoalescedWork); none runs before its time.
constexpr double WAKE_SLACK = 0.1;
// A frame woken for a deadline runs this much after it, so that rounding never leaves it just short.
constexpr double LANDING_GUARD = 1e-6;

// Seconds from now until the next frame should run (0: at once), or nothing when only input can
// give it work. Unpaced work (a load, a component to start) runs at once; a changed screen or work for the
// next frame runs at the frame rate; a later deadline is slept until; and nothing at all sleeps until input.
std::optional<double> SecondsUntilNextFrame(const PacingState& state);

// Whether a frame whose wait came out as `seconds` is due now: within half a millisecond.
bool FrameDue(std::optional<double> seconds);

// The event wait for a number of seconds, in whole milliseconds rounded up, so that a wait never
// ends before its time and the last fraction of a millisecond is never polled in a loop.
int WaitMilliseconds(double seconds);

}  // namespace app
