/*
 * Holds an optional safe area and reports it in screen units or as anchors in 0..1. While none is
 * set, the whole screen counts as the area.
 */
#include "platform/ui/SafeArea.h"

#include "platform/core/Engine.h"
#include "platform/input/Screen.h"

#include <algorithm>
#include <optional>

namespace rr::platform {

namespace {
std::optional<Rect>& Area() {
    static std::optional<Rect> area;
    // The static initializer registers the reset hook just once, on first use.
    static const bool hook = [] {
        Engine::AddResetHook([] { area.reset(); });
        return true;
    }();
    (void)hook;
    return area;
}
} // namespace

Rect SafeArea::rect() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!Area()) return {0.0f, 0.0f, w, h};
    const Rect& a = *Area();
    // Clamped on reading, not in Set, so the result follows the current screen size: on a width of
    // 1000, -50 to 1200 becomes 0 to 1000.
    const float xMin = std::clamp(a.xMin(), 0.0f, w), xMax = std::clamp(a.xMax(), 0.0f, w);
    const float yMin = std::clamp(a.yMin(), 0.0f, h), yMax = std::clamp(a.yMax(), 0.0f, h);
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void SafeArea::Set(const Rect& area) {
    Area() = area;
}

void SafeArea::Clear() {
    Area().reset();
}

Vector2 SafeArea::anchorMin() {
    const Rect r = rect();
    return {r.xMin() / static_cast<float>(Screen::width()), r.yMin() / static_cast<float>(Screen::height())};
}

Vector2 SafeArea::anchorMax() {
    const Rect r = rect();
    return {r.xMax() / static_cast<float>(Screen::width()), r.yMax() / static_cast<float>(Screen::height())};
}

} // namespace rr::platform
