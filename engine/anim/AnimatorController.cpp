/*
 * Finds the first key later than the given time and interpolates from the key before it.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

float AnimatorCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimatorKey& a = keys[i - 1];
        const AnimatorKey& b = keys[i];
        if (time >= b.time) continue;
        const float span = b.time - a.time;
        // Keys of 0 at 1 s and 10 at 3 s give 5 at 2 s.
        return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
    }
    return keys.back().value;
}

}  // namespace engine
