#pragma once

#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rr::platform {

// A set of the 32 layers, one bit each; layer names are project settings kept here.
struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t v) : value(v) {}
    constexpr operator std::int32_t() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(value) >> layer) & 1u);
    }

    // -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one outside 0 to 31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static std::int32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (an empty name clears it). Layer 0 is "Default" until renamed.
    static void SetLayerName(int layer, std::string_view name);

    void DeclareFields(FieldVisitor& f) { f("value", value); }
};

inline constexpr std::int32_t kAllLayers = -1;

} // namespace rr::platform
