#pragma once

#include "gameplay/health/HealthDealers.h"
#include "gameplay/physicsdamage/FakePhysicsWatcher.h"
#include "gameplay/zombies/ZombieParameters.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

#include <memory>

namespace rr::gameplay {

// The huge zombie's weapon on its model: hurts what of the masked layers it touches, and throws a
// hit body with the velocity its watcher measures on the swinging part.
class ZombieWeapon : public platform::Behaviour {
    RR_COMPONENT(ZombieWeapon)

public:
    platform::Ref<platform::GameObject> selfZombie;
    platform::Ref<FakePhysicsWatcher> selfPhysicsWatcher;
    std::shared_ptr<HugeZombieParameters> zp;
    platform::Ref<platform::Collider> coll;
    DamageDealer damageDealer{DamageType::Normal};

    // Whether the layer's bit is set in the mask.
    static bool LayerCheck(int layer, int mask);

    // Animation events reach only the animator's own object: the model passes the end of the
    // attack clip on to its zombie.
    void AttackEnd();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};

} // namespace rr::gameplay
