#include "puzzle/SettleRules.h"

#include "frame/UnitFormat.h"

#include <charconv>
#include <string>

namespace Quillon::Game::Common {

int SegmentUnder(std::span<const SegmentSpan> segments, float x) {
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i].x <= x && x <= segments[i].x + segments[i].width) return static_cast<int>(i);
    return 0;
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
