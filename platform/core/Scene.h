#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rr::platform {

class GameObject;

// A value handle to a loaded (or once loaded) scene; reads invalid once the scene is unloaded.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    // Empty for an invalid handle.
    std::string name() const;
    // -1 for an unregistered or invalid scene.
    int buildIndex() const;
    std::size_t rootCount() const;
    // Replaces `out` with the root objects in order.
    void GetRootGameObjects(std::vector<Ref<GameObject>>& out) const;

    // Engine use: the handle of a scene by its id.
    explicit Scene(std::int32_t handle) : handle_(handle) {}

    std::int32_t handle() const { return handle_; }
    bool operator==(const Scene&) const = default;

private:
    std::int32_t handle_ = 0;
};

} // namespace rr::platform
