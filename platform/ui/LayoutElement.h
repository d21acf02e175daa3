#pragma once

#include "platform/core/Behaviour.h"

namespace rr::platform {

// Overrides how a layout group sizes this child. A negative value means "not set": the group then
// takes the child's current size as its preferred size, 0 as its minimum and 0 as its flexibility.
class LayoutElement final : public Behaviour {
    RR_COMPONENT(LayoutElement)

public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    void DeclareFields(FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("ignoreLayout", ignoreLayout);
        f("minWidth", minWidth);
        f("minHeight", minHeight);
        f("preferredWidth", preferredWidth);
        f("preferredHeight", preferredHeight);
        f("flexibleWidth", flexibleWidth);
        f("flexibleHeight", flexibleHeight);
    }
};

} // namespace rr::platform
