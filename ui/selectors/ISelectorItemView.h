#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace rr::ui {

// A card of a selector layout.
class ISelectorItemView {
public:
    virtual ~ISelectorItemView() = default;
    virtual platform::Ref<platform::Transform> Transform() = 0;
    virtual void BecameActive(int index, bool immediately) = 0;
    virtual void BecameInactive(int index, bool immediately) = 0;
};

} // namespace rr::ui
