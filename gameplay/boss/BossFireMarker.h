#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace rr::gameplay {

// A target of the boss's turrets; its marker shows while a boss turret aims here.
class BossFireMarker : public platform::Behaviour {
    RR_COMPONENT(BossFireMarker)

public:
    platform::Ref<platform::GameObject> marker;

    void EnableMarker(bool value);

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("marker", marker);
    }
};

} // namespace rr::gameplay
