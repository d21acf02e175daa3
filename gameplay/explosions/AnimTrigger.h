#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>

namespace rr::gameplay {

// Fires an animator trigger when the player's vehicle enters its trigger volume.
class AnimTrigger : public platform::Behaviour {
    RR_COMPONENT(AnimTrigger)

public:
    platform::Ref<platform::GameObject> ObjAnim;
    std::string NameTrigger;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("ObjAnim", ObjAnim);
        f("NameTrigger", NameTrigger);
    }

protected:
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace rr::gameplay
