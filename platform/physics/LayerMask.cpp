/*
 * Translates between layer names, indices and mask bits through the name table in the physics
 * system, so names set here last until that system is reset.
 */
#include "platform/physics/LayerMask.h"

#include "platform/physics/PhysicsSystem.h"

namespace rr::platform {

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = PhysicsSystem::Get().layerNames;
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return PhysicsSystem::Get().layerNames[static_cast<std::size_t>(layer)];
}

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Layers 0 and 3 give 1 | 8 = 9. The unsigned shift keeps layer 31 well defined; its mask
        // comes back negative.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<std::int32_t>(mask);
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer > 31) return;
    PhysicsSystem::Get().layerNames[static_cast<std::size_t>(layer)] = std::string(name);
}

} // namespace rr::platform
