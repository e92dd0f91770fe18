/*
 * Builds each range as a lambda rather than a fixed pair, so the clock is read whenever the bounds
 * are asked for and they move with it in a long run.
 */
#include "state/StoredTime.h"

#include "frame/util/TimeUtils.h"

#include <cstdint>

namespace Pim {
namespace {

constexpr int64_t DAY_MS = 86'400'000;
// 366 days a year makes 7320 days, never less than twenty calendar years.
constexpr int64_t YEARS_BACK_MS = int64_t{20} * 366 * DAY_MS;

std::pair<double, double> Between(int64_t low, int64_t high) {
    return {static_cast<double>(low), static_cast<double>(high)};
}

}  // namespace

engine::ClampBounds RecentTimeBounds() {
    return [] {
        const int64_t now = TimeUtils::GetLocalTimeStamp();
        return Between(now - YEARS_BACK_MS, now + DAY_MS);
    };
}

engine::ClampBounds StampBounds() {
    return [] { return Between(0, TimeUtils::GetLocalTimeStamp() + DAY_MS); };
}

}  // namespace Pim
