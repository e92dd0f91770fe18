#pragma once

namespace Pim {

// The base of persisted data records: it carries nothing; records declare their own fields.
struct ModelData {};

// The bound a stored counter that only grows is clamped to on read: far beyond what play reaches,
// and far enough from the largest int that raising it never overflows.
inline constexpr int MAX_STORED_COUNT = 1'000'000'000;

}  // namespace Pim
