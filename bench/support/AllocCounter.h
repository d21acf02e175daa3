#pragma once

#include <cstdint>

namespace rr::bench {

// Heap allocations made by this process since start (operator new is replaced in AllocCounter.cpp).
std::uint64_t AllocationCount();

// Counts the allocations made between construction and Count().
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    std::uint64_t Count() const { return AllocationCount() - start_; }

private:
    std::uint64_t start_;
};

} // namespace rr::bench
