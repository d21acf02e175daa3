#include "platform/ui/PointerEvents.h"

#include "platform/core/ExceptionGuard.h"
#include "platform/core/HookDispatch.h"
#include "platform/ui/Button.h"

namespace rr::platform {

int UiEvents::PointerDown(GameObject& target, const PointerEventData& eventData) {
    int n = 0;
    HookDispatch::ForEach<IPointerDownHandler>(target, [&](IPointerDownHandler& h) {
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
    Ref<GameObject> keep(&target);
    PointerDown(target, eventData);
    if (!keep) return false;
    PointerUp(target, eventData);
    if (!keep) return false;
    auto button = target.GetComponent<Button>();
    return button && button->Click();
}

} // namespace rr::platform
