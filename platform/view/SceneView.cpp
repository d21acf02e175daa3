/*
 * Draws one frame in two layers: the world through the chosen camera, then the canvases on top.
 * Without a camera the world is skipped and the canvases still appear over the background.
 */
#include "platform/view/SceneView.h"

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/view/Gl.h"

#ifndef RR_VIEW_FONT
#define RR_VIEW_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace rr::platform::view {

bool SceneView::Init(std::string& error) {
    return world_.Init(error) && canvas_.Init(RR_VIEW_FONT, error);
}

Ref<Camera> SceneView::ActiveCamera() {
    if (auto main = Camera::main()) return main;
    Ref<Camera> best;
    for (const auto& ref : RenderSystem::cameras()) {
        Camera* c = ref.get();
        // The strict comparison keeps the first camera listed when depths are equal.
        if (c && c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = ref;
    }
    return best;
}

void SceneView::Draw(int viewportWidth, int viewportHeight) {
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (auto camera = ActiveCamera()) {
        world_.Collect(*camera);
        world_.Draw(WorldPass::ViewProjection(*camera));
    }
    canvas_.Collect();
    // Canvas pixels, not viewport pixels: the viewport set above does the stretching to the
    // window.
    canvas_.Draw(Screen::width(), Screen::height());
}

} // namespace rr::platform::view
