#pragma once

#include <cstddef>

namespace rr::framework {

// Recycles the storage of routine coroutine frames, so that starting routines in steady play does not
// reach the heap. Blocks are kept per size class and never returned to the system. Main thread only.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
    // Blocks waiting for reuse, over every size class.
    static std::size_t IdleBlocks();
};

} // namespace rr::framework
