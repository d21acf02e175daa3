#pragma once

#include "platform/core/Component.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

#include <cstdint>

namespace rr::platform {

class PhysicsSystem;

// A simulated body. Its colliders are those on its object and on children that have no nearer
// Rigidbody. Each step the body's velocity takes gravity and the gathered forces, then is damped by
// clamp(1 - drag * dt, 0, 1); the resulting pose is written to its transform. Moving the transform
// from code teleports the body.
class Rigidbody final : public Component {
    RR_COMPONENT(Rigidbody)

public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Values at or below zero are raised to a tiny positive mass.
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);

    // In the body's own space (its transform's position and rotation, no scale). Computed from the
    // colliders until set; ResetCenterOfMass goes back to the computed one.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Diagonal of the inertia tensor in the body's principal frame.
    Vector3 inertiaTensor() const;

    // The body's pose as the simulation has it.
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from `position` fading linearly to nothing at `radius` (no fading for a radius of
    // 0); `upwardsModifier` lowers the apparent centre of the explosion, so bodies are lifted.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Applied at the next step: a kinematic body moves there (and gets the velocity of that move),
    // a dynamic one is placed there keeping its velocity.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    bool inWorld() const;

    void DeclareFields(FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    void PushParams();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;

    // A centre of mass set while out of the world waits here for the body to join it.
    bool centerOfMassSet_ = false;
    Vector3 centerOfMass_;

    int slot_ = -1;
    std::uint64_t generation_ = 0;
};

} // namespace rr::platform
