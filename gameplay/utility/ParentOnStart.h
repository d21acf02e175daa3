#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

namespace rr::gameplay {

// Moves under `parentTo` when it starts, keeping its world placement.
class ParentOnStart : public platform::Behaviour {
    RR_COMPONENT(ParentOnStart)

public:
    platform::Ref<platform::Transform> parentTo;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("parentTo", parentTo);
    }

protected:
    void Start() override { transform().SetParent(parentTo, true); }
};

} // namespace rr::gameplay
