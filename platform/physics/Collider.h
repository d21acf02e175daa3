#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/physics/PhysicsWorld.h"

#include <cstdint>

namespace rr::platform {

class Rigidbody;
class PhysicsSystem;

// Base of every collider. While enabled and active it is in the physics world: as part of the
// nearest Rigidbody on its object or a parent (attachedRigidbody), or as a static collider of its
// own. Disabling, deactivating or destroying it takes it out without exit callbacks.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The body it moves with; empty for a static collider or while it is out of the world.
    Ref<Rigidbody> attachedRigidbody() const;
    // World-space box around it; zero-sized at the transform's position while out of the world.
    Bounds bounds() const;
    // The point of the collider nearest to `position`; a point inside returns itself. Out of the
    // world it returns `position`.
    Vector3 ClosestPoint(const Vector3& position) const;

    bool inWorld() const;

    void DeclareFields(FieldVisitor& f) override;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape in the collider's frame, scale not yet applied.
    virtual ShapeDesc Shape() const = 0;
    // Call after a size field changed at run time.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    friend class Physics;

    bool isTrigger_ = false;
    // Physics bookkeeping; the slot is valid while `generation_` matches the system's.
    int slot_ = -1;
    std::uint32_t id_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace rr::platform
