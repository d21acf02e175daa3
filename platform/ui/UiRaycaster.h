#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace rr::platform {

class Graphic;

// Finds what a finger at a screen point touches: the topmost graphic that takes raycasts, over the
// screen-space canvases of the loaded scenes. Canvases stack by `sortingOrder` (equal orders in
// scene order); inside a canvas later siblings lie on top of earlier ones and children on top of
// their parent. A graphic takes the finger while it is enabled, active in hierarchy and a
// `raycastTarget`, and every enabled canvas group above it `blocksRaycasts`. World-space canvases
// are not hit (nothing aims a finger at them).
class UiRaycaster {
public:
    static Ref<Graphic> Raycast(const Vector2& screenPosition);
};

} // namespace rr::platform
