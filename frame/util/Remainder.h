#pragma once

namespace Pim {

// Whether value is a multiple of n by truncating division, a remainder by 0 being the value
// itself, so that only 0 is a multiple of 0: the counting rules of the mini-games' videos,
// coolings, prize intervals and groups.
constexpr bool IsMultiple(long long value, long long n) { return n == 0 ? value == 0 : value % n == 0; }

}  // namespace Pim
