/*
 * Turns a tap into pointer down, pointer up and a button click, either on a given object or on
 * whatever lies under a screen point. Handlers are arbitrary code and may destroy the object they
 * run on, so each step checks that it still exists before the next one uses it.
 */
#include "platform/ui/PointerEvents.h"

#include "platform/core/ExceptionGuard.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRaycaster.h"

namespace rr::platform {

int UiEvents::PointerDown(GameObject& target, const PointerEventData& eventData) {
    int n = 0;
    HookDispatch::ForEach<IPointerDownHandler>(target, [&](IPointerDownHandler& h) {
        // Counted before the call, so a handler that throws is included.
        ++n;
        Guarded("OnPointerDown", [&] { h.OnPointerDown(eventData); });
    });
    return n;
}

int UiEvents::PointerUp(GameObject& target, const PointerEventData& eventData) {
    int n = 0;
    HookDispatch::ForEach<IPointerUpHandler>(target, [&](IPointerUpHandler& h) {
        ++n;
        Guarded("OnPointerUp", [&] { h.OnPointerUp(eventData); });
    });
    return n;
}

bool UiEvents::Tap(GameObject& target, const PointerEventData& eventData) {
    // The plain reference cannot tell whether the object is gone; this Ref can, and is tested
    // after each round of handlers.
    Ref<GameObject> keep(&target);
    PointerDown(target, eventData);
    if (!keep) return false;
    PointerUp(target, eventData);
    if (!keep) return false;
    auto button = target.GetComponent<Button>();
    return button && button->Click();
}

namespace {

// The hit object or its nearest ancestor with a live, enabled handler of T.
template <class T>
Ref<GameObject> HandlerFrom(GameObject& hit) {
    // Starts at the hit object itself, so its own handler wins over one on a parent.
    for (Transform* t = &hit.transform(); t; t = t->parentPtr()) {
        bool found = false;
        HookDispatch::ForEach<T>(t->gameObject(), [&](T&) { found = true; });
        if (found) return Ref<GameObject>(&t->gameObject());
    }
    return {};
}

} // namespace

bool UiEvents::TapAt(const Vector2& screenPosition, std::int32_t pointerId) {
    auto graphic = UiRaycaster::Raycast(screenPosition);
    if (!graphic) return false;
    Ref<GameObject> hit(&graphic->gameObject());
    const PointerEventData eventData{screenPosition, pointerId};
    if (auto down = HandlerFrom<IPointerDownHandler>(*hit)) PointerDown(*down, eventData);
    if (!hit) return false;
    // Searched afresh after the down handlers ran, so down and up may reach different objects.
    if (auto up = HandlerFrom<IPointerUpHandler>(*hit)) PointerUp(*up, eventData);
    if (!hit) return false;
    auto button = hit->GetComponentInParent<Button>();
    return button && button->Click();
}

} // namespace rr::platform
