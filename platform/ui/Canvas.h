#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Camera.h"

#include <cstdint>
#include <vector>

namespace rr::platform {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. In the screen-space modes its rectangle covers the screen (in canvas
// units: pixels ÷ `scaleFactor`) with its pivot at the centre and its object placed so that a
// world position under it reads as screen pixels: (0, 0) is the bottom left corner. The rectangle
// follows screen size changes once a frame. In world space the rectangle is left as authored.
class Canvas final : public Behaviour {
    RR_COMPONENT(Canvas)

public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    // Distance in front of the camera in ScreenSpaceCamera mode.
    float planeDistance = 100.0f;
    float scaleFactor = 1.0f;
    std::int32_t sortingOrder = 0;

    // Fits the rectangle to the screen now (the canvas does it when enabled and when the screen
    // size changes).
    void FitToScreen();

    // The enabled canvases of every scene, in no particular order (may hold empty handles).
    static const std::vector<Ref<Canvas>>& enabledCanvases();

    void DeclareFields(FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    template <class>
    friend class EnabledList;

    std::int32_t enabledIndex_ = -1;
    int fittedWidth_ = 0;
    int fittedHeight_ = 0;
    float fittedScale_ = 0.0f;
};

} // namespace rr::platform
