#include "minigames/slot/ReelGeometry.h"

#include <algorithm>
#include <cmath>

namespace Pim {

ReelGeometry ReelGeometry::For(float cellHeight, int interval, int cellCount) {
    const float h = cellHeight + static_cast<float>(interval);
    const float n = static_cast<float>(cellCount);
    return {h, 2 * h, -h * (n - 2), h * n};
}

float ReelGeometry::LayoutHeight(int index) const { return pitch * static_cast<float>(1 - index); }

float ReelGeometry::SpinDistance(float awardHeight, int turns) const {
    const float whole = frame * static_cast<float>(std::max(turns, 1) - 1);
    if (awardHeight >= 0) return whole + awardHeight;
    // Below the centre the award cell first runs to the bottom, wraps to the top and comes down two rows.
    return whole + std::fabs(awardHeight - bottom) + 2 * pitch;
}

float ReelGeometry::HeightAfter(float startHeight, float travelled) const {
    const float toBottom = std::fabs(startHeight - bottom);
    if (travelled < toBottom || !(frame > 0)) return startHeight - travelled;
    return top - std::fmod(travelled - toBottom, frame);
}

}  // namespace Pim
