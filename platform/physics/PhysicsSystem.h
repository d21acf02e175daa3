#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsWorld.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rr::platform {

class Collider;
class Rigidbody;
class Joint;
class GameObject;
class Transform;

// The module's state behind the components and the Physics facade: the Bullet world, which
// component owns which slot, and the step (sync, simulate, write back, dispatch). One per process;
// Engine::Reset replaces it with a fresh one.
class PhysicsSystem {
public:
    static PhysicsSystem& Get();
    // The Physics-phase step and the reset hook; done once, before main.
    static void InstallHooks();
    // Bumped by every reset; a component's slot is valid only for the generation it was made in.
    static std::uint64_t Generation();

    PhysicsWorld& world() { return *world_; }

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void ReshapeCollider(Collider& c);

    // Pushes transforms moved by code to the world (before every query). With `layers`, also the
    // objects' layers (before every step).
    void Sync(bool layers = false);
    void Simulate(float dt);

    bool queriesHitTriggers = true;
    std::array<std::string, 32> layerNames;

    Ref<Collider> ColliderAt(int slot) const;
    Ref<Rigidbody> BodyAt(int slot) const;

private:
    PhysicsSystem();
    static void Reset();

    struct ColliderEntry {
        Ref<Collider> ref;
        Ref<Transform> transform;
        Ref<Transform> parent; // a new parent may mean a new body
        std::uint64_t changeCount = 0;
        Vector3 scale;
        int layer = 0;
        bool onBodyObject = false; // shares its object with its body: moves with it
        bool listens = true;       // as last told to the world
    };
    struct BodyEntry {
        Ref<Rigidbody> ref;
        Ref<Transform> transform;
        std::uint64_t changeCount = 0;
        int depth = 0; // of its transform in the hierarchy
    };

    void AttachToBody(int colliderSlot, Collider& c);
    void BuildJoints();
    void WriteBack();
    void Dispatch();

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<ColliderEntry> colliders_;
    std::vector<BodyEntry> bodies_;
    std::vector<Ref<Joint>> joints_;
    // Body slots, parents before children, so writing a parent's pose never undoes a child's.
    std::vector<int> writeOrder_;
    bool writeOrderDirty_ = false;
    std::vector<Ref<Collider>> scratch_;
    std::vector<int> detached_;
    bool jointsDirty_ = false;
    bool dispatching_ = false;
};

} // namespace rr::platform
