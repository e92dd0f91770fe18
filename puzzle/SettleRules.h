#pragma once

#include <array>
#include <span>

namespace Quillon::Game::Common {

// The multipliers of the settlement's bar, one per segment from left to right.
inline constexpr std::array<int, 7> SETTLE_MULTIPLES = {2, 3, 4, 5, 4, 3, 2};

// The segment under the pointer at x, for segments laid edge to edge from left to right and given
// by their left edges: each holds its left edge and the points up to the next one's; left of the
// bar the first, right of it the last. Every x is so under exactly one segment (0 when there are
// none).
int SegmentUnder(std::span<const float> leftEdges, float x);

// The multiplier of a segment index; the first segment's for an index outside the bar.
int MultipleOf(int index);

}  // namespace Quillon::Game::Common
