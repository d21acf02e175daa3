#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

namespace rr::gameplay {

// Marks a body model's front bucket, which turns faster than the vehicle.
class Kovsh_model : public platform::Behaviour {
    RR_COMPONENT(Kovsh_model)

public:
    platform::Ref<platform::Transform> kovsh_model;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("kovsh_model", kovsh_model);
    }
};

} // namespace rr::gameplay
