#pragma once

#include "platform/math/Vector2.h"

#include <cstdint>

namespace rr::platform {

class GameObject;

// What a UI component learns about a finger on it; the position is in screen pixels.
struct PointerEventData {
    Vector2 position;
    std::int32_t pointerId = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Delivers pointer events to the live, enabled components of one object that handle them.
class UiEvents {
public:
    // Returns how many handlers received the event.
    static int PointerDown(GameObject& target, const PointerEventData& eventData = {});
    static int PointerUp(GameObject& target, const PointerEventData& eventData = {});
    // A whole tap: down, up, then the object's Button (if any) is clicked. True when a button took
    // the click.
    static bool Tap(GameObject& target, const PointerEventData& eventData = {});
    // A player's tap at a screen point: down and up go to the nearest object with handlers from the
    // topmost graphic under the point (UiRaycaster) up its parents, then the nearest button from
    // there up is clicked. False when nothing is under the point or no button took the click.
    static bool TapAt(const Vector2& screenPosition, std::int32_t pointerId = 0);
};

} // namespace rr::platform
