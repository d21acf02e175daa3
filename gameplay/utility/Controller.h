#pragma once

#include "gameplay/ragdoll/FollowBones.h"
#include "platform/core/Behaviour.h"

#include <vector>

namespace rr::gameplay {

// Drives a set of fake ragdolls: every frame each one's limbs follow its bound points.
class Controller : public platform::Behaviour {
    RR_COMPONENT(Controller)

public:
    std::vector<platform::Ref<FollowBones>> zombieFakeRagdoll;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("zombieFakeRagdoll", zombieFakeRagdoll);
    }

protected:
    void Update() override {
        for (const auto& ragdoll : zombieFakeRagdoll)
            if (auto* bones = ragdoll.get()) bones->Calculate();
    }
};

} // namespace rr::gameplay
