#pragma once

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/view/GlProgram.h"
#include "platform/view/WorldBatch.h"

#include <array>
#include <functional>
#include <string>

namespace rr::platform {
class Camera;
class Renderer;
}

namespace rr::platform::view {

// The 3D part of a frame, seen by one camera: every visible renderer as its bounds (a box, or the
// sphere or capsule of a collider on its object) in its material's colour or its layer's, line
// renderers as lines, live particles as small squares, and whatever the dressing adds (the parts
// of a scene that have no renderer, such as a road).
class WorldPass {
public:
    using Dressing = std::function<void(WorldBatch&, const Camera&)>;

    WorldPass();
    bool Init(std::string& error);

    void SetLayerColor(int layer, const Color& color);
    const Color& LayerColor(int layer) const;
    void SetDressing(Dressing dressing) { dressing_ = std::move(dressing); }

    // The camera's projection times its world-to-camera matrix, in OpenGL's clip space.
    static Matrix4x4 ViewProjection(const Camera& camera);

    // Reads the models into the batch.
    void Collect(const Camera& camera);
    void Draw(const Matrix4x4& viewProjection);
    const WorldBatch& batch() const { return batch_; }

private:
    void AddRenderer(Renderer& renderer, std::int32_t cullingMask);
    void AddParticles(const Camera& camera);

    GlProgram program_;
    GlStreamBuffer triangles_;
    GlStreamBuffer lines_;
    int viewProjection_ = -1;
    std::array<Color, 32> layerColors_{};
    Dressing dressing_;
    WorldBatch batch_;
};

} // namespace rr::platform::view
