#pragma once

namespace app {

// What the windowed runner knows, after a frame has run, when it decides whether to put that
// frame's picture on the screen.
struct PresentState {
    // Real seconds since a frame was last presented.
    double sincePresent = 0;
    // The length of one frame at the target rate.
    double frameSeconds = 1.0 / 60.0;
    // The next frame runs at once, with work that does not wait for the display (a load).
    bool unpacedWork = false;
    // This frame's picture must reach the screen now: the window has not appeared yet, or the
    // runner stops after this frame.
    bool mustPresent = false;
};

// Whether a frame's picture is drawn and presented now. While the module has unpaced work its
// frames run back to back, faster than the display shows them: the window then presents at most
// once a frame period, and the frame after the work ends presents the latest picture.
bool PresentsNow(const PresentState& state);

}  // namespace app
