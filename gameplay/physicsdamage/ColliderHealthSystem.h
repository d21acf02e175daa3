#pragma once

#include "gameplay/health/HealthDealers.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/rx/ReactiveCommand.h"

#include <optional>

namespace rr::gameplay {

// A trigger contact as the collider health reports it: the other collider and, when that one has a
// body, its velocity relative to this actor.
struct ColliderTriggerContact {
    platform::Ref<platform::Collider> collider;
    std::optional<platform::Vector3> relativeVelocity;
};

// A health component that hurts itself by the relative speed of the bodies that hit it or pass
// through its trigger volumes.
class ColliderHealthSystem : public HealthSystemComponent {
    RR_COMPONENT(ColliderHealthSystem)

public:
    platform::AnimationCurve DamagePerVelocityScale = platform::AnimationCurve::Linear(0.0f, 0.0f, 5000.0f, 5000.0f);
    // Only bodies on these layers hurt it; an empty mask becomes every layer when it starts.
    platform::LayerMask physicsDamageOnlyFrom;
    platform::Vector3 selfVelocity;
    platform::Vector3 lastSelfPos;
    DamageDealer selfDamageDealer{DamageType::Normal};

    // Fired before any damage.
    platform::rx::ReactiveCommand<ColliderTriggerContact> OnColliderEnteredTrigger;
    platform::rx::ReactiveCommand<ColliderTriggerContact> OnColliderStayInTrigger;
    platform::rx::ReactiveCommand<platform::Collision> OnColliderEnteredCollider;
    platform::rx::ReactiveCommand<platform::Collision> OnColliderStayCollider;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionStay(const platform::Collision& collision) override;

private:
    void TriggerContact(platform::Collider& other, platform::rx::ReactiveCommand<ColliderTriggerContact>& command);
    void CollisionContact(const platform::Collision& collision,
                          platform::rx::ReactiveCommand<platform::Collision>& command);
    void HurtSelf(const platform::Vector3& relativeVelocity);
};

} // namespace rr::gameplay
