#include "app/FramePacing.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace app {
namespace {

// A frame this close to its time runs now rather than after another wait.
constexpr double DUE_TOLERANCE = 0.0005;

}  // namespace

std::optional<double> SecondsUntilNextFrame(const PacingState& state) {
    if (state.unpacedWork) return 0.0;
    const double paced = std::max(0.0, state.frameSeconds - state.sinceLastFrame);
    if (state.screenChanged || (state.work && *state.work <= 0)) return paced;
    if (!state.work) return std::nullopt;
    return std::max(paced, *state.work - state.sinceLastFrame);
}

bool FrameDue(std::optional<double> seconds) { return seconds && *seconds <= DUE_TOLERANCE; }

int WaitMilliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    const double ms = std::ceil(seconds * 1000.0);
    return ms >= static_cast<double>(INT_MAX) ? INT_MAX : std::max(1, static_cast<int>(ms));
}

}  // namespace app
