#pragma once

#include <cstdint>

namespace rr::gameplay {

struct EngineExtensions {
    // True when the layer's bit is set in the mask; the layer number wraps modulo 32, so a bad layer
    // maps to some bit instead of shifting out of range.
    static constexpr bool LayerCheck(std::int32_t mask, int layer) {
        const auto bits = static_cast<std::uint32_t>(mask);
        const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
        return (bits | bit) == bits;
    }
};

} // namespace rr::gameplay
