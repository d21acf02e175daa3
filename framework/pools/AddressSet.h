#pragma once

#include <cstddef>
#include <vector>

namespace rr::framework {

// A set of object addresses: open addressing with linear probing, and erasure that moves later
// entries back, so there are no tombstones. It keeps its storage: once grown, steady inserting and
// erasing does not allocate. The null address is never a member.
class AddressSet {
public:
    bool Contains(const void* address) const;
    // False when the address is null or already a member.
    bool Insert(const void* address);
    // False when the address was not a member.
    bool Erase(const void* address);
    void Clear();
    std::size_t Size() const { return size_; }

private:
    std::size_t Home(const void* address) const;
    // The slot holding `address`, or the empty slot where it would go.
    std::size_t Probe(const void* address) const;
    void Grow();

    std::vector<const void*> slots_; // a power of two in size, at most half full
    std::size_t size_ = 0;
};

} // namespace rr::framework
