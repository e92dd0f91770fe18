#include "puzzle/SettleRules.h"

namespace Quillon::Game::Common {

int SegmentUnder(std::span<const float> leftEdges, float x) {
    // The last segment that starts at or left of x; a pointer never falls between two.
    int under = 0;
    for (size_t i = 1; i < leftEdges.size(); ++i)
        if (leftEdges[i] <= x) under = static_cast<int>(i);
    return under;
}

int MultipleOf(int index) {
    if (index < 0 || index >= static_cast<int>(SETTLE_MULTIPLES.size())) return SETTLE_MULTIPLES[0];
    return SETTLE_MULTIPLES[static_cast<size_t>(index)];
}

}  // namespace Quillon::Game::Common
