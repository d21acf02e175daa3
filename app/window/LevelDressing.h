#pragma once

#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/view/WorldBatch.h"

#include <vector>

namespace rr::platform {
class Camera;
namespace view {
class WorldPass;
}
}

namespace rr::app {

// What a level's scene holds without renderers, drawn in the window: the ground, the road along its
// centre line, the borders beside it, the walls and the finish line; and the colours of the layers
// whose renderers have no material colour (vehicle, zombies, hazards). The road is static, so its
// geometry is worked out once when it appears.
class LevelDressing {
public:
    static void Install(platform::view::WorldPass& world);

    void Add(platform::view::WorldBatch& batch, const platform::Camera& camera);

private:
    struct Box {
        platform::Matrix4x4 toWorld;
        platform::Bounds bounds;
        platform::Color color;
    };
    struct Quad {
        platform::Vector3 corners[4];
        platform::Color color;
    };

    bool Find();
    void Build(const platform::GameObject& road);

    platform::Ref<platform::GameObject> road_;
    int retryIn_ = 0;
    std::vector<Quad> quads_;
    std::vector<Box> boxes_;
};

} // namespace rr::app
