/*
 * Hashes an address to a home slot and walks forward, wrapping at the end, to the address itself
 * or the first empty slot. Insert, Erase and Contains rest on that walk, which ends because Insert
 * grows the table before it passes half full. Erase leaves no gap inside a run, so an empty slot
 * proves absence.
 */
#include "framework/pools/AddressSet.h"

#include <cstdint>
#include <utility>

namespace rr::framework {

std::size_t AddressSet::Home(const void* address) const {
    // Fibonacci hashing: addresses share their low bits (alignment), the high bits of the product
    // spread them.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

std::size_t AddressSet::Probe(const void* address) const {
    // Needs a non-empty table: callers check size_ or grow first.
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(address);
    while (slots_[i] && slots_[i] != address)
        i = (i + 1) & mask;
    return i;
}

bool AddressSet::Contains(const void* address) const {
    if (!address || size_ == 0) return false;
    return slots_[Probe(address)] == address;
}

bool AddressSet::Insert(const void* address) {
    if (!address) return false;
    // At 16 slots the eighth address still fits, (7 + 1) * 2 = 16; a ninth doubles the table.
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t i = Probe(address);
    if (slots_[i]) return false;
    slots_[i] = address;
    ++size_;
    return true;
}

bool AddressSet::Erase(const void* address) {
    if (!address || size_ == 0) return false;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Probe(address);
    if (!slots_[hole]) return false;
    slots_[hole] = nullptr;
    --size_;
    // Later entries of the run move back into the hole when their home does not lie after it.
    for (std::size_t i = (hole + 1) & mask; slots_[i]; i = (i + 1) & mask) {
        const std::size_t home = Home(slots_[i]);
        // The second form is for a wrapped run: with hole 14 and i 1 of 16, homes 15, 0 and 1
        // stay, while home 14 moves.
        const bool homeBetween = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (homeBetween) continue;
        slots_[hole] = std::exchange(slots_[i], nullptr);
        hole = i;
    }
    return true;
}

void AddressSet::Clear() {
    for (auto& slot : slots_)
        slot = nullptr;
    size_ = 0;
}

void AddressSet::Grow() {
    std::vector<const void*> old(slots_.empty() ? 16 : slots_.size() * 2, nullptr);
    old.swap(slots_);
    size_ = 0;
    // Homes depend on the table size, so each address is placed anew.
    for (const void* address : old) {
        if (!address) continue;
        slots_[Probe(address)] = address;
        ++size_;
    }
}

} // namespace rr::framework
