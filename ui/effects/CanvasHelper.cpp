/*
 * Converts positions and rectangles between canvases by one scale factor per axis. Ratio() derives
 * the factors from the two size deltas, and both public methods multiply by them. The move also
 * reparents the object, so it reads what it needs under the source before it attaches the object
 * to the target.
 */
#include "ui/effects/CanvasHelper.h"

#include "framework/logging/GameLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace rr::ui {

// From a 1000x500 canvas to a 2000x500 one this gives (2, 1), so the position (100, 50) becomes
// (200, 50).
platform::Vector2 CanvasHelper::Ratio(const platform::RectTransform& from, const platform::RectTransform& to) {
    const platform::Vector2 source = from.sizeDelta();
    const platform::Vector2 target = to.sizeDelta();
    const auto axis = [&](float s, float t) {
        // Each axis is checked on its own: a zero width does not stop the height from being
        // scaled, and nothing is divided by zero.
        if (s != 0.0f) return t / s;
        framework::GameLog::LogError("CanvasHelper: canvas \"" + from.gameObject().name() +
                                     "\" has no size; positions keep their values");
        return 1.0f;
    };
    return {axis(source.x, target.x), axis(source.y, target.y)};
}

platform::Vector2 CanvasHelper::CanvasPosFromAnotherCanvas(const platform::RectTransform& from,
                                                           const platform::RectTransform& to,
                                                           const platform::Vector2& sourcePosition) {
    const platform::Vector2 ratio = Ratio(from, to);
    return {sourcePosition.x * ratio.x, sourcePosition.y * ratio.y};
}

void CanvasHelper::MoveFromAnotherCanvas(platform::RectTransform& from, platform::RectTransform& to,
                                         platform::RectTransform& objT, bool autoSizeDelta) {
    // The object first joins the source canvas, and both anchors go to zero, so that the anchored
    // position read below is relative to that canvas and can be scaled by the ratio.
    objT.transform().SetParent(&from.transform(), true);
    objT.SetAnchorMin(platform::Vector2::zero());
    objT.SetAnchorMax(platform::Vector2::zero());
    const platform::Vector2 ratio = Ratio(from, to);
    const platform::Vector2 anchored = objT.anchoredPosition();
    const platform::Vector2 position{anchored.x * ratio.x, anchored.y * ratio.y};
    // Read before the second SetParent() and written back after it, as is the position.
    const platform::Quaternion rotation = objT.transform().localRotation();
    objT.transform().SetParent(&to.transform(), false);
    objT.SetAnchoredPosition(position);
    objT.transform().SetLocalRotation(rotation);
    if (autoSizeDelta) {
        const platform::Vector2 size = objT.sizeDelta();
        objT.SetSizeDelta({size.x * ratio.x, size.y * ratio.y});
    }
}

} // namespace rr::ui
