/*
 * Numbers listeners from one atomic counter; relaxed order suffices for uniqueness.
 */
#include "engine/core/Signal.h"

#include <atomic>

namespace engine {

uint64_t NextListenerId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
