#pragma once

#include <cstddef>
#include <new>

namespace engine::detail {

// Recycled storage for the small blocks every tween needs (its node, its callbacks, the items of a
// sequence). Blocks are kept by size class on free lists once given back and handed out again before
// anything new is allocated, so a game that keeps making tweens of the same shapes stops allocating
// once the first of them have ended. Larger blocks go straight to the heap. A node's storage returns
// here only when no handle watches it any more (the handles' weak references hold the block), so a
// handle never sees its tween's storage reused.
class TweenPool {
public:
    static void* Take(std::size_t bytes);
    static void Give(void* block, std::size_t bytes) noexcept;
};

// A standard allocator over the tween pool, for allocate_shared and the containers of tween nodes.
template <class T>
class TweenAllocator {
public:
    using value_type = T;

    TweenAllocator() = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t n) {  // NOLINT(readability-identifier-naming): the allocator interface
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        static_assert(alignof(T) <= alignof(std::max_align_t), "the tween pool keeps the default alignment");
        return static_cast<T*>(TweenPool::Take(n * sizeof(T)));
    }
    // NOLINTNEXTLINE(readability-identifier-naming): the allocator interface
    void deallocate(T* block, std::size_t n) noexcept { TweenPool::Give(block, n * sizeof(T)); }

    template <class U>
    friend bool operator==(const TweenAllocator& /*a*/, const TweenAllocator<U>& /*b*/) noexcept {
        return true;
    }
};

}  // namespace engine::detail
