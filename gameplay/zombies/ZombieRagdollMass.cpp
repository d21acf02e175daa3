/*
 * Splits a total mass equally among the object's direct children and logs an error for a child
 * that has no rigid body.
 */
#include "gameplay/zombies/ZombieRagdollMass.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace rr::gameplay {

void ZombieRagdollMass::SetMass(std::int32_t mass) {
    auto& self = transform();
    const std::size_t count = self.childCount();
    if (count == 0) return;
    // The divisor counts children without a body too: 60 over four children gives 15 each, even
    // when one of them cannot take its share.
    const float each = static_cast<float>(mass) / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto& child = self.ChildAt(i).gameObject();
        if (auto body = child.GetComponent<platform::Rigidbody>())
            body->SetMass(each);
        else
            platform::Log::Error(name() + ": the ragdoll part " + child.name() + " has no rigid body");
    }
}

} // namespace rr::gameplay
