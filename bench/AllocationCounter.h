#pragma once

#include <cstddef>

namespace pim_bench {

// The number of calls to operator new in this process so far.
std::size_t AllocationCount();

}  // namespace pim_bench
