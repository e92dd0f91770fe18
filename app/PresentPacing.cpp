/*
 * Skips a picture only when unpaced work follows, less than a frame period has passed and nothing
 * forces it.
 */
#include "app/PresentPacing.h"

namespace app {

bool PresentsNow(const PresentState& state) {
    return state.mustPresent || !state.unpacedWork || state.sincePresent >= state.frameSeconds;
}

}  // namespace app
