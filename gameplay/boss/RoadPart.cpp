/*
 * Tests a road piece's ends against the camera's view, where viewport y runs from 0 at the bottom
 * to 1 at the top.
 */
#include "gameplay/boss/RoadPart.h"

#include "platform/render/Camera.h"

namespace rr::gameplay {

bool RoadPart::IsPassed(const platform::Camera& camera) const {
    const auto* end = endTransform.get();
    return end && camera.WorldToViewportPoint(end->position()).y < 0.0f;
}

bool RoadPart::IsVisible(const platform::Camera& camera) const {
    const auto* begin = beginTransform.get();
    return !begin || camera.WorldToViewportPoint(begin->position()).y < 1.0f;
}

} // namespace rr::gameplay
