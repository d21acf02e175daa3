#include "framework/routines/RoutineFramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define RR_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define RR_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define RR_POISON(address, size) ((void)(address), (void)(size))
#define RR_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace rr::framework {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64; // frames up to 4 KiB are recycled; larger ones use the heap

struct FreeBlock {
    FreeBlock* next;
};

// Plain pointers in static storage: nothing to destroy at exit, and idle blocks stay reachable.
std::array<FreeBlock*, kClasses> freeLists{};
std::size_t idleBlocks = 0;

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

} // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) return ::operator new(size);
    if (FreeBlock* block = freeLists[sizeClass]) {
        RR_UNPOISON(block, (sizeClass + 1) * kGranule);
        freeLists[sizeClass] = block->next;
        --idleBlocks;
        return block;
    }
    return ::operator new((sizeClass + 1) * kGranule);
}

void RoutineFramePool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* entry = static_cast<FreeBlock*>(block);
    entry->next = freeLists[sizeClass];
    freeLists[sizeClass] = entry;
    ++idleBlocks;
    // A frame used after it was freed still trips the address sanitizer.
    RR_POISON(static_cast<char*>(block) + sizeof(FreeBlock), (sizeClass + 1) * kGranule - sizeof(FreeBlock));
}

std::size_t RoutineFramePool::IdleBlocks() {
    return idleBlocks;
}

} // namespace rr::framework
