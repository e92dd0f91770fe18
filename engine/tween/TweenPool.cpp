#include "engine/tween/TweenPool.h"

#include <array>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine::detail {
namespace {

constexpr std::size_t GRAIN = 16;
constexpr std::size_t CLASSES = 32;  // blocks of up to 512 bytes are recycled

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::mutex mutex;
    std::array<FreeBlock*, CLASSES> heads{};
};

// Never destroyed, so that tweens ending during shutdown can still give their blocks back.
FreeLists& Lists() {
    static auto* lists = new FreeLists();
    return *lists;
}

std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / GRAIN; }

// Under AddressSanitizer a block waiting in a list is off limits past its link, so that a stale
// pointer into a finished tween is still reported as a use after free.
void Fence(FreeBlock* block, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(block) + sizeof(FreeBlock),
                              (size + 1) * GRAIN - sizeof(FreeBlock));
#else
    (void)block;
    (void)size;
#endif
}

void Unfence(FreeBlock* block, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, (size + 1) * GRAIN);
#else
    (void)block;
    (void)size;
#endif
}

}  // namespace

void* TweenPool::Take(std::size_t bytes) {
    const std::size_t size = ClassOf(bytes);
    if (size >= CLASSES) return ::operator new(bytes);
    FreeLists& lists = Lists();
    {
        const std::lock_guard lock(lists.mutex);
        if (FreeBlock* block = lists.heads[size]) {
            lists.heads[size] = block->next;
            Unfence(block, size);
            return block;
        }
    }
    return ::operator new((size + 1) * GRAIN);
}

void TweenPool::Give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const std::size_t size = ClassOf(bytes);
    if (size >= CLASSES) {
        ::operator delete(block);
        return;
    }
    FreeLists& lists = Lists();
    const std::lock_guard lock(lists.mutex);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = lists.heads[size];
    lists.heads[size] = free;
    Fence(free, size);
}

}  // namespace engine::detail
