#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class btCollisionShape;
class btCollisionObject;
class btRigidBody;
class btCompoundShape;
class btEmptyShape;
class btTypedConstraint;
class btSphereShape;

namespace rr::platform {

// What a collider's shape is, in the collider's own frame (its transform, before scale).
struct ShapeDesc {
    enum class Type { Box, Sphere, Capsule, ConvexMesh };
    Type type = Type::Box;
    Vector3 center;
    Vector3 size = Vector3::one();   // box
    float radius = 0.5f;             // sphere, capsule
    float height = 2.0f;             // capsule, end to end
    int direction = 1;               // capsule axis: 0 x, 1 y, 2 z
    std::span<const Vector3> points; // convex mesh, in the collider's frame
    Vector3 scale = Vector3::one();  // the transform's world scale, baked into the shape
};

// A ray or overlap hit before it is turned into handles: a collider slot and its id.
struct RawHit {
    int slot = -1;
    std::uint32_t id = 0;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

struct RawContactPoint {
    Vector3 point;
    Vector3 normal; // from the second collider of the pair toward the first
    float separation = 0.0f;
};

enum class ContactPhase { Enter, Stay, Exit };

// One contact or trigger event of a collider pair, seen from the pair's first collider (the one
// created first).
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    int slotA = -1, slotB = -1;
    std::uint32_t idA = 0, idB = 0;
    Vector3 relativeVelocity; // A's body minus B's body, before the step that found the contact
    int pointCount = 0;
    std::array<RawContactPoint, 4> points{};
};

enum class JointKind { Fixed, Hinge, Character };

struct JointDesc {
    JointKind kind = JointKind::Fixed;
    int body = -1;      // the joint's own body
    int connected = -1; // -1: anchored to the world
    Vector3 anchor;     // in the own body's transform frame
    Vector3 axis = Vector3::right();
    Vector3 swingAxis = Vector3::up();
    bool useLimits = false;
    float lowLimit = 0.0f, highLimit = 0.0f;      // hinge degrees; character twist degrees
    float swing1Limit = 0.0f, swing2Limit = 0.0f; // character degrees
    bool enableCollision = false;
};

// The Bullet world behind the physics components. Colliders, bodies and joints live in slots;
// a slot's id is unique for the life of the process, so events and queries can be checked against
// a slot that was freed and reused meanwhile. Everything here is main-thread only.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- layers and pairs -------------------------------------------------------------------
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return (layerMasks_[a & 31] >> (b & 31)) & 1u; }
    void SetIgnorePair(int slotA, int slotB, bool ignore);
    bool IsPairIgnored(int slotA, int slotB) const;

    Vector3 gravity{0.0f, -9.81f, 0.0f};

    // --- colliders --------------------------------------------------------------------------
    // `body` >= 0 makes it part of that body at once (see Attach).
    int CreateCollider(const ShapeDesc& shape, bool trigger, int layer, const Vector3& position,
                       const Quaternion& rotation, int body = -1,
                       const Vector3& localPosition = Vector3::zero(),
                       const Quaternion& localRotation = Quaternion::identity());
    void DestroyCollider(int slot);
    std::uint32_t ColliderId(int slot) const;
    bool ColliderAlive(int slot, std::uint32_t id) const;
    void SetShape(int slot, const ShapeDesc& shape);
    void SetTrigger(int slot, bool trigger);
    void SetLayer(int slot, int layer);
    int Layer(int slot) const;
    bool IsTrigger(int slot) const;
    int BodyOf(int slot) const;
    // Whether the collider's pairs make contact events (true when made).
    void SetListens(int slot, bool listens);
    // The world pose of the collider's transform; for an attached collider this moves it within
    // its body (rare: rebuilds the body's shape).
    void SetColliderPose(int slot, const Vector3& position, const Quaternion& rotation);
    // Attaches to a body (-1 detaches). `localPosition`/`localRotation`: the collider's transform
    // in the body's transform frame.
    void Attach(int slot, int body, const Vector3& localPosition, const Quaternion& localRotation);
    Vector3 ClosestPoint(int slot, const Vector3& point) const;
    // The same with the collider's transform placed at `position`/`rotation` instead.
    Vector3 ClosestPointPosed(int slot, const Vector3& point, const Vector3& position,
                              const Quaternion& rotation) const;
    void WorldBounds(int slot, Vector3& min, Vector3& max) const;

    // --- bodies -----------------------------------------------------------------------------
    struct BodyParams {
        float mass = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        bool useGravity = true;
        bool isKinematic = false;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    };
    int CreateBody(const BodyParams& params, const Vector3& position, const Quaternion& rotation);
    void DestroyBody(int slot);
    std::uint32_t BodyId(int slot) const;
    void SetBodyParams(int slot, const BodyParams& params);
    const BodyParams& GetBodyParams(int slot) const;
    // Teleports the body to its transform's pose (code moved it).
    void SetBodyPose(int slot, const Vector3& position, const Quaternion& rotation);
    // The pose its transform should take after a step.
    void GetBodyPose(int slot, Vector3& position, Quaternion& rotation) const;
    bool BodyMovedInLastStep(int slot) const;
    // The body's solid colliders, then its triggers.
    std::span<const int> SolidCollidersOf(int slot) const;
    std::span<const int> TriggersOf(int slot) const;
    Vector3 Velocity(int slot) const;
    void SetVelocity(int slot, const Vector3& v);
    Vector3 AngularVelocity(int slot) const;
    void SetAngularVelocity(int slot, const Vector3& w);
    void AddForce(int slot, const Vector3& force, ForceMode mode);
    void AddTorque(int slot, const Vector3& torque, ForceMode mode);
    void AddForceAtPosition(int slot, const Vector3& force, const Vector3& position, ForceMode mode);
    Vector3 CenterOfMass(int slot) const; // in the body's transform frame
    void SetCenterOfMass(int slot, const Vector3& local);
    void ResetCenterOfMass(int slot);
    Vector3 WorldCenterOfMass(int slot) const;
    Vector3 InertiaTensor(int slot) const;
    void MovePosition(int slot, const Vector3& position);
    void MoveRotation(int slot, const Quaternion& rotation);
    bool IsSleeping(int slot) const;
    void Sleep(int slot);
    void WakeUp(int slot);

    // --- joints -----------------------------------------------------------------------------
    int CreateJoint(const JointDesc& desc);
    void DestroyJoint(int slot);
    // False once either body has left the world.
    bool JointActive(int slot) const;

    // --- stepping ---------------------------------------------------------------------------
    void Step(float dt);
    std::span<const ContactEvent> Events() const { return events_; }

    // --- queries ----------------------------------------------------------------------------
    // Hits sorted by distance; returns how many were written.
    int Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask,
                bool hitTriggers, std::span<RawHit> out);
    bool RaycastClosest(const Vector3& origin, const Vector3& direction, float maxDistance,
                        std::uint32_t mask, bool hitTriggers, RawHit& hit);
    // Colliders touching the sphere, each once, in the order of their slots' ids.
    int OverlapSphere(const Vector3& center, float radius, std::uint32_t mask, bool hitTriggers,
                      std::span<RawHit> out);

    int ColliderCount() const { return liveColliders_; }
    int BodyCount() const { return liveBodies_; }

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::array<std::uint32_t, 32> layerMasks_;
    std::vector<ContactEvent> events_;
    int liveColliders_ = 0;
    int liveBodies_ = 0;
};

} // namespace rr::platform
