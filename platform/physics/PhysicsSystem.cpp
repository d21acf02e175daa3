/*
 * Ties the component scene to the slot-based PhysicsWorld, with one table entry per collider slot
 * and body slot. Simulate copies moved transforms in, builds joints, steps, copies moved bodies
 * back and raises contact callbacks, in that order. Transform change counters separate moves made
 * by code from poses the system wrote itself. The single system is created on first use; a reset
 * destroys it and raises the generation, which makes slots still held by components stale at once.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace rr::platform {

namespace {

// Starts above the 0 that colliders and joints hold by default, so one that was never added cannot
// match.
std::uint64_t gGeneration = 1;

// Components still alive when the process exits see a new generation, so they never reach a
// system that static destruction has already taken down.
struct SystemHolder {
    std::unique_ptr<PhysicsSystem> system;
    ~SystemHolder() {
        system.reset();
        // The counter is a plain integer, so it can still be read after this destructor has run.
        ++gGeneration;
    }
};
SystemHolder gHolder;

template <class Entry>
Entry& SlotEntry(std::vector<Entry>& v, int slot) {
    // Slot 5 in a table of 3 grows it to 6. Growing can move the entries, so a reference from an
    // earlier call must not be kept across this one.
    if (static_cast<std::size_t>(slot) >= v.size()) v.resize(static_cast<std::size_t>(slot) + 1);
    return v[static_cast<std::size_t>(slot)];
}

// The pose of `t` relative to the body transform `body`.
void RelativePose(const Transform& body, const Transform& t, Vector3& position, Quaternion& rotation) {
    // Scale is not divided out: the offset is in world units along the body's axes. With an
    // unrotated body at x = 10, scaled by 2, a collider at x = 12 gets the offset 2, not 1.
    const Quaternion inverse = Quaternion::Inverse(body.rotation());
    position = inverse * (t.position() - body.position());
    rotation = inverse * t.rotation();
}

} // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {
    layerNames[0] = "Default";
    colliders_.reserve(256);
    bodies_.reserve(128);
}

void PhysicsSystem::InstallHooks() {
    // The static runs the lambda once, however often Get calls this function, so each hook is
    // registered a single time.
    static const bool installed = [] {
        Engine::AddFrameHook(FramePhase::Physics, 0, [] {
            // Tests the holder instead of calling Get, so a program that never touches physics
            // does not create a system just to step it.
            if (gHolder.system) gHolder.system->Simulate(Time::fixedDeltaTime());
        });
        Engine::AddResetHook([] { Reset(); });
        return true;
    }();
    (void)installed;
}

namespace {
// Installed before main, so the hook lists never grow while the engine walks them.
const bool gHooksInstalled = (PhysicsSystem::InstallHooks(), true);
} // namespace

PhysicsSystem& PhysicsSystem::Get() {
    // Covers a call from another static initializer that runs before gHooksInstalled is set.
    InstallHooks();
    if (!gHolder.system) gHolder.system = std::unique_ptr<PhysicsSystem>(new PhysicsSystem());
    return *gHolder.system;
}

std::uint64_t PhysicsSystem::Generation() {
    return gGeneration;
}

void PhysicsSystem::Reset() {
    gHolder.system.reset();
    // Components keep their old slot numbers; the new generation makes them invalid, so a late
    // removal cannot touch the next system.
    ++gGeneration;
}

Ref<Collider> PhysicsSystem::ColliderAt(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= colliders_.size()) return {};
    return colliders_[static_cast<std::size_t>(slot)].ref;
}

Ref<Rigidbody> PhysicsSystem::BodyAt(int slot) const {
    // A static collider has a negative body slot, which ends here as an empty reference.
    if (slot < 0 || static_cast<std::size_t>(slot) >= bodies_.size()) return {};
    return bodies_[static_cast<std::size_t>(slot)].ref;
}

// --- membership ----------------------------------------------------------------------------------

void PhysicsSystem::AddCollider(Collider& c) {
    // Adding twice would create a second world collider and lose the slot of the first.
    if (c.inWorld()) return;
    Transform& t = c.transform();
    ShapeDesc shape = c.Shape();
    shape.scale = t.lossyScale();
    const int layer = c.gameObject().layer();
    const Ref<Rigidbody> bodyRef = c.GetComponentInParent<Rigidbody>();
    Rigidbody* body = bodyRef.get();
    // A body that is not in the world yet counts as none; AddBody takes the collider over when
    // that body enters.
    if (body && !body->inWorld()) body = nullptr;
    Vector3 localPosition;
    Quaternion localRotation;
    if (body) RelativePose(body->transform(), t, localPosition, localRotation);
    const int slot = world_->CreateCollider(shape, c.isTrigger(), layer, t.position(), t.rotation(),
                                            body ? body->slot_ : -1, localPosition, localRotation);
    c.slot_ = slot;
    c.id_ = world_->ColliderId(slot);
    c.generation_ = gGeneration;
    ColliderEntry& e = SlotEntry(colliders_, slot);
    // Recording the current counter, scale and layer keeps the next Sync from pushing the same
    // state again.
    e = ColliderEntry{Ref<Collider>(&c),
                      Ref<Transform>(&t),
                      Ref<Transform>(t.parentPtr()),
                      t.changeCount(),
                      shape.scale,
                      layer,
                      body && &body->gameObject() == &c.gameObject()};
}

// Looks up the nearest body again and attaches the collider to it, or makes the collider static.
// Used when a body enters or leaves and when the collider's parent changes. The slot must be in
// the world.
void PhysicsSystem::AttachToBody(int slot, Collider& c) {
    const Ref<Rigidbody> body = c.GetComponentInParent<Rigidbody>();
    Rigidbody* rb = body.get();
    ColliderEntry& e = colliders_[static_cast<std::size_t>(slot)];
    if (!rb || !rb->inWorld()) {
        // A collider that loses its body needs a world pose in place of the body-relative one.
        if (world_->BodyOf(slot) >= 0) {
            world_->Attach(slot, -1, Vector3::zero(), Quaternion::identity());
            world_->SetColliderPose(slot, c.transform().position(), c.transform().rotation());
        }
        e.onBodyObject = false;
        return;
    }
    Vector3 position;
    Quaternion rotation;
    RelativePose(rb->transform(), c.transform(), position, rotation);
    world_->Attach(slot, rb->slot_, position, rotation);
    // True when both share one object and so one transform. Sync then leaves the pose to the body,
    // and WriteBack copies the body's change counter.
    e.onBodyObject = &rb->gameObject() == &c.gameObject();
}

void PhysicsSystem::RemoveCollider(Collider& c) {
    if (!c.inWorld()) return;
    world_->DestroyCollider(c.slot_);
    // An empty entry has no transform, which makes Sync pass over the slot.
    colliders_[static_cast<std::size_t>(c.slot_)] = ColliderEntry{};
    c.slot_ = -1;
    c.id_ = 0;
}

void PhysicsSystem::ReshapeCollider(Collider& c) {
    if (!c.inWorld()) return;
    ColliderEntry& e = colliders_[static_cast<std::size_t>(c.slot_)];
    ShapeDesc shape = c.Shape();
    // Shape() leaves the scale out, so the last synced one is put back. If the transform has a
    // newer scale, Sync finds it and reshapes again.
    shape.scale = e.scale;
    world_->SetShape(c.slot_, shape);
}

void PhysicsSystem::AddBody(Rigidbody& b) {
    if (b.inWorld()) return;
    Transform& t = b.transform();
    PhysicsWorld::BodyParams p;
    p.mass = b.mass_;
    p.drag = b.drag_;
    p.angularDrag = b.angularDrag_;
    p.useGravity = b.useGravity_;
    p.isKinematic = b.isKinematic_;
    p.constraints = b.constraints_;
    p.detection = b.detection_;
    const int slot = world_->CreateBody(p, t.position(), t.rotation());
    b.slot_ = slot;
    b.generation_ = gGeneration;
    // Counts ancestors: 0 for a root, 2 for a grandchild. WriteBack sorts by this.
    int depth = 0;
    for (const Transform* p = t.parentPtr(); p; p = p->parentPtr())
        ++depth;
    SlotEntry(bodies_, slot) = BodyEntry{Ref<Rigidbody>(&b), Ref<Transform>(&t), t.changeCount(), depth};
    writeOrderDirty_ = true;
    // Take over the colliders below it that have no nearer body.
    b.gameObject().GetComponentsInChildren(scratch_);
    for (const Ref<Collider>& ref : scratch_) {
        Collider* c = ref.get();
        // A collider below a nearer Rigidbody fails this test and stays with that one.
        if (c && c->inWorld() && c->GetComponentInParent<Rigidbody>() == &b) AttachToBody(c->slot_, *c);
    }
    scratch_.clear();
    if (b.centerOfMassSet_) world_->SetCenterOfMass(slot, b.centerOfMass_);
    // Joints may have been waiting for this body, and older links to it need a new check.
    jointsDirty_ = true;
}

void PhysicsSystem::RemoveBody(Rigidbody& b) {
    if (!b.inWorld()) return;
    // The slots are copied out first, because the lists belong to a body that DestroyBody is about
    // to take away.
    detached_.clear();
    for (const std::span<const int> list : {world_->SolidCollidersOf(b.slot_), world_->TriggersOf(b.slot_)})
        detached_.insert(detached_.end(), list.begin(), list.end());
    world_->DestroyBody(b.slot_);
    bodies_[static_cast<std::size_t>(b.slot_)] = BodyEntry{};
    // Must come before the loop below: AttachToBody can still find this component as the nearest
    // Rigidbody and has to see it as out of the world.
    b.slot_ = -1;
    writeOrderDirty_ = true;
    // Its colliders are static now; those staying in the world may belong to a body further up.
    for (const int s : detached_) {
        ColliderEntry& e = colliders_[static_cast<std::size_t>(s)];
        e.onBodyObject = false;
        Collider* c = e.ref.get();
        if (c && c->isActiveAndEnabled()) AttachToBody(s, *c);
    }
    jointsDirty_ = true;
}

void PhysicsSystem::AddJoint(Joint& j) {
    const Ref<Joint> ref(&j);
    // Only lists the joint, once; the world's joint is made in BuildJoints, when both bodies may
    // be ready.
    if (std::find(joints_.begin(), joints_.end(), ref) == joints_.end()) joints_.push_back(ref);
    jointsDirty_ = true;
}

void PhysicsSystem::RemoveJoint(Joint& j) {
    // After a reset the slot belongs to a world that is gone, so only the list and the slot number
    // are cleaned up.
    if (j.slot_ >= 0 && j.generation_ == gGeneration) world_->DestroyJoint(j.slot_);
    j.slot_ = -1;
    const Ref<Joint> ref(&j);
    std::erase(joints_, ref);
}

void PhysicsSystem::BuildJoints() {
    // Keeps links that still match, destroys outdated ones and builds those that are ready.
    // `pending` leaves the dirty flag set while a joint waits for a body, so the next step tries
    // again.
    bool pending = false;
    // Dropping dead references first lets the loop use each joint without a null test.
    std::erase_if(joints_, [](const Ref<Joint>& r) { return !r; });
    for (const Ref<Joint>& ref : joints_) {
        Joint* j = ref.get();
        const Ref<Rigidbody> own = j->GetComponent<Rigidbody>();
        Rigidbody* a = own.get();
        Rigidbody* b = j->connectedBody.get();
        // A connected body that is set but out of the world makes the joint wait; it is not tied
        // to the world instead.
        const bool ready = a && a->inWorld() && (!j->connectedBody || (b && b->inWorld()));
        const std::uint32_t idA = ready ? world_->BodyId(a->slot_) : 0;
        const std::uint32_t idB = ready && b ? world_->BodyId(b->slot_) : 0;
        // Ids are compared as well as the slot, so a body that left and came back is told from the
        // one the link was made with, even under the same slot number.
        const bool current = j->slot_ >= 0 && j->generation_ == gGeneration &&
                             world_->JointActive(j->slot_) && j->bodyId_ == idA && j->connectedId_ == idB;
        if (current) continue;
        if (j->slot_ >= 0 && j->generation_ == gGeneration) world_->DestroyJoint(j->slot_);
        j->slot_ = -1;
        if (!ready) {
            pending = true;
            continue;
        }
        JointDesc desc = j->Describe();
        desc.body = a->slot_;
        desc.connected = b ? b->slot_ : -1;
        j->slot_ = world_->CreateJoint(desc);
        j->generation_ = gGeneration;
        j->bodyId_ = idA;
        j->connectedId_ = idB;
        // A refused joint does not set `pending`, so it is tried again only when something else
        // marks the joints dirty.
        if (j->slot_ < 0)
            Log::Warning("Joint on " + j->gameObject().name() + " cannot link a body to itself");
    }
    jointsDirty_ = pending;
}

// --- stepping ------------------------------------------------------------------------------------

void PhysicsSystem::Sync(bool layers) {
    // Runs before every query, so it touches only each transform's change counter unless one moved.
    for (std::size_t s = 0; s < bodies_.size(); ++s) {
        BodyEntry& e = bodies_[s];
        Transform* t = e.transform.get();
        if (!t) continue;
        const std::uint64_t cc = t->changeCount();
        // An equal counter means no move since the last sync or write-back.
        if (cc == e.changeCount) continue;
        e.changeCount = cc;
        world_->SetBodyPose(static_cast<int>(s), t->position(), t->rotation());
    }
    for (std::size_t s = 0; s < colliders_.size(); ++s) {
        ColliderEntry& e = colliders_[s];
        Transform* t = e.transform.get();
        if (!t) continue;
        const int slot = static_cast<int>(s);
        // Done ahead of the counter test below, which would skip a collider whose transform has
        // not moved.
        if (layers) {
            const GameObject& go = t->gameObject();
            const int layer = go.layer();
            if (layer != e.layer) {
                e.layer = layer;
                world_->SetLayer(slot, layer);
            }
            // Contact events go to the collider's object and its body's: none of them when neither
            // has a component with a contact hook.
            bool listens = go.hasContactHooks();
            // On the body's own object the first answer already covers the body, so only a
            // collider elsewhere asks it.
            if (!listens && !e.onBodyObject) {
                const int body = world_->BodyOf(slot);
                if (body >= 0 && static_cast<std::size_t>(body) < bodies_.size()) {
                    if (const Transform* bt = bodies_[static_cast<std::size_t>(body)].transform.get())
                        listens = bt->gameObject().hasContactHooks();
                }
            }
            if (listens != e.listens) {
                e.listens = listens;
                world_->SetListens(slot, listens);
            }
        }
        const std::uint64_t cc = t->changeCount();
        if (cc == e.changeCount) continue;
        e.changeCount = cc;
        // A new parent can mean another nearest body, or none.
        if (const Ref<Transform> parent(t->parentPtr()); parent != e.parent) {
            e.parent = parent;
            if (Collider* c = e.ref.get()) AttachToBody(slot, *c);
        }
        const Vector3 scale = t->lossyScale();
        if (scale != e.scale) {
            e.scale = scale;
            if (Collider* c = e.ref.get()) {
                ShapeDesc shape = c->Shape();
                shape.scale = scale;
                world_->SetShape(slot, shape);
            }
        }
        // For a collider on its body's own object, the body loop above has already pushed this
        // same transform.
        if (!e.onBodyObject) world_->SetColliderPose(slot, t->position(), t->rotation());
    }
}

void PhysicsSystem::WriteBack() {
    if (writeOrderDirty_) {
        writeOrder_.clear();
        for (std::size_t s = 0; s < bodies_.size(); ++s)
            if (bodies_[s].ref) writeOrder_.push_back(static_cast<int>(s));
        // Writing a body also moves the transforms below it, so a child body is written after its
        // parent to end at its own pose. Equal depths fall back to the slot, which leaves no order
        // open to std::sort.
        std::sort(writeOrder_.begin(), writeOrder_.end(), [this](int a, int b) {
            const int da = bodies_[static_cast<std::size_t>(a)].depth,
                      db = bodies_[static_cast<std::size_t>(b)].depth;
            return da != db ? da < db : a < b;
        });
        writeOrderDirty_ = false;
    }
    Vector3 position;
    Quaternion rotation;
    for (const int slot : writeOrder_) {
        const auto s = static_cast<std::size_t>(slot);
        BodyEntry& e = bodies_[s];
        if (!world_->BodyMovedInLastStep(slot)) continue;
        Rigidbody* b = e.ref.get();
        if (!b) continue;
        world_->GetBodyPose(static_cast<int>(s), position, rotation);
        Transform& t = b->transform();
        t.SetPositionAndRotation(position, rotation);
        // Read after the write, which changes the counter. Without this the next Sync would take
        // the physics result for a move made by code and set the body's pose again.
        e.changeCount = t.changeCount();
        // Colliders on the body's own object moved with it; no need to look at them at the next sync.
        for (const std::span<const int> list :
             {world_->SolidCollidersOf(static_cast<int>(s)), world_->TriggersOf(static_cast<int>(s))}) {
            for (int c : list) {
                ColliderEntry& ce = colliders_[static_cast<std::size_t>(c)];
                // Both entries watch the same transform, so the body's count fits. Colliders on
                // child objects keep their old count and are looked at in the next sync.
                if (ce.onBodyObject) ce.changeCount = e.changeCount;
            }
        }
    }
}

namespace {

// Raises a callback on the collider's object, then on its body's object when that is another one,
// unless the first callback took the collider out of the world.
template <class F>
void Deliver(Collider& target, const Ref<Rigidbody>& body, F&& raise) {
    // References are taken before the first callback, which may destroy the collider, its body or
    // either object.
    const Ref<Collider> self(&target);
    GameObject& own = target.gameObject();
    Rigidbody* rb = body.get();
    const Ref<GameObject> bodyObject =
        rb && &rb->gameObject() != &own ? Ref<GameObject>(&rb->gameObject()) : Ref<GameObject>();
    raise(own);
    if (!bodyObject) return;
    const Collider* still = self.get();
    if (!still || !still->inWorld()) return;
    if (GameObject* go = bodyObject.get()) raise(*go);
}

} // namespace

void PhysicsSystem::Dispatch() {
    // Makes Simulate refuse a nested step, which would change the world's events while this loop
    // walks them.
    dispatching_ = true;
    const std::span<const ContactEvent> events = world_->Events();
    auto live = [&](int slot, std::uint32_t id) -> Collider* {
        // The id exposes a slot that was freed and given to another collider after the event was
        // recorded.
        if (!world_->ColliderAlive(slot, id)) return nullptr;
        return colliders_[static_cast<std::size_t>(slot)].ref.get();
    };
    auto bodyOf = [&](int slot) { return BodyAt(world_->BodyOf(slot)); };
    for (const ContactEvent& e : events) {
        // Each event is told from both sides. Both colliders are looked up again for the second
        // side, as callbacks on the first may have removed one.
        for (int side = 0; side < 2; ++side) {
            const int selfSlot = side == 0 ? e.slotA : e.slotB;
            const int otherSlot = side == 0 ? e.slotB : e.slotA;
            Collider* self = live(selfSlot, side == 0 ? e.idA : e.idB);
            Collider* other = live(otherSlot, side == 0 ? e.idB : e.idA);
            // With either party gone the other side has nothing to report, so the whole event
            // ends.
            if (!self || !other) break;
            const Ref<Collider> otherRef(other);
            if (e.trigger) {
                Deliver(*self, bodyOf(selfSlot), [&](GameObject& go) {
                    // Tested inside the lambda because Deliver may run it twice, and the first run
                    // can destroy the other collider.
                    Collider* o = otherRef.get();
                    if (!o) return;
                    switch (e.phase) {
                    case ContactPhase::Enter:
                        HookDispatch::TriggerEnter(go, *o);
                        break;
                    case ContactPhase::Stay:
                        HookDispatch::TriggerStay(go, *o);
                        break;
                    case ContactPhase::Exit:
                        HookDispatch::TriggerExit(go, *o);
                        break;
                    }
                });
                continue;
            }
            // Normals are stored as side A sees them, the velocity as A's minus B's. With A moving
            // at 3 along x and B at rest, the event holds 3: A's callback gets -3 and B's gets 3,
            // each the other's velocity minus its own.
            const float sign = side == 0 ? 1.0f : -1.0f;
            Collision collision(otherRef, bodyOf(otherSlot), e.relativeVelocity * -sign);
            const Ref<Collider> selfRef(self);
            for (int k = 0; k < e.pointCount; ++k) {
                const RawContactPoint& p = e.points[static_cast<std::size_t>(k)];
                collision.AddContact({p.point, p.normal * sign, p.separation, selfRef, otherRef});
            }
            Deliver(*self, bodyOf(selfSlot), [&](GameObject& go) {
                switch (e.phase) {
                case ContactPhase::Enter:
                    HookDispatch::CollisionEnter(go, collision);
                    break;
                case ContactPhase::Stay:
                    HookDispatch::CollisionStay(go, collision);
                    break;
                case ContactPhase::Exit:
                    HookDispatch::CollisionExit(go, collision);
                    break;
                }
            });
        }
    }
    dispatching_ = false;
}

void PhysicsSystem::Simulate(float dt) {
    if (dispatching_) {
        Log::Error("Physics.Simulate called from a contact callback; ignored");
        return;
    }
    Sync(true);
    if (jointsDirty_) BuildJoints();
    world_->Step(dt);
    // Transforms are written before the callbacks run, so a callback reads the poses this step
    // produced.
    WriteBack();
    Dispatch();
}

} // namespace rr::platform
