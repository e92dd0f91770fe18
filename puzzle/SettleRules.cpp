#include "puzzle/SettleRules.h"

#include "frame/UnitFormat.h"

#include <charconv>
#include <string>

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

double RoundCents(double amount) {
    // Read back from the cash text itself, so the two can never disagree on a half.
    const std::string text = Pim::UnitFormat::ToCash(amount, false);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace Quillon::Game::Common
