#pragma once

#include "gameplay/health/HealthDealers.h"
#include "gameplay/physicsdamage/FakePhysicsWatcher.h"
#include "platform/core/Behaviour.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/rx/IDisposable.h"

#include <optional>
#include <vector>

namespace rr::gameplay {

// Sits on a moving body and hurts, by speed, the health components it touches, and every frame
// those that pass close to it while it moves fast.
class PhysicsDamageDealer : public platform::Behaviour {
    RR_COMPONENT(PhysicsDamageDealer)

public:
    platform::LayerMask damageLayers;
    platform::AnimationCurve damagePerVelocity = platform::AnimationCurve::Linear(0.0f, 0.0f, 1000.0f, 1000.0f);
    float minSelfVelocity = 0.5f;
    // Compared with the squared distance from the dealer's centre to an actor's.
    float minDetectRange = 10.0f;
    // Compared with the squared distance from an actor to the nearest point of the dealer's collider.
    float colliderRange = 1.0f;
    platform::Ref<FakePhysicsWatcher> fakePhysicsWatcher;
    platform::Ref<platform::Rigidbody> selfRb;
    platform::Ref<platform::Collider> collisionCollider;
    platform::Ref<platform::Renderer> renderer;
    // Its current speed (not squared), as the per-frame routine last measured it.
    float sqrVelocity = 0.0f;
    DamageDealer damageDealer{DamageType::Physics};

    // The watcher's velocity when there is a watcher, else the body's.
    platform::Vector3 OwnVelocity() const;
    // Stops the per-frame routine.
    void Release();
    // One frame of the routine: measures the speed and, when fast enough, hurts the actors nearby.
    void Tick();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBecameInvisible() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    void ProximityPass();
    void Contact(platform::GameObject& other, const platform::Collision* collision,
                 const platform::Rigidbody* otherBody);

    std::vector<platform::Ref<platform::Component>> damagedComponenct;
    platform::rx::DisposablePtr routineDisposable;
    bool firstFrame_ = true;
};

} // namespace rr::gameplay
