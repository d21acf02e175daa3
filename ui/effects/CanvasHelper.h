#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace rr::ui {

// Carries positions and rectangles between two canvases of different sizes, each taken by its
// rectangle's size delta. An axis on which the source has no size maps 1:1 (logged).
class CanvasHelper {
public:
    static platform::Vector2 CanvasPosFromAnotherCanvas(const platform::RectTransform& from,
                                                        const platform::RectTransform& to,
                                                        const platform::Vector2& sourcePosition);
    // Moves `objT` under `to`, at the place and rotation it had under `from` scaled to `to`'s size;
    // with `autoSizeDelta` its size scales too.
    static void MoveFromAnotherCanvas(platform::RectTransform& from, platform::RectTransform& to,
                                      platform::RectTransform& objT, bool autoSizeDelta);

private:
    static platform::Vector2 Ratio(const platform::RectTransform& from, const platform::RectTransform& to);
};

} // namespace rr::ui
