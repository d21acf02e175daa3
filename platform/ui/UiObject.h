#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rr::platform {

// UI components live on objects with a RectTransform; the first UI component added gives the
// object one.
inline Ref<RectTransform> EnsureRectTransform(GameObject& object) {
    if (auto r = object.GetComponent<RectTransform>()) return r;
    return object.AddComponent<RectTransform>();
}

} // namespace rr::platform
