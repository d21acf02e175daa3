/*
 * Keeps a root canvas matched to the screen and maintains the shared list of enabled canvases.
 * Enabling a canvas lists and fits it; LateUpdate fits it again when the screen size or scale
 * factor differs from the values the last fit recorded.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/EnabledList.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/ui/UiObject.h"

namespace rr::platform {

namespace {
EnabledList<Canvas>& Enabled() {
    static EnabledList<Canvas> list;
    return list;
}
} // namespace

const std::vector<Ref<Canvas>>& Canvas::enabledCanvases() {
    return Enabled().items();
}

void Canvas::OnDisable() {
    Enabled().Remove(*this);
}

void Canvas::Awake() {
    EnsureRectTransform(gameObject());
}

void Canvas::OnEnable() {
    Enabled().Add(*this);
    FitToScreen();
}

void Canvas::LateUpdate() {
    if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_ || scaleFactor != fittedScale_)
        FitToScreen();
}

void Canvas::FitToScreen() {
    // Recorded before the early returns, so that a world-space or nested canvas does not come back
    // here every frame.
    fittedWidth_ = Screen::width();
    fittedHeight_ = Screen::height();
    fittedScale_ = scaleFactor;
    if (renderMode == RenderMode::WorldSpace) return;
    // A canvas inside another one is laid out by its parent.
    if (Transform* parent = transform().parentPtr())
        if (parent->gameObject().GetComponentInParent<Canvas>(true)) return;
    auto rect = EnsureRectTransform(gameObject());
    // A zero or negative factor counts as 1, which keeps the division below valid.
    const float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const float w = static_cast<float>(fittedWidth_), h = static_cast<float>(fittedHeight_);
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::zero());
    rect->SetPivot({0.5f, 0.5f});
    // A 1920 x 1080 screen at scale 2 gives 960 x 540 units, which the local scale turns back into
    // 1920 x 1080. Centred on (960, 540), its lower left corner falls on (0, 0).
    rect->SetSizeDelta({w / scale, h / scale});
    transform().SetLocalScale({scale, scale, scale});
    transform().SetPosition({w * 0.5f, h * 0.5f, 0.0f});
}

void Canvas::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("renderMode", renderMode);
    f("worldCamera", worldCamera);
    f("planeDistance", planeDistance);
    f("scaleFactor", scaleFactor);
    f("sortingOrder", sortingOrder);
}

} // namespace rr::platform
