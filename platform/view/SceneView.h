#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/view/CanvasPass.h"
#include "platform/view/WorldPass.h"

#include <string>

namespace rr::platform {
class Camera;
}

namespace rr::platform::view {

// Draws what the headless models hold at the end of a frame: the world as the active camera sees
// it, then the screens. It only reads the models, once per call; the game runs the same without it.
// The screen's size (platform::Screen) is the canvas size and the camera's pixel size; the picture
// is stretched over the viewport.
class SceneView {
public:
    bool Init(std::string& error);

    WorldPass& world() { return world_; }
    Color background{0.55f, 0.72f, 0.86f, 1.0f};

    // The camera drawn: the main camera, else the enabled one of greatest depth; empty when none.
    static Ref<Camera> ActiveCamera();

    void Draw(int viewportWidth, int viewportHeight);

private:
    WorldPass world_;
    CanvasPass canvas_;
};

} // namespace rr::platform::view
