#pragma once

#include <array>
#include <span>

namespace Quillon::Game::Common {

// The multipliers of the settlement's bar, one per segment from left to right.
inline constexpr std::array<int, 7> SETTLE_MULTIPLES = {2, 3, 4, 5, 4, 3, 2};

// One segment of the multiplier bar along the pointer's axis: its left edge and its width.
struct SegmentSpan {
    float x = 0;
    float width = 0;
};

// The first segment whose span holds x, edges included; 0 when none does.
int SegmentUnder(std::span<const SegmentSpan> segments, float x);

// The multiplier of a segment index; the first segment's for an index outside the bar.
int MultipleOf(int index);

// A cash amount rounded to cents as its "#0.00" text rounds it (halves away from zero), so a
// credit equals the text shown for it; 0 for an amount that is not finite.
double RoundCents(double amount);

}  // namespace Quillon::Game::Common
