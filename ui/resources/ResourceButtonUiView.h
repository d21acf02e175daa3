#pragma once

#include "platform/core/Behaviour.h"
#include "ui/resources/ResourceUiView.h"
#include "ui/widgets/StateButtonUiView.h"

namespace rr::ui {

// Holds a resource line and a state button for the scene to wire; no behaviour of its own.
class ResourceButtonUiView final : public platform::Behaviour {
    RR_COMPONENT(ResourceButtonUiView)

public:
    platform::Ref<ResourceUiView> resourceView;
    platform::Ref<StateButtonUiView> buttonView;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("resourceView", resourceView);
        f("buttonView", buttonView);
    }
};

} // namespace rr::ui
