/*
 * Runs a Bullet world behind integer slots for colliders, bodies and joints. Creation hands out a
 * slot plus a unique id, and edits rebuild or re-add the affected Bullet objects so their pairs
 * are filtered again. A step turns move requests, gravity, accumulated forces and drag into
 * velocities, lets Bullet simulate once, reads poses back, then compares touching pairs with those
 * of the step before to make enter, stay and exit events. Queries read the same broadphase and
 * shapes, so poses changed elsewhere have to be pushed in first. Scratch vectors and the pair
 * index are shared members, so calls must not overlap.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Log.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <string>

namespace rr::platform {

namespace {

// Contacts farther apart than this are not touching; resting contacts hover around zero.
constexpr float kContactSlop = 0.02f;
// Manifolds and collision algorithms Bullet keeps in its pools.
constexpr int kPoolSize = 1024;
// Floor for half extents, radii and the hull's volume. A collider scaled to zero on one axis still
// gets a thin, usable shape, and the volume weights in RebuildBody don't collapse to zero.
constexpr float kMinExtent = 1e-4f;
constexpr float kPi = 3.14159265358979f;

btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 Rr(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Rr(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// Bullet does not survive a NaN: refuse it, say so, and keep the last good value.
bool Refuse(const char* what, bool finite) {
    if (!finite) Log::Error(std::string("Physics: ignored a non-finite ") + what);
    return !finite;
}

// Builds a rigid transform that Bullet can digest. A non-finite input gives the identity, a
// near-zero quaternion such as (0, 0, 0, 0) counts as no rotation because it can't be normalized,
// and other rotations are brought to unit length.
btTransform Pose(const Vector3& p, const Quaternion& q) {
    if (!Finite(p) || !Finite(q)) return btTransform::getIdentity();
    btQuaternion bq = Bt(q);
    if (bq.length2() < 1e-12f) bq = btQuaternion::getIdentity();
    return btTransform(bq.normalized(), Bt(p));
}
float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}
// Order-free key for two ids: the smaller goes in the high half, so (7, 3) and (3, 7) both give 3
// << 32 | 7. Sorting by key therefore sorts by the lower id first. Ids of live records start at 1,
// which keeps 0 free to mean an empty index cell.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

} // namespace

// Owns the Bullet objects and the records that describe them. A solid collider attached to a body
// has no object of its own and lives as a shape inside the body; a static collider, or a trigger
// attached or not, keeps `object`. Much of the code below tells the two cases apart by whether
// `object` is null.
struct PhysicsWorld::Impl {
    // A collider's shape sits in the world at pose * offset when it is free, and at body pose *
    // local * offset when it is attached. The offset is a pure translation, so the rotation comes
    // from the other factors.
    struct ColliderRec {
        std::uint32_t id = 0; // 0: free
        bool trigger = false;
        int layer = 0;
        int body = -1;
        ShapeDesc::Type type = ShapeDesc::Type::Box;
        std::vector<Vector3> points;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;       // static colliders and every trigger
        btTransform pose = btTransform::getIdentity();   // world pose of its transform
        btTransform local = btTransform::getIdentity();  // in its body's transform frame
        btTransform offset = btTransform::getIdentity(); // the shape's centre in its own frame
        // Weight of this collider in its body's default centre of mass; it doesn't influence the
        // mass itself.
        float volume = 0.0f;
        // For a solid collider attached to a body this is true as well, although it is the body's
        // object that Bullet knows.
        bool inWorld = false;
        // False when nothing on its object or its body's object has a contact hook: its pairs are
        // tracked but make no events.
        bool listens = true;
        std::uint32_t stamp = 0;
        // Bumped when its pairs are forgotten; a pair record of an older epoch is dropped unseen.
        std::uint32_t pairEpoch = 0;
    };
    // The transform's pose and Bullet's transform differ by the centre of mass: Bullet puts a
    // body's origin at its centre of mass, so Bullet's transform equals pose * translation(com).
    // Code that changes one of the two has to derive the other from it.
    struct BodyRec {
        std::uint32_t id = 0;
        BodyParams params;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btCompoundShape> compound;
        std::vector<int> colliders; // solid colliders, in compound child order
        std::vector<int> triggers;
        // True once a centre has been set by hand; RebuildBody then leaves `com` alone instead of
        // averaging the colliders.
        bool comSet = false;
        Vector3 com;
        btTransform pose = btTransform::getIdentity(); // its transform's pose
        // Collected between steps and consumed by Step. The torque accumulator holds values
        // already multiplied by the inverse inertia where the mode calls for it.
        ForceAccumulator force, torque;
        // Requests wait here until the next Step; a later request before that step replaces the
        // earlier one.
        bool hasMovePosition = false, hasMoveRotation = false;
        Vector3 movePosition;
        Quaternion moveRotation;
        // Linear velocity before the step's gravity, forces and contact response, so events report
        // the speed of the impact and not that of the bounce.
        Vector3 preVelocity;
        bool moved = false;
    };
    // The record outlives its constraint: when a joined body is destroyed, the constraint goes but
    // the slot stays taken until DestroyJoint.
    struct JointRec {
        std::uint32_t id = 0;
        JointDesc desc;
        std::uint32_t bodyId = 0, connectedId = 0;
        std::unique_ptr<btTypedConstraint> constraint;
    };
    // One touching pair of colliders. slotA belongs to the lower id, and the contact normals point
    // toward it. The ids and epochs are copies from the moment of contact, so a reused slot or a
    // forgotten pair can be told from the original.
    struct PairRec {
        std::uint64_t key = 0;
        int slotA = -1, slotB = -1;
        std::uint32_t idA = 0, idB = 0;
        std::uint32_t epochA = 0, epochB = 0;
        std::uint32_t seen = 0; // the step that last found it touching
        bool trigger = false;
        bool wasTrigger = false; // as it was the step before
        int pointCount = 0;
        std::array<RawContactPoint, 4> points{};
    };

    // Lets Bullet's pair cache ask ObjectsMayCollide before it keeps a pair. It goes through the
    // owner's impl_, which is not assigned until Impl's constructor has returned, so no object may
    // be added to the world inside that constructor.
    class Filter : public btOverlapFilterCallback {
    public:
        explicit Filter(PhysicsWorld& w) : world(w) {}
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return world.impl_->ObjectsMayCollide(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                                  static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
        PhysicsWorld& world;
    };

    // Bullet's default pools hold 4096 manifolds and 4096 collision algorithms, several megabytes
    // touched when the world is made; a busy level uses far fewer. Past the pools Bullet takes
    // from the heap.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
        return info;
    }

    explicit Impl(PhysicsWorld& owner)
        : world(owner), config(PoolSizes()), dispatcher(&config), filter(owner),
          dynamics(&dispatcher, &broadphase, &solver, &config) {
        // Bullet's own gravity stays at zero, because Step adds gravity itself for the bodies that
        // use it. The setGravity calls after adding a body keep that so.
        dynamics.setGravity(btVector3(0, 0, 0));
        // Bullet then refreshes the bounds of active objects only. Code that moves a static or
        // sleeping object has to call updateSingleAabb, or pairs and queries would use its old
        // place.
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        colliders.reserve(256);
        bodies.reserve(128);
        entered.reserve(256);
        pairs.reserve(256);
        merged.reserve(256);
        hits.reserve(64);
        candidates.reserve(256);
        nodeStack.reserve(128);
        // Bullet's child-pair callbacks are plain global function pointers without a context
        // argument, so the newest world registers itself here for ChildFilter to find.
        active = this;
        gCompoundChildShapePairCallback = &ChildFilter;
        gCompoundCompoundChildShapePairCallback = &ChildFilter;
    }
    // Empties the Bullet world by hand. The record vectors are declared after `dynamics` and so
    // are destroyed before it; without this the world would be left holding pointers to freed
    // objects. Constraints go first because they refer to bodies.
    ~Impl() {
        for (auto& j : joints)
            if (j.constraint) dynamics.removeConstraint(j.constraint.get());
        for (auto& b : bodies)
            if (b.body && b.body->isInWorld()) dynamics.removeRigidBody(b.body.get());
        for (auto& c : colliders)
            if (c.object && c.inWorld) dynamics.removeCollisionObject(c.object.get());
        // If a newer world has already registered itself, its callbacks have to survive the
        // destruction of this one.
        if (active == this) {
            active = nullptr;
            gCompoundChildShapePairCallback = nullptr;
            gCompoundCompoundChildShapePairCallback = nullptr;
        }
    }

    // Decides for two child shapes inside a compound, where the object-level filter could test
    // only the union of layers. A negative user index means a shape that is not tied to a
    // collider, and it is let through.
    static bool ChildFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
        if (!active) return true;
        const int a = s0->getUserIndex(), b = s1->getUserIndex();
        if (a < 0 || b < 0) return true;
        const auto& ca = active->colliders[static_cast<std::size_t>(a)];
        const auto& cb = active->colliders[static_cast<std::size_t>(b)];
        // A body with children on layers 3 and 5 may pair with an object on layer 8 because of
        // layer 3 alone; this line then drops the contacts of the layer 5 child.
        return active->world.LayersCollide(ca.layer, cb.layer) && !active->world.IsPairIgnored(a, b);
    }

    // --- records -------------------------------------------------------------------------------
    ColliderRec& C(int slot) { return colliders[static_cast<std::size_t>(slot)]; }
    const ColliderRec& C(int slot) const { return colliders[static_cast<std::size_t>(slot)]; }
    BodyRec& B(int slot) { return bodies[static_cast<std::size_t>(slot)]; }
    const BodyRec& B(int slot) const { return bodies[static_cast<std::size_t>(slot)]; }

    // A slot in range may still be free, which id 0 marks. Public methods make this check first,
    // as C() and B() index without one.
    bool ValidCollider(int slot) const {
        return slot >= 0 && static_cast<std::size_t>(slot) < colliders.size() && C(slot).id != 0;
    }
    bool ValidBody(int slot) const {
        return slot >= 0 && static_cast<std::size_t>(slot) < bodies.size() && B(slot).id != 0;
    }

    // Reuses the slot freed last, or grows the vector. Growth can move the records, so references
    // into the vector must be taken after this call. A reused slot is not reset here.
    template <class Vec>
    static int TakeSlot(Vec& v, std::vector<int>& freeList) {
        if (!freeList.empty()) {
            const int s = freeList.back();
            freeList.pop_back();
            return s;
        }
        v.emplace_back();
        return static_cast<int>(v.size() - 1);
    }

    // The collider a shape of an object stands for; `child` is the compound child index.
    int SlotOf(const btCollisionObject* obj, int child) const {
        const btCollisionShape* shape = obj->getCollisionShape();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            if (child < 0 || child >= compound->getNumChildShapes()) return -1;
            return compound->getChildShape(child)->getUserIndex();
        }
        return shape->getUserIndex();
    }

    // Object-level facts the pair filter needs.
    struct ObjInfo {
        int body = -1;
        bool dynamic = false;
        bool trigger = false;
        std::uint32_t layerBits = 0;
        std::uint32_t collideMask = 0;
        int single = -1;
    };
    ObjInfo Info(const btCollisionObject* obj) const {
        ObjInfo info;
        // User index 0 or higher marks a collider's own object, and -1 a body's object, whose slot
        // is then in user index 2. CreateCollider and CreateBody set up this convention.
        const int collider = obj->getUserIndex();
        if (collider >= 0) { // a collider's own object
            const auto& c = C(collider);
            info.body = c.body;
            info.trigger = c.trigger;
            info.layerBits = 1u << c.layer;
            info.collideMask = world.layerMasks_[static_cast<std::size_t>(c.layer)];
            info.single = collider;
            if (c.body >= 0) info.dynamic = !B(c.body).params.isKinematic;
            return info;
        }
        info.body = obj->getUserIndex2();
        if (info.body < 0) return info;
        const auto& b = B(info.body);
        info.dynamic = !b.params.isKinematic;
        // A body takes the union of its solid colliders' layers and masks. A body without
        // colliders ends with no bits at all, so the filter refuses every pair with it.
        for (int s : b.colliders) {
            info.layerBits |= 1u << C(s).layer;
            info.collideMask |= world.layerMasks_[static_cast<std::size_t>(C(s).layer)];
        }
        if (b.colliders.size() == 1) info.single = b.colliders[0];
        return info;
    }

    // Object-level filter, run when a pair is about to be kept. Its answer is remembered by the
    // pair cache, so a change to anything it reads (layer, mask, kinematic or trigger state,
    // ignored pairs) has to be followed by Readd or by replacing the pair.
    bool ObjectsMayCollide(const btCollisionObject* o0, const btCollisionObject* o1) const {
        const ObjInfo a = Info(o0), b = Info(o1);
        // A body doesn't collide with itself, which also covers a trigger and the solid colliders
        // of the same body.
        if (a.body >= 0 && a.body == b.body) return false;
        // Two colliders without bodies make no pair, even if one is a trigger: at least one side
        // needs a body.
        if (a.body < 0 && b.body < 0) return false;
        // Kinematic against static or kinematic has nothing to push, so the pair is worth keeping
        // only if a trigger wants to know of it.
        if (!a.dynamic && !b.dynamic && !a.trigger && !b.trigger) return false;
        // One direction is enough, since SetLayerCollision writes both layers' masks together.
        if ((a.collideMask & b.layerBits) == 0) return false;
        if (a.single >= 0 && b.single >= 0) {
            if (!world.LayersCollide(C(a.single).layer, C(b.single).layer)) return false;
            if (world.IsPairIgnored(a.single, b.single)) return false;
        }
        return true;
    }

    // The Bullet object that represents this collider in the broadphase. For an attached solid
    // collider that is the body's, so acting on the result affects its sibling colliders too.
    btCollisionObject* ObjectOf(int slot) {
        auto& c = C(slot);
        if (c.object) return c.object.get();
        if (c.body >= 0) return B(c.body).body.get();
        return nullptr;
    }

    // Drops and re-finds every pair of an object, after a change the pair filter must see.
    void Readd(btCollisionObject* obj) {
        // Without a broadphase handle the object is not in the world and has no pairs to find
        // again.
        if (!obj || !obj->getBroadphaseHandle()) return;
        if (auto* rb = btRigidBody::upcast(obj); rb && obj->getUserIndex() < 0) {
            dynamics.removeRigidBody(rb);
            dynamics.addRigidBody(rb);
            rb->setGravity(btVector3(0, 0, 0));
        } else {
            dynamics.removeCollisionObject(obj);
            dynamics.addCollisionObject(obj);
        }
    }

    // --- shapes --------------------------------------------------------------------------------
    void BuildShape(int slot, const ShapeDesc& in) {
        auto& c = C(slot);
        ShapeDesc d = in;
        auto dim = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
        if (!Finite(d.center) || !Finite(d.size) || !Finite(d.scale) || !std::isfinite(d.radius) ||
            !std::isfinite(d.height))
            Log::Error("Physics: a collider size is not finite; using defaults for it");
        d.center = Finite(d.center) ? d.center : Vector3::zero();
        d.size = Finite(d.size) ? d.size : Vector3::one();
        d.scale = Finite(d.scale) ? d.scale : Vector3::one();
        d.radius = dim(d.radius, 0.5f);
        d.height = dim(d.height, 2.0f);
        c.type = d.type;
        // Sizes use the absolute scale, while the centre and hull points keep the sign so that
        // mirroring moves them. With centre x = 1 and scale x = -2, the offset is -2 and lengths
        // along x are doubled.
        const Vector3 s{std::fabs(d.scale.x), std::fabs(d.scale.y), std::fabs(d.scale.z)};
        c.offset = btTransform(btQuaternion::getIdentity(), Bt(Vector3::Scale(d.center, d.scale)));
        switch (d.type) {
        case ShapeDesc::Type::Box: {
            const Vector3 half{std::max(std::fabs(d.size.x) * s.x * 0.5f, kMinExtent),
                               std::max(std::fabs(d.size.y) * s.y * 0.5f, kMinExtent),
                               std::max(std::fabs(d.size.z) * s.z * 0.5f, kMinExtent)};
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // Bullet rounds a box's collisions by its margin, which must fit inside the box. A
            // half extent of 0.02 gives a margin of 0.01, while 0.5 keeps the full 0.04.
            box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
            c.volume = 8.0f * half.x * half.y * half.z;
            c.shape = std::move(box);
            break;
        }
        case ShapeDesc::Type::Sphere: {
            // A sphere can't be stretched, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
            // becomes 1.5.
            const float r = std::max(std::fabs(d.radius) * std::max(s.x, std::max(s.y, s.z)), kMinExtent);
            c.shape = std::make_unique<btSphereShape>(r);
            c.volume = 4.0f / 3.0f * kPi * r * r * r;
            break;
        }
        case ShapeDesc::Type::Capsule: {
            const int axis = std::clamp(d.direction, 0, 2);
            // The height follows the scale along the capsule's axis, and the radius follows the
            // larger of the two scales across it.
            const float along = s[axis];
            const float across =
                axis == 0 ? MaxAbs(s.y, s.z) : (axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y));
            const float r = std::max(std::fabs(d.radius) * across, kMinExtent);
            // The described height includes both round caps, but Bullet wants just the straight
            // part. Radius 0.5 and height 2 give a cylinder of 1; height 0.5 is raised to 1, which
            // leaves a cylinder of 0, a plain sphere.
            const float h = std::max(std::fabs(d.height) * along, 2.0f * r);
            const float cylinder = h - 2.0f * r;
            if (axis == 0)
                c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2)
                c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            c.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
            break;
        }
        case ShapeDesc::Type::ConvexMesh: {
            c.points.assign(d.points.begin(), d.points.end());
            auto hull = std::make_unique<btConvexHullShape>();
            // The false argument puts off the bounds calculation, which would otherwise run for
            // every point; recalcLocalAabb does it once after the loop.
            for (const Vector3& p : c.points)
                hull->addPoint(Bt(Vector3::Scale(p, d.scale)), false);
            // An empty hull would have no bounds to compute, so it becomes a single point at the
            // origin.
            if (c.points.empty()) hull->addPoint(btVector3(0, 0, 0), false);
            hull->recalcLocalAabb();
            hull->setMargin(0.01f);
            btVector3 mn, mx;
            hull->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 e = mx - mn;
            // The volume of the bounding box, not of the hull. It serves as a weight for the
            // centre of mass, where an estimate is enough.
            c.volume = std::max(e.x() * e.y() * e.z(), kMinExtent);
            c.shape = std::move(hull);
            break;
        }
        }
        // Has to be set on every new shape: SlotOf and ChildFilter find the collider through it,
        // and -1 would make its contacts and ray hits vanish.
        c.shape->setUserIndex(slot);
    }

    // Where the shape is now. For an attached solid collider it is worked out from the body's pose
    // record, because the compound holds its children relative to the centre of mass and not to
    // the transform.
    btTransform ShapeWorld(int slot) const {
        const auto& c = C(slot);
        if (c.body >= 0 && !c.object) {
            const auto& b = B(c.body);
            return b.pose * c.local * c.offset;
        }
        if (c.object) return c.object->getWorldTransform();
        return c.pose * c.offset;
    }

    // --- bodies --------------------------------------------------------------------------------
    btTransform ComShift(const BodyRec& b) const {
        return btTransform(btQuaternion::getIdentity(), Bt(b.com));
    }

    // Puts the body's shape, centre of mass, mass and inertia back in line with its solid
    // colliders. Call it after its collider list, or a collider's shape or local pose, has
    // changed. It also brings the body into the world if it isn't there yet.
    void RebuildBody(int slot) {
        auto& b = B(slot);
        btRigidBody& rb = *b.body;
        // The default centre is the mean of the shape centres weighted by volume. Volumes 1 at x =
        // 0 and 3 at x = 4 give (0 + 12) / 4 = 3. With no colliders it falls back to the
        // transform's origin.
        if (!b.comSet) {
            Vector3 sum;
            float volume = 0.0f;
            for (int s : b.colliders) {
                const auto& c = C(s);
                sum += Rr((c.local * c.offset).getOrigin()) * c.volume;
                volume += c.volume;
            }
            b.com = volume > 0.0f ? sum / volume : Vector3::zero();
        }
        // Children are stored relative to the centre of mass, as Bullet turns a body about its
        // origin.
        const btTransform toCom = ComShift(b).inverse();
        btCollisionShape* shape = &empty;
        // The old children are dropped even if no compound is needed this time, so it doesn't keep
        // pointers to shapes that may be freed soon.
        if (b.compound) {
            while (b.compound->getNumChildShapes() > 0)
                b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
        }
        if (b.colliders.size() == 1) {
            const auto& c = C(b.colliders[0]);
            const btTransform child = toCom * c.local * c.offset;
            // With the default centre, one unrotated collider lands exactly on the origin and its
            // shape can be used directly, without the cost of a compound. The absolute value of w
            // is compared because q and -q are the same rotation.
            const bool identity = child.getOrigin().length2() < 1e-10f &&
                                  std::fabs(std::fabs(child.getRotation().w()) - 1.0f) < 1e-6f;
            if (identity) shape = c.shape.get();
        }
        if (shape == &empty && !b.colliders.empty()) {
            // The first argument turns off the compound's bounding tree, so adding and removing
            // children has no tree to maintain.
            if (!b.compound) b.compound = std::make_unique<btCompoundShape>(false, 4);
            for (int s : b.colliders) {
                const auto& c = C(s);
                b.compound->addChildShape(toCom * c.local * c.offset, c.shape.get());
            }
            b.compound->recalculateLocalAabb();
            shape = b.compound.get();
        }
        rb.setCollisionShape(shape);
        ApplyMass(b);
        // The transform's pose stays put when the centre moves; Bullet's transform is derived from
        // it again. Setting the interpolation transform as well keeps Bullet from reading the
        // shift as motion of a kinematic body.
        rb.setWorldTransform(b.pose * ComShift(b));
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        if (rb.isInWorld()) {
            // The set of layers may have changed with the colliders, so existing pairs have to
            // pass the filter again.
            Readd(&rb);
        } else {
            dynamics.addRigidBody(&rb);
            rb.setGravity(btVector3(0, 0, 0));
        }
    }

    // Applies the body's parameters to Bullet: kind, mass, inertia, frozen axes and continuous
    // detection. It needs the collision shape to be set already, since inertia and the sweep size
    // come from it. It does not filter pairs again; callers that change the kind do that.
    void ApplyMass(BodyRec& b) {
        btRigidBody& rb = *b.body;
        const auto& p = b.params;
        btVector3 inertia(0, 0, 0);
        const float mass = std::max(p.mass, 1e-7f);
        if (!p.isKinematic && rb.getCollisionShape() != &empty)
            rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
        // A dynamic body without a shape would have zero inertia, which Bullet takes as unable to
        // turn. It gets 0.4 * mass instead, the value of a solid ball of radius 1: mass 5 gives 2
        // on each axis.
        if (!p.isKinematic && inertia.length2() == 0.0f) inertia = btVector3(mass, mass, mass) * 0.4f;
        int flags = rb.getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (p.isKinematic) {
            rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Mass 0 makes the body immovable for the solver, so contacts and joints can't push a
            // kinematic body.
            rb.setMassProps(0.0f, btVector3(0, 0, 0));
            rb.setActivationState(DISABLE_DEACTIVATION);
        } else {
            rb.setCollisionFlags(flags);
            rb.setMassProps(mass, inertia);
            // Plain setActivationState leaves DISABLE_DEACTIVATION in place, so a body that stops
            // being kinematic has to be forced out of it or it could not fall asleep.
            if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
        }
        rb.updateInertiaTensor();
        rb.setGravity(btVector3(0, 0, 0));
        // Drag is applied to the velocities in Step; Bullet's damping on top would slow bodies
        // twice.
        rb.setDamping(0.0f, 0.0f);
        const auto c = p.constraints;
        using RC = RigidbodyConstraints;
        // A factor of 0 keeps the solver from moving the body along that world axis. Step
        // multiplies by the same factors, so gravity doesn't build up speed on a frozen axis.
        rb.setLinearFactor(btVector3(HasFlag(c, RC::FreezePositionX) ? 0.0f : 1.0f,
                                     HasFlag(c, RC::FreezePositionY) ? 0.0f : 1.0f,
                                     HasFlag(c, RC::FreezePositionZ) ? 0.0f : 1.0f));
        rb.setAngularFactor(btVector3(HasFlag(c, RC::FreezeRotationX) ? 0.0f : 1.0f,
                                      HasFlag(c, RC::FreezeRotationY) ? 0.0f : 1.0f,
                                      HasFlag(c, RC::FreezeRotationZ) ? 0.0f : 1.0f));
        if (p.detection != CollisionDetectionMode::Discrete && rb.getCollisionShape() != &empty) {
            btVector3 mn, mx;
            rb.getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 e = mx - mn;
            const float smallest = std::max(std::min(e.x(), std::min(e.y(), e.z())), kMinExtent);
            // Bullet sweeps a small sphere along the path when one step moves the body farther
            // than the threshold. A box of 1 x 0.2 x 1 sweeps beyond 0.1 with a radius of 0.08,
            // small enough to stay inside the box.
            rb.setCcdMotionThreshold(smallest * 0.5f);
            rb.setCcdSweptSphereRadius(smallest * 0.4f);
        } else {
            // A threshold of 0 switches the sweep off.
            rb.setCcdMotionThreshold(0.0f);
        }
    }

    // Turns a torque into a change of spin, using the inertia in the body's present orientation.
    Vector3 ApplyInverseInertia(const BodyRec& b, const Vector3& v) const {
        return Rr(b.body->getInvInertiaTensorWorld() * Bt(v));
    }

    // Moves a collider's own object to where its body's pose, or its own, puts it. The body's
    // `pose` must be up to date first. Bounds are refreshed here because Bullet would skip an
    // inactive object.
    void PlaceTrigger(int slot) {
        auto& c = C(slot);
        if (!c.object) return;
        const btTransform t = c.body >= 0 ? B(c.body).pose * c.local * c.offset : c.pose * c.offset;
        c.object->setWorldTransform(t);
        c.object->setInterpolationWorldTransform(t);
        if (c.object->getBroadphaseHandle()) dynamics.updateSingleAabb(c.object.get());
    }

    // Its pair records go unseen at the next step's merge (no exit), so a later touch is an enter.
    void ForgetPairs(int slot) { ++C(slot).pairEpoch; }
    // The ids catch a slot that was freed and given to another collider; the epochs catch a
    // collider that is the same but whose contacts were forgotten, for example by Attach.
    bool Stale(const PairRec& p) const {
        return !ValidCollider(p.slotA) || !ValidCollider(p.slotB) || C(p.slotA).id != p.idA ||
               C(p.slotB).id != p.idB || C(p.slotA).pairEpoch != p.epochA || C(p.slotB).pairEpoch != p.epochB;
    }

    // Pair key -> index into `pairs` (or, with kEnteredBit, into `entered`); open addressing,
    // rebuilt only when the set of pairs changed.
    static constexpr std::uint32_t kEnteredBit = 0x80000000u;
    // The multiplication spreads the key's bits and the shift takes from the upper ones. The mask
    // works as a modulo just because the capacity is a power of two.
    static std::size_t Slot(std::uint64_t key, std::size_t mask) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
    }
    // Empties the index with room for `expected` keys at most half full: 100 keys need a capacity
    // of 256. Old values may stay, as a value is read only after its key has matched.
    void IndexClear(std::size_t expected) {
        std::size_t cap = 64;
        while (cap < expected * 2)
            cap *= 2;
        if (indexKeys.size() != cap) {
            indexKeys.assign(cap, 0);
            indexValues.assign(cap, 0);
        } else {
            std::fill(indexKeys.begin(), indexKeys.end(), 0);
        }
        indexCount = 0;
    }
    // Inserts or overwrites a key. Because at least half of the cells stay empty, the probe loops
    // here and in IndexFind are sure to end. Keys are not removed one by one, which would break
    // probe chains; MakeEvents rebuilds the index instead.
    void IndexPut(std::uint64_t key, std::uint32_t value) {
        // With 64 cells, 32 keys fit; the 33rd gives 66 > 64 and doubles the table.
        if ((indexCount + 1) * 2 > indexKeys.size()) {
            // Grow and put every record back.
            IndexClear(indexCount + 1);
            for (std::size_t i = 0; i < pairs.size(); ++i)
                IndexPut(pairs[i].key, static_cast<std::uint32_t>(i));
            // Entered records go in after the old ones on purpose. When a stale pair and its fresh
            // successor share a key, the later insert wins and lookups find the fresh one.
            for (std::size_t i = 0; i < entered.size(); ++i)
                IndexPut(entered[i].key, static_cast<std::uint32_t>(i) | kEnteredBit);
        }
        const std::size_t mask = indexKeys.size() - 1;
        for (std::size_t at = Slot(key, mask);; at = (at + 1) & mask) {
            if (indexKeys[at] == 0 || indexKeys[at] == key) {
                if (indexKeys[at] == 0) ++indexCount;
                indexKeys[at] = key;
                indexValues[at] = value;
                return;
            }
        }
    }
    bool IndexFind(std::uint64_t key, std::uint32_t& value) const {
        // Before the first insert there are no cells, and the mask below would wrap around.
        if (indexKeys.empty()) return false;
        const std::size_t mask = indexKeys.size() - 1;
        for (std::size_t at = Slot(key, mask);; at = (at + 1) & mask) {
            if (indexKeys[at] == 0) return false;
            if (indexKeys[at] == key) {
                value = indexValues[at];
                return true;
            }
        }
    }

    // A constraint refers to its rigid bodies, so it has to leave the world before either body is
    // freed.
    void DropJointsOf(int bodySlot) {
        for (auto& j : joints) {
            if (j.id == 0 || !j.constraint) continue;
            if (j.desc.body == bodySlot || j.desc.connected == bodySlot) {
                dynamics.removeConstraint(j.constraint.get());
                j.constraint.reset();
            }
        }
    }

    // --- contacts ------------------------------------------------------------------------------
    bool Awake(int bodySlot) const { return bodySlot >= 0 && B(bodySlot).body->isActive(); }

    // The pair records stay sorted by pair key from step to step: a pair still touching is updated
    // in place (found through the index), a new one goes to `entered`, which alone is sorted and
    // merged in by MakeEvents. Several manifolds of one pair (compound shapes) add up their points.
    PairRec* Touching(std::uint64_t key, int s0, int s1, bool trigger) {
        std::uint32_t found = 0;
        if (IndexFind(key, found)) {
            if (found & kEnteredBit) return &entered[found & ~kEnteredBit];
            PairRec& p = pairs[found];
            if (!Stale(p)) {
                // The first sighting in this step resets the point count and remembers the earlier
                // trigger flag; further manifolds of the same pair then add to the record.
                if (p.seen != stamp) {
                    p.seen = stamp;
                    p.wasTrigger = p.trigger;
                    p.trigger = trigger;
                    p.pointCount = 0;
                }
                return &p;
            }
        }
        // Reached for a new pair and also for a stale one. The stale record stays in `pairs` until
        // the merge drops it, and the index now points here.
        PairRec& p = entered.emplace_back();
        p.key = key;
        p.slotA = s0;
        p.slotB = s1;
        p.idA = C(s0).id;
        p.idB = C(s1).id;
        p.epochA = C(s0).pairEpoch;
        p.epochB = C(s1).pairEpoch;
        p.seen = stamp;
        p.trigger = p.wasTrigger = trigger;
        IndexPut(key, static_cast<std::uint32_t>(entered.size() - 1) | kEnteredBit);
        return &p;
    }

    // Reads Bullet's manifolds after a step and marks the collider pairs that touch. Advancing the
    // stamp makes every older record count as not seen until Touching updates it, so MakeEvents
    // has to follow once per call.
    void CollectContacts() {
        ++stamp;
        entered.clear();
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int np = m->getNumContacts();
            // A manifold exists as soon as the bounds overlap, so having no points means near but
            // not touching.
            if (np == 0) continue;
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            PairRec* rec = nullptr;
            std::uint64_t recKey = 0;
            for (int k = 0; k < np; ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                const float distance = pt.getDistance();
                if (distance > kContactSlop) continue;
                // A compound's contacts carry the child index, so one manifold can hold points of
                // several collider pairs.
                int s0 = SlotOf(o0, pt.m_index0), s1 = SlotOf(o1, pt.m_index1);
                if (s0 < 0 || s1 < 0 || s0 == s1) continue;
                const bool trigger = C(s0).trigger || C(s1).trigger;
                // Triggers need real overlap. At a distance of 0.01 a solid pair still touches,
                // within the slop, but a trigger pair does not.
                if (trigger && distance > 0.0f) continue;
                btVector3 normal = pt.m_normalWorldOnB; // toward object 0
                // The lower id becomes side A whatever order Bullet used, so a pair looks the same
                // from step to step. The normal is turned with it and keeps pointing toward side
                // A.
                if (C(s0).id > C(s1).id) {
                    std::swap(s0, s1);
                    normal = -normal;
                }
                const std::uint64_t key = PairKey(C(s0).id, C(s1).id);
                if (!rec || recKey != key) {
                    rec = Touching(key, s0, s1, trigger);
                    recKey = key;
                }
                // Later points beyond four are dropped, though the pair still counts as touching.
                if (rec->pointCount < 4) {
                    const btVector3 at = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
                    rec->points[static_cast<std::size_t>(rec->pointCount++)] = {Rr(at), Rr(normal), distance};
                }
            }
        }
    }

    // Velocity to report for a contact. A kinematic body has the velocity Bullet derived from its
    // move, a dynamic one the velocity from before the step, and a static collider zero.
    Vector3 BodyVelocity(int bodySlot) const {
        if (bodySlot < 0) return Vector3::zero();
        const auto& b = B(bodySlot);
        return b.params.isKinematic ? Rr(b.body->getLinearVelocity()) : b.preVelocity;
    }

    bool Listens(const PairRec& p) const {
        return (ValidCollider(p.slotA) && C(p.slotA).listens) ||
               (ValidCollider(p.slotB) && C(p.slotB).listens);
    }

    // Merges the sorted `entered` into the sorted `pairs` and emits events on the way, so events
    // come out in key order. It needs CollectContacts to have run just before.
    void MakeEvents(std::vector<ContactEvent>& events) {
        events.clear();
        auto emit = [&](const PairRec& p, ContactPhase phase, bool trigger) {
            if (!Listens(p)) return;
            const int bodyA = ValidCollider(p.slotA) ? C(p.slotA).body : -1;
            const int bodyB = ValidCollider(p.slotB) ? C(p.slotB).body : -1;
            // A resting contact goes quiet once neither side has an awake body. The pair stays
            // recorded, so waking up resumes with stay and not with enter.
            if (phase == ContactPhase::Stay && !Awake(bodyA) && !Awake(bodyB)) return;
            ContactEvent& e = events.emplace_back();
            e.phase = phase;
            e.trigger = trigger;
            e.slotA = p.slotA;
            e.slotB = p.slotB;
            e.idA = p.idA;
            e.idB = p.idB;
            e.relativeVelocity = BodyVelocity(bodyA) - BodyVelocity(bodyB);
            if (phase != ContactPhase::Exit) {
                e.pointCount = p.pointCount;
                e.points = p.points;
            }
        };
        std::sort(entered.begin(), entered.end(),
                  [](const PairRec& a, const PairRec& b) { return a.key < b.key; });
        merged.clear();
        bool changed = !entered.empty();
        std::size_t i = 0, j = 0;
        while (i < pairs.size() || j < entered.size()) {
            // On equal keys the old record goes first. That happens when a pair was forgotten and
            // touches again: the stale record is dropped, then the new one is emitted as an enter.
            if (i >= pairs.size() || (j < entered.size() && entered[j].key < pairs[i].key)) {
                emit(entered[j], ContactPhase::Enter, entered[j].trigger);
                merged.push_back(entered[j++]);
                continue;
            }
            const PairRec& p = pairs[i++];
            if (Stale(p)) { // forgotten: no exit
                changed = true;
                continue;
            }
            // The stamp was not renewed, so the pair parted since the last step. It is left out of
            // `merged`, and so gets a single exit.
            if (p.seen != stamp) {
                emit(p, ContactPhase::Exit, p.trigger);
                changed = true;
                continue;
            }
            // A trigger flag flipped mid-contact ends one kind of contact and starts the other.
            if (p.trigger != p.wasTrigger) {
                emit(p, ContactPhase::Exit, p.wasTrigger);
                emit(p, ContactPhase::Enter, p.trigger);
            } else {
                emit(p, ContactPhase::Stay, p.trigger);
            }
            merged.push_back(p);
        }
        // With nothing entered, left or forgotten, `pairs` was already updated in place and the
        // index still matches it, so the usual resting step skips the rebuild.
        if (!changed) {
            entered.clear();
            return;
        }
        std::swap(pairs, merged);
        entered.clear();
        // Positions in `pairs` have shifted and the entered marks are out of date, so every index
        // entry is written anew.
        IndexClear(pairs.size());
        for (std::size_t k = 0; k < pairs.size(); ++k)
            IndexPut(pairs[k].key, static_cast<std::uint32_t>(k));
    }

    // --- queries -------------------------------------------------------------------------------
    bool QueryAccepts(int slot, std::uint32_t mask, bool hitTriggers) const {
        const auto& c = C(slot);
        return c.inWorld && ((mask >> c.layer) & 1u) && (hitTriggers || !c.trigger);
    }

    // Gathers ray hits in one of two ways: the closest mode keeps one hit and shortens the ray as
    // it goes, the other appends each accepted hit to impl.hits for the caller to sort.
    struct RayCollector : btCollisionWorld::RayResultCallback {
        RayCollector(Impl& i, std::uint32_t m, bool t, bool c, const btVector3& f, const btVector3& to,
                     float len)
            : impl(i), mask(m), triggers(t), closest(c), from(f), target(to), length(len) {}
        // A cheap test for the whole object. A body passes if one of its colliders is on a wanted
        // layer; addSingleResult then checks the collider that was hit.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const ObjInfo info = impl.Info(obj);
            if ((info.layerBits & mask) == 0) return false;
            return triggers || !info.trigger;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // For a compound Bullet reports the child index in m_triangleIndex. Other shapes come
            // without this information, and SlotOf ignores the -1.
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            const int slot = impl.SlotOf(r.m_collisionObject, child);
            // Returning the fraction unchanged lets the ray pass through a rejected collider and
            // find what lies behind it.
            if (slot < 0 || !impl.QueryAccepts(slot, mask, triggers)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // The fraction runs from 0 to 1 along the ray, so 0.25 on a ray of length 40 is a
            // distance of 10.
            RawHit hit{slot, impl.C(slot).id, Rr(from.lerp(target, r.m_hitFraction)), Rr(n.normalized()),
                       r.m_hitFraction * length};
            if (closest) {
                if (r.m_hitFraction <= m_closestHitFraction) {
                    m_closestHitFraction = r.m_hitFraction;
                    m_collisionObject = r.m_collisionObject;
                    best = hit;
                    found = true;
                }
                return m_closestHitFraction;
            }
            found = true;
            impl.hits.push_back(hit);
            // The fraction stays at its starting value of 1, so a near hit doesn't cut off those
            // farther away.
            return m_closestHitFraction;
        }
        Impl& impl;
        std::uint32_t mask;
        bool triggers, closest;
        btVector3 from, target;
        float length;
        RawHit best;
        bool found = false;
    };

    // Collects the objects whose bounds meet the query volume. Bounds are larger than shapes, so
    // these are just candidates for the exact distance test.
    struct LeafCollector : btDbvt::ICollide {
        explicit LeafCollector(Impl& i) : impl(i) {}
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
            impl.candidates.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        Impl& impl;
    };

    Vector3 ClosestPoint(int slot, const Vector3& point) const {
        return ClosestPointAt(slot, point, ShapeWorld(slot));
    }

    // Takes the point into the shape's own frame, clamps it to the surface there and brings it
    // back. A point inside the shape comes back as itself, which OverlapSphere relies on to see
    // distance 0.
    Vector3 ClosestPointAt(int slot, const Vector3& point, const btTransform& t) const {
        const auto& c = C(slot);
        const btVector3 p = Bt(point);
        const btVector3 local = t.invXform(p);
        btVector3 q = local;
        switch (c.type) {
        case ShapeDesc::Type::Box: {
            const btVector3 h = static_cast<const btBoxShape*>(c.shape.get())->getHalfExtentsWithMargin();
            // With half extents of 1, the local point (3, 0.5, 0) clamps to (1, 0.5, 0).
            q = btVector3(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                          std::clamp(local.z(), -h.z(), h.z()));
            break;
        }
        case ShapeDesc::Type::Sphere: {
            const float r = static_cast<const btSphereShape*>(c.shape.get())->getRadius();
            if (local.length2() > r * r) q = local.normalized() * r;
            break;
        }
        case ShapeDesc::Type::Capsule: {
            const auto* cap = static_cast<const btCapsuleShape*>(c.shape.get());
            const int axis = cap->getUpAxis();
            const float r = cap->getRadius(), half = cap->getHalfHeight();
            btVector3 seg(0, 0, 0);
            // The capsule is its inner segment widened by the radius: find the nearest point on
            // the segment, then go from it toward the query point by at most the radius.
            seg[axis] = std::clamp(local[axis], -half, half);
            const btVector3 d = local - seg;
            if (d.length2() > r * r) q = seg + d.normalized() * r;
            break;
        }
        case ShapeDesc::Type::ConvexMesh: {
            btGjkEpaSolver2::sResults res;
            const float distance = btGjkEpaSolver2::SignedDistance(
                p, 0.0f, static_cast<const btConvexShape*>(c.shape.get()), t, res);
            // The point is returned as it is when it lies inside the hull, and also when the
            // solver reaches no clear answer.
            if (distance <= 0.0f || res.status != btGjkEpaSolver2::sResults::Separated) return point;
            // The solver works in world space already, so this result must not go through `t`
            // again as the others do.
            return Rr(res.witnesses[0]);
        }
        }
        return Rr(t(q));
    }

    // Order matters from here to `dynamics`: the world is built from the dispatcher, broadphase,
    // solver and configuration, so they must be declared before it, to exist earlier and be
    // destroyed later.
    PhysicsWorld& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Filter filter;
    btDiscreteDynamicsWorld dynamics;
    btEmptyShape empty;

    std::vector<ColliderRec> colliders;
    std::vector<BodyRec> bodies;
    std::vector<JointRec> joints;
    std::vector<int> freeColliders, freeBodies, freeJoints;
    std::vector<std::uint64_t> ignored;          // sorted pair keys of collider ids
    std::vector<PairRec> pairs, entered, merged; // pairs: touching at the last step, by key
    std::vector<std::uint64_t> indexKeys;        // 0: empty (pair keys are never 0)
    std::vector<std::uint32_t> indexValues;
    // Number of distinct keys in the index; overwriting a key doesn't raise it.
    std::size_t indexCount = 0;
    std::uint32_t stamp = 0;
    std::vector<RawHit> hits;
    // Scratch for the overlap query, kept between calls to spare the allocations.
    std::vector<const btCollisionObject*> candidates;
    btNodeStack nodeStack;
    // One counter serves colliders, bodies and joints. Ids are not handed back when a slot is
    // freed, so a slot together with its id names one particular object.
    std::uint32_t nextId = 1;

    static inline Impl* active = nullptr;
};

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    layerMasks_.fill(0xFFFFFFFFu);
    events_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() = default;

// Keeps the mask table symmetric, which the one-way test in ObjectsMayCollide depends on. Layers
// outside 0 to 31 are ignored, since they have no bit.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    const bool before = LayersCollide(a, b);
    if (collide) {
        layerMasks_[static_cast<std::size_t>(a)] |= bitB;
        layerMasks_[static_cast<std::size_t>(b)] |= bitA;
    } else {
        layerMasks_[static_cast<std::size_t>(a)] &= ~bitB;
        layerMasks_[static_cast<std::size_t>(b)] &= ~bitA;
    }
    // Pairs need a new look only when the answer changed; re-adding objects is costly.
    if (before == collide) return;
    // Re-filter the pairs of every object on either layer.
    auto& im = *impl_;
    for (std::size_t s = 0; s < im.colliders.size(); ++s) {
        auto& c = im.colliders[s];
        if (c.id == 0 || !c.inWorld || (c.layer != a && c.layer != b)) continue;
        im.Readd(im.ObjectOf(static_cast<int>(s)));
    }
}

// Both slots must be live: they are used without a check. The filters call this often, so the
// empty list gets an early way out.
bool PhysicsWorld::IsPairIgnored(int slotA, int slotB) const {
    const auto& im = *impl_;
    if (im.ignored.empty()) return false;
    const std::uint64_t key = PairKey(im.C(slotA).id, im.C(slotB).id);
    return std::binary_search(im.ignored.begin(), im.ignored.end(), key);
}

// The rule is stored by collider id and so survives moves between bodies. It ends when either
// collider is destroyed.
void PhysicsWorld::SetIgnorePair(int slotA, int slotB, bool ignore) {
    auto& im = *impl_;
    if (!im.ValidCollider(slotA) || !im.ValidCollider(slotB) || slotA == slotB) return;
    const std::uint64_t key = PairKey(im.C(slotA).id, im.C(slotB).id);
    const auto it = std::lower_bound(im.ignored.begin(), im.ignored.end(), key);
    const bool present = it != im.ignored.end() && *it == key;
    if (present == ignore) return;
    if (ignore)
        im.ignored.insert(it, key);
    else
        im.ignored.erase(it);
    btCollisionObject* a = im.ObjectOf(slotA);
    btCollisionObject* b = im.ObjectOf(slotB);
    // Two solid colliders on one body share an object and make no pair, so storing the rule is
    // enough.
    if (!a || !b || a == b || !a->getBroadphaseHandle() || !b->getBroadphaseHandle()) return;
    auto* cache = im.dynamics.getPairCache();
    // Drops the cached pair with its contacts, then offers it again if the bounds overlap, so
    // objects at rest needn't move to be noticed. Adding goes through the filter, which refuses
    // two single colliders that are ignored; with compounds the pair returns and ChildFilter sorts
    // out the children.
    cache->removeOverlappingPair(a->getBroadphaseHandle(), b->getBroadphaseHandle(), &im.dispatcher);
    btVector3 amin, amax, bmin, bmax;
    a->getCollisionShape()->getAabb(a->getWorldTransform(), amin, amax);
    b->getCollisionShape()->getAabb(b->getWorldTransform(), bmin, bmax);
    if (TestAabbAgainstAabb2(amin, amax, bmin, bmax))
        cache->addOverlappingPair(a->getBroadphaseHandle(), b->getBroadphaseHandle());
}

// --- colliders ---------------------------------------------------------------------------------

int PhysicsWorld::CreateCollider(const ShapeDesc& shape, bool trigger, int layer, const Vector3& position,
                                 const Quaternion& rotation, int body, const Vector3& localPosition,
                                 const Quaternion& localRotation) {
    auto& im = *impl_;
    const int slot = Impl::TakeSlot(im.colliders, im.freeColliders);
    auto& c = im.C(slot);
    c = Impl::ColliderRec{};
    c.id = im.nextId++;
    c.trigger = trigger;
    // Keeps the layer within 0 to 31 so that shifts and mask lookups stay in range; 33 becomes 1.
    c.layer = layer & 31;
    c.pose = Pose(position, rotation);
    im.BuildShape(slot, shape);
    // Not attached yet: a static object of its own.
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserIndex(slot);
    c.object->setUserIndex2(-1);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setWorldTransform(c.pose * c.offset);
    ++liveColliders_;
    if (im.ValidBody(body)) {
        // Straight into the body: adding and removing a static object first costs a pass over all pairs.
        Attach(slot, body, localPosition, localRotation);
        return slot;
    }
    im.dynamics.addCollisionObject(c.object.get());
    // A new Bullet object starts out active. A static one is put to sleep so that its pairs with
    // sleeping bodies need no collision work.
    c.object->forceActivationState(ISLAND_SLEEPING);
    c.inWorld = true;
    return slot;
}

// The order protects Bullet from dangling pointers: the object leaves the world and the body drops
// the shape before the record, which owns both, is cleared.
void PhysicsWorld::DestroyCollider(int slot) {
    auto& im = *impl_;
    if (!im.ValidCollider(slot)) return;
    auto& c = im.C(slot);
    if (c.object && c.inWorld) im.dynamics.removeCollisionObject(c.object.get());
    c.inWorld = false;
    if (c.body >= 0) {
        auto& b = im.B(c.body);
        const bool solid = !c.object;
        std::erase(b.colliders, slot);
        std::erase(b.triggers, slot);
        const int body = c.body;
        c.body = -1;
        // The body must be rebuilt while the shape still exists. Its default centre of mass and
        // inertia change with the loss; a trigger contributed to neither.
        if (solid) im.RebuildBody(body);
    }
    im.ForgetPairs(slot);
    const std::uint32_t id = c.id;
    // The id may sit in either half of a key, so both are compared.
    std::erase_if(im.ignored, [id](std::uint64_t k) {
        return static_cast<std::uint32_t>(k >> 32) == id || static_cast<std::uint32_t>(k) == id;
    });
    c = Impl::ColliderRec{};
    im.freeColliders.push_back(slot);
    --liveColliders_;
}

void PhysicsWorld::SetListens(int slot, bool listens) {
    if (impl_->ValidCollider(slot)) impl_->C(slot).listens = listens;
}

std::uint32_t PhysicsWorld::ColliderId(int slot) const {
    return impl_->ValidCollider(slot) ? impl_->C(slot).id : 0;
}

bool PhysicsWorld::ColliderAlive(int slot, std::uint32_t id) const {
    return impl_->ValidCollider(slot) && impl_->C(slot).id == id;
}

// Swaps the shape and keeps the slot, id and pair records, so a contact that persists goes on as
// stay instead of starting over.
void PhysicsWorld::SetShape(int slot, const ShapeDesc& shape) {
    auto& im = *impl_;
    if (!im.ValidCollider(slot)) return;
    auto& c = im.C(slot);
    // The old shape stays alive until every user of it has been pointed at the new one.
    std::unique_ptr<btCollisionShape> old = std::move(c.shape);
    im.BuildShape(slot, shape);
    if (c.object) {
        const bool inWorld = c.inWorld;
        // Taking the object out and adding it again discards contacts and bounds that belong to
        // the old shape.
        if (inWorld) im.dynamics.removeCollisionObject(c.object.get());
        c.object->setCollisionShape(c.shape.get());
        im.PlaceTrigger(slot);
        if (c.body < 0) c.object->setWorldTransform(c.pose * c.offset);
        if (inWorld) {
            im.dynamics.addCollisionObject(c.object.get());
            if (c.body < 0)
                c.object->forceActivationState(ISLAND_SLEEPING);
            else
                c.object->forceActivationState(DISABLE_DEACTIVATION);
        }
    } else if (c.body >= 0) {
        im.RebuildBody(c.body);
    }
}

bool PhysicsWorld::IsTrigger(int slot) const {
    return impl_->ValidCollider(slot) && impl_->C(slot).trigger;
}
int PhysicsWorld::Layer(int slot) const {
    return impl_->ValidCollider(slot) ? impl_->C(slot).layer : 0;
}
int PhysicsWorld::BodyOf(int slot) const {
    return impl_->ValidCollider(slot) ? impl_->C(slot).body : -1;
}

// Solid and trigger colliders are held differently by a body, so an attached one is detached,
// flipped and attached again at the same local pose. That also forgets its pairs, whereas a free
// collider keeps them and gets an exit and an enter.
void PhysicsWorld::SetTrigger(int slot, bool trigger) {
    auto& im = *impl_;
    if (!im.ValidCollider(slot) || im.C(slot).trigger == trigger) return;
    auto& c = im.C(slot);
    const int body = c.body;
    // Copied before detaching, as the second Attach needs the local pose from before.
    const btTransform local = c.local;
    if (body >= 0) Attach(slot, -1, Vector3::zero(), Quaternion::identity());
    c.trigger = trigger;
    c.object->setCollisionFlags(
        trigger ? c.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE
                : c.object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body >= 0)
        Attach(slot, body, Rr(local.getOrigin()), Rr(local.getRotation()));
    else
        im.Readd(c.object.get());
}

// Pair records are left alone. A contact the new layer rules out is not seen at the next step and
// ends with an exit.
void PhysicsWorld::SetLayer(int slot, int layer) {
    auto& im = *impl_;
    if (!im.ValidCollider(slot) || im.C(slot).layer == (layer & 31)) return;
    im.C(slot).layer = layer & 31;
    im.Readd(im.ObjectOf(slot));
}

// Takes a world pose. For an attached collider it is turned into a local one using the body's
// pose, so the body has to be updated first or the collider would seem to have shifted within it.
void PhysicsWorld::SetColliderPose(int slot, const Vector3& position, const Quaternion& rotation) {
    auto& im = *impl_;
    if (!im.ValidCollider(slot) || Refuse("collider pose", Finite(position) && Finite(rotation))) return;
    auto& c = im.C(slot);
    c.pose = Pose(position, rotation);
    if (c.body >= 0) {
        const btTransform local = im.B(c.body).pose.inverse() * c.pose;
        const bool same = (local.getOrigin() - c.local.getOrigin()).length2() < 1e-10f &&
                          local.getRotation().angleShortestPath(c.local.getRotation()) < 1e-5f;
        // A collider that just moved along with its body lands here, within rounding error, and is
        // spared a full rebuild of the body.
        if (same) return;
        c.local = local;
        if (c.object)
            im.PlaceTrigger(slot);
        else
            im.RebuildBody(c.body);
        return;
    }
    c.object->setWorldTransform(c.pose * c.offset);
    c.object->setInterpolationWorldTransform(c.object->getWorldTransform());
    if (c.inWorld) im.dynamics.updateSingleAabb(c.object.get());
}

// Moves a collider from its present body, if it has one, to another. A negative or invalid `body`
// leaves it static at the world pose it had. A local pose is used only when there is a body to
// attach to.
void PhysicsWorld::Attach(int slot, int body, const Vector3& localPosition, const Quaternion& localRotation) {
    auto& im = *impl_;
    if (!im.ValidCollider(slot)) return;
    if (body >= 0 && !im.ValidBody(body)) body = -1;
    auto& c = im.C(slot);
    const int old = c.body;
    if (old >= 0) {
        auto& b = im.B(old);
        std::erase(b.colliders, slot);
        std::erase(b.triggers, slot);
        c.body = -1;
        if (c.object) {
            c.object->setUserIndex2(-1);
            if (c.inWorld) im.dynamics.removeCollisionObject(c.object.get());
        } else {
            // It was a child of the body's shape: give it back an object of its own.
            c.object = std::make_unique<btCollisionObject>();
            c.object->setCollisionShape(c.shape.get());
            c.object->setUserIndex(slot);
            c.object->setUserIndex2(-1);
            c.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // The old body has to let go of the shape before the collider's new object brings it
            // into the world.
            im.RebuildBody(old);
        }
        im.ForgetPairs(slot);
        // Freezes the present world pose, so a collider stays in place when its body goes away.
        c.pose = b.pose * c.local;
        c.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        c.object->setWorldTransform(c.pose * c.offset);
        c.object->setInterpolationWorldTransform(c.object->getWorldTransform());
        im.dynamics.addCollisionObject(c.object.get());
        c.object->forceActivationState(ISLAND_SLEEPING);
        c.inWorld = true;
    }
    if (body < 0) return;
    auto& b = im.B(body);
    c.body = body;
    c.local = Pose(localPosition, localRotation);
    // Contacts made under the earlier arrangement end without an exit, and a touch in the new one
    // is reported as an enter.
    im.ForgetPairs(slot);
    if (c.trigger) {
        // Triggers keep an object of their own that follows the body.
        if (c.inWorld) im.dynamics.removeCollisionObject(c.object.get());
        c.object->setUserIndex2(body);
        c.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
        b.triggers.push_back(slot);
        im.PlaceTrigger(slot);
        im.dynamics.addCollisionObject(c.object.get());
        // Bullet skips a pair when both objects are inactive. Keeping the trigger active lets it
        // notice others even while its body sleeps.
        c.object->forceActivationState(DISABLE_DEACTIVATION);
        c.inWorld = true;
        return;
    }
    if (c.inWorld) im.dynamics.removeCollisionObject(c.object.get());
    // From here on the body's object stands for this collider; the missing object is what marks it
    // as solid and attached.
    c.object.reset();
    c.inWorld = true;
    b.colliders.push_back(slot);
    im.RebuildBody(body);
}

Vector3 PhysicsWorld::ClosestPoint(int slot, const Vector3& point) const {
    if (!impl_->ValidCollider(slot)) return point;
    return impl_->ClosestPoint(slot, point);
}

// Answers as if the collider stood at the given pose, without moving it. Only the shape and its
// centre offset are used; the body plays no part.
Vector3 PhysicsWorld::ClosestPointPosed(int slot, const Vector3& point, const Vector3& position,
                                        const Quaternion& rotation) const {
    if (!impl_->ValidCollider(slot)) return point;
    return impl_->ClosestPointAt(slot, point, Pose(position, rotation) * impl_->C(slot).offset);
}

void PhysicsWorld::WorldBounds(int slot, Vector3& min, Vector3& max) const {
    if (!impl_->ValidCollider(slot)) {
        min = max = Vector3::zero();
        return;
    }
    btVector3 mn, mx;
    impl_->C(slot).shape->getAabb(impl_->ShapeWorld(slot), mn, mx);
    min = Rr(mn);
    max = Rr(mx);
}

// --- bodies ------------------------------------------------------------------------------------

int PhysicsWorld::CreateBody(const BodyParams& params, const Vector3& position, const Quaternion& rotation) {
    auto& im = *impl_;
    const int slot = Impl::TakeSlot(im.bodies, im.freeBodies);
    auto& b = im.B(slot);
    b = Impl::BodyRec{};
    b.id = im.nextId++;
    b.params = params;
    b.pose = Pose(position, rotation);
    // There is no motion state (nullptr), so poses are exchanged by setting and reading the body's
    // transform directly. The inertia given here is replaced by ApplyMass below.
    btRigidBody::btRigidBodyConstructionInfo info(params.mass, nullptr, &im.empty, btVector3(1, 1, 1));
    info.m_startWorldTransform = b.pose;
    info.m_friction = 0.6f;
    info.m_rollingFriction = 0.0f;
    b.body = std::make_unique<btRigidBody>(info);
    // -1 here together with the slot in user index 2 is how Info and OverlapSphere recognize a
    // body's object.
    b.body->setUserIndex(-1);
    b.body->setUserIndex2(slot);
    b.body->setSleepingThresholds(0.1f, 0.1f);
    im.ApplyMass(b);
    // Joins the world with its first collider (or at the next step), so attaching that collider
    // does not have to drop pairs it never had.
    ++liveBodies_;
    return slot;
}

// Order counts: constraints first, then colliders, then the rigid body itself, as each of the
// former refers to the latter.
void PhysicsWorld::DestroyBody(int slot) {
    auto& im = *impl_;
    if (!im.ValidBody(slot)) return;
    im.DropJointsOf(slot);
    auto& b = im.B(slot);
    // Its colliders stay in the world as static ones until their owners say otherwise.
    while (!b.triggers.empty()) {
        const int s = b.triggers.back();
        Attach(s, -1, Vector3::zero(), Quaternion::identity());
    }
    while (!b.colliders.empty()) {
        const int s = b.colliders.back();
        Attach(s, -1, Vector3::zero(), Quaternion::identity());
    }
    if (b.body->isInWorld()) im.dynamics.removeRigidBody(b.body.get());
    b = Impl::BodyRec{};
    im.freeBodies.push_back(slot);
    --liveBodies_;
}

std::uint32_t PhysicsWorld::BodyId(int slot) const {
    return impl_->ValidBody(slot) ? impl_->B(slot).id : 0;
}

void PhysicsWorld::SetBodyParams(int slot, const BodyParams& params) {
    auto& im = *impl_;
    if (!im.ValidBody(slot)) return;
    auto& b = im.B(slot);
    const bool kindChanged = b.params.isKinematic != params.isKinematic;
    b.params = params;
    im.ApplyMass(b);
    // The pair filter reads isKinematic, so a change of kind may allow or forbid pairs that were
    // settled before.
    if (kindChanged) {
        im.Readd(b.body.get());
        b.body->activate(true);
    }
}

// An invalid slot gives shared defaults. A reference to a live body's parameters points into the
// record vector and may dangle once CreateBody makes it grow.
const PhysicsWorld::BodyParams& PhysicsWorld::GetBodyParams(int slot) const {
    static const BodyParams none;
    return impl_->ValidBody(slot) ? impl_->B(slot).params : none;
}

// Puts the body at a pose at once, without touching a dynamic body's velocity.
void PhysicsWorld::SetBodyPose(int slot, const Vector3& position, const Quaternion& rotation) {
    auto& im = *impl_;
    if (!im.ValidBody(slot) || Refuse("body pose", Finite(position) && Finite(rotation))) return;
    auto& b = im.B(slot);
    b.pose = Pose(position, rotation);
    btRigidBody& rb = *b.body;
    rb.setWorldTransform(b.pose * im.ComShift(b));
    // A dynamic body is teleported, so the interpolation transform comes along. For a kinematic
    // one it is left behind: Bullet derives the velocity from the gap at the next step, which lets
    // a moved platform push and carry others.
    if (!b.params.isKinematic) {
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        rb.activate(true);
    }
    if (rb.isInWorld()) im.dynamics.updateSingleAabb(&rb);
    for (int s : b.triggers)
        im.PlaceTrigger(s);
}

void PhysicsWorld::GetBodyPose(int slot, Vector3& position, Quaternion& rotation) const {
    const auto& im = *impl_;
    if (!im.ValidBody(slot)) return;
    const auto& b = im.B(slot);
    position = Rr(b.pose.getOrigin());
    rotation = Rr(b.pose.getRotation());
}

// The span looks into the body's own list, so attaching or detaching a collider makes it invalid.
std::span<const int> PhysicsWorld::SolidCollidersOf(int slot) const {
    if (!impl_->ValidBody(slot)) return {};
    return impl_->B(slot).colliders;
}

std::span<const int> PhysicsWorld::TriggersOf(int slot) const {
    if (!impl_->ValidBody(slot)) return {};
    return impl_->B(slot).triggers;
}

bool PhysicsWorld::BodyMovedInLastStep(int slot) const {
    return impl_->ValidBody(slot) && impl_->B(slot).moved;
}

Vector3 PhysicsWorld::Velocity(int slot) const {
    return impl_->ValidBody(slot) ? Rr(impl_->B(slot).body->getLinearVelocity()) : Vector3::zero();
}

void PhysicsWorld::SetVelocity(int slot, const Vector3& v) {
    if (!impl_->ValidBody(slot) || Refuse("velocity", Finite(v))) return;
    auto& rb = *impl_->B(slot).body;
    rb.setLinearVelocity(Bt(v));
    // Setting zero doesn't wake a sleeping body, so code that zeroes velocities every frame lets
    // it rest.
    if (v.sqrMagnitude() > 0.0f) rb.activate(true);
}

Vector3 PhysicsWorld::AngularVelocity(int slot) const {
    return impl_->ValidBody(slot) ? Rr(impl_->B(slot).body->getAngularVelocity()) : Vector3::zero();
}

void PhysicsWorld::SetAngularVelocity(int slot, const Vector3& w) {
    if (!impl_->ValidBody(slot) || Refuse("angular velocity", Finite(w))) return;
    auto& rb = *impl_->B(slot).body;
    rb.setAngularVelocity(Bt(w));
    if (w.sqrMagnitude() > 0.0f) rb.activate(true);
}

// Stores the push with the inverse mass; the velocity doesn't change until the next Step, which
// also wakes the body when something has been stored.
void PhysicsWorld::AddForce(int slot, const Vector3& force, ForceMode mode) {
    auto& im = *impl_;
    if (!im.ValidBody(slot) || Refuse("force", Finite(force))) return;
    auto& b = im.B(slot);
    if (b.params.isKinematic) return;
    b.force.Add(force, mode, 1.0f / std::max(b.params.mass, 1e-7f));
}

void PhysicsWorld::AddTorque(int slot, const Vector3& torque, ForceMode mode) {
    auto& im = *impl_;
    if (!im.ValidBody(slot) || Refuse("torque", Finite(torque))) return;
    auto& b = im.B(slot);
    if (b.params.isKinematic) return;
    // Force and Impulse depend on the inertia and are converted here, at the orientation of the
    // moment. The other modes already describe a change of spin and pass unchanged, which is why
    // the factor handed on is 1.
    const bool scaled = mode == ForceMode::Force || mode == ForceMode::Impulse;
    b.torque.Add(scaled ? im.ApplyInverseInertia(b, torque) : torque, mode, 1.0f);
}

void PhysicsWorld::AddForceAtPosition(int slot, const Vector3& force, const Vector3& position,
                                      ForceMode mode) {
    if (!impl_->ValidBody(slot)) return;
    AddForce(slot, force, mode);
    // The lever arm runs from the centre of mass. A force of (0, 10, 0) applied 2 units along x
    // from it adds a torque of (0, 0, 20); applied at the centre it adds none.
    AddTorque(slot, Vector3::Cross(position - WorldCenterOfMass(slot), force), mode);
}

Vector3 PhysicsWorld::CenterOfMass(int slot) const {
    return impl_->ValidBody(slot) ? impl_->B(slot).com : Vector3::zero();
}

// The centre is in the transform's frame and holds until ResetCenterOfMass, through later collider
// changes too. The rebuild is needed because the child shapes are placed relative to it.
void PhysicsWorld::SetCenterOfMass(int slot, const Vector3& local) {
    auto& im = *impl_;
    if (!im.ValidBody(slot)) return;
    auto& b = im.B(slot);
    b.comSet = true;
    b.com = local;
    im.RebuildBody(slot);
}

void PhysicsWorld::ResetCenterOfMass(int slot) {
    auto& im = *impl_;
    if (!im.ValidBody(slot)) return;
    im.B(slot).comSet = false;
    im.RebuildBody(slot);
}

Vector3 PhysicsWorld::WorldCenterOfMass(int slot) const {
    const auto& im = *impl_;
    if (!im.ValidBody(slot)) return Vector3::zero();
    return Rr(im.B(slot).body->getWorldTransform().getOrigin());
}

// Bullet keeps inverses, so they are inverted back. An inverse of 0 means the body can't turn
// about that axis, and is reported as 0 instead of dividing by it.
Vector3 PhysicsWorld::InertiaTensor(int slot) const {
    const auto& im = *impl_;
    if (!im.ValidBody(slot)) return Vector3::zero();
    const btVector3 inv = im.B(slot).body->getInvInertiaDiagLocal();
    auto invert = [](float v) { return v > 0.0f ? 1.0f / v : 0.0f; };
    return {invert(inv.x()), invert(inv.y()), invert(inv.z())};
}

// Records a target for the next Step instead of moving now. Position and rotation can be asked for
// separately; whichever is missing keeps its present value.
void PhysicsWorld::MovePosition(int slot, const Vector3& position) {
    if (!impl_->ValidBody(slot) || Refuse("position", Finite(position))) return;
    auto& b = impl_->B(slot);
    b.hasMovePosition = true;
    b.movePosition = position;
}

void PhysicsWorld::MoveRotation(int slot, const Quaternion& rotation) {
    if (!impl_->ValidBody(slot) || Refuse("rotation", Finite(rotation))) return;
    auto& b = impl_->B(slot);
    b.hasMoveRotation = true;
    b.moveRotation = rotation;
}

bool PhysicsWorld::IsSleeping(int slot) const {
    return impl_->ValidBody(slot) && impl_->B(slot).body->getActivationState() == ISLAND_SLEEPING;
}

// The velocities are cleared so that the body doesn't carry on with old motion when it wakes.
// Forces stored earlier are still there and wake it at the next step.
void PhysicsWorld::Sleep(int slot) {
    if (!impl_->ValidBody(slot)) return;
    auto& b = impl_->B(slot);
    if (b.params.isKinematic) return;
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(int slot) {
    if (impl_->ValidBody(slot)) impl_->B(slot).body->activate(true);
}

// --- joints ------------------------------------------------------------------------------------

int PhysicsWorld::CreateJoint(const JointDesc& desc) {
    auto& im = *impl_;
    if (!im.ValidBody(desc.body) || (desc.connected >= 0 && !im.ValidBody(desc.connected))) return -1;
    if (desc.connected == desc.body) return -1;
    auto& a = im.B(desc.body);
    btRigidBody& rbA = *a.body;
    btRigidBody& rbB = desc.connected >= 0 ? *im.B(desc.connected).body : btTypedConstraint::getFixedBody();
    // The joint frame: x along the axis, y along the swing axis, in the own body's centre frame.
    btVector3 x = Bt(desc.axis);
    if (x.length2() < 1e-8f) x = btVector3(1, 0, 0);
    x.normalize();
    btVector3 y = Bt(desc.swingAxis);
    // Removes the part of the swing axis that runs along x, so the two are perpendicular: axis (1,
    // 0, 0) and swing (1, 1, 0) leave (0, 1, 0). If the two are parallel nothing remains, and
    // another perpendicular is picked.
    y -= x * x.dot(y);
    if (y.length2() < 1e-8f) {
        btVector3 q;
        btPlaneSpace1(x, y, q);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // Hinges turn about the frame's z axis, cone twists twist about its x axis.
    const bool hinge = desc.kind == JointKind::Hinge;
    // The axes are rotated in a cycle and not swapped, which keeps the frame right-handed: for a
    // hinge y, z, x takes the place of x, y, z and puts the joint axis last.
    const btVector3 c0 = hinge ? y : x, c1 = hinge ? z : y, c2 = hinge ? x : z;
    // The constructor reads row by row, so c0, c1 and c2 end up as the columns.
    btMatrix3x3 basis(c0.x(), c1.x(), c2.x(), c0.y(), c1.y(), c2.y(), c0.z(), c1.z(), c2.z());
    // Bullet measures from the centre of mass while the anchor is given in the transform's frame,
    // hence the subtraction. A later change of the centre doesn't update this frame.
    const btTransform frameA(basis, Bt(desc.anchor - a.com));
    // The same frame seen from the other body, so both coincide in the world at creation and the
    // joint starts without strain.
    const btTransform frameB = rbB.getWorldTransform().inverse() * rbA.getWorldTransform() * frameA;
    std::unique_ptr<btTypedConstraint> c;
    constexpr float toRad = kPi / 180.0f;
    switch (desc.kind) {
    case JointKind::Fixed:
        c = std::make_unique<btFixedConstraint>(rbA, rbB, frameA, frameB);
        break;
    case JointKind::Hinge: {
        auto hinge = std::make_unique<btHingeConstraint>(rbA, rbB, frameA, frameB);
        if (desc.useLimits) hinge->setLimit(desc.lowLimit * toRad, desc.highLimit * toRad);
        c = std::move(hinge);
        break;
    }
    case JointKind::Character: {
        auto cone = std::make_unique<btConeTwistConstraint>(rbA, rbB, frameA, frameB);
        // The cone twist takes a single symmetric span, so the larger limit is used both ways: -20
        // and 45 degrees allow 45 in either direction. Spans are kept just above zero.
        const float twist = std::max(std::fabs(desc.lowLimit), std::fabs(desc.highLimit)) * toRad;
        cone->setLimit(std::max(desc.swing1Limit * toRad, 1e-3f), std::max(desc.swing2Limit * toRad, 1e-3f),
                       std::max(twist, 1e-3f));
        c = std::move(cone);
        break;
    }
    }
    const int slot = Impl::TakeSlot(im.joints, im.freeJoints);
    auto& j = im.joints[static_cast<std::size_t>(slot)];
    j.id = im.nextId++;
    j.desc = desc;
    j.constraint = std::move(c);
    im.dynamics.addConstraint(j.constraint.get(), !desc.enableCollision);
    // A sleeping body would not react to its new joint, so both ends are woken.
    rbA.activate(true);
    if (desc.connected >= 0) rbB.activate(true);
    return slot;
}

// Also frees a slot whose constraint has already gone with one of its bodies.
void PhysicsWorld::DestroyJoint(int slot) {
    auto& im = *impl_;
    if (slot < 0 || static_cast<std::size_t>(slot) >= im.joints.size()) return;
    auto& j = im.joints[static_cast<std::size_t>(slot)];
    if (j.id == 0) return;
    if (j.constraint) im.dynamics.removeConstraint(j.constraint.get());
    j = Impl::JointRec{};
    im.freeJoints.push_back(slot);
}

// Turns false when a joined body is destroyed, even though the slot is still taken.
bool PhysicsWorld::JointActive(int slot) const {
    const auto& im = *impl_;
    if (slot < 0 || static_cast<std::size_t>(slot) >= im.joints.size()) return false;
    return im.joints[static_cast<std::size_t>(slot)].constraint != nullptr;
}

// --- stepping ----------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    auto& im = *impl_;
    if (dt <= 0.0f) {
        events_.clear();
        return;
    }
    for (auto& b : im.bodies) {
        if (b.id == 0) continue;
        btRigidBody& rb = *b.body;
        b.moved = false;
        // A body that never got a collider joins here, so that gravity and forces can move it too.
        if (!rb.isInWorld()) {
            im.dynamics.addRigidBody(&rb);
            rb.setGravity(btVector3(0, 0, 0));
        }
        if (b.hasMovePosition || b.hasMoveRotation) {
            const btVector3 p = b.hasMovePosition ? Bt(b.movePosition) : b.pose.getOrigin();
            const btQuaternion q = b.hasMoveRotation ? Pose(Vector3::zero(), b.moveRotation).getRotation()
                                                     : b.pose.getRotation();
            b.pose = btTransform(q, p);
            rb.setWorldTransform(b.pose * im.ComShift(b));
            // As in SetBodyPose, a dynamic body jumps while a kinematic one leaves the gap for
            // Bullet to measure: 0.1 units in a step of 0.02 s count as a velocity of 5.
            if (!b.params.isKinematic) rb.setInterpolationWorldTransform(rb.getWorldTransform());
            rb.activate(true);
            b.hasMovePosition = b.hasMoveRotation = false;
            b.moved = true;
        }
        // Pushes stored before a body turned kinematic are thrown away, so they don't all strike
        // when it turns dynamic again.
        if (b.params.isKinematic) {
            b.force.Clear();
            b.torque.Clear();
            continue;
        }
        if (!b.force.Empty() || !b.torque.Empty()) rb.activate(true);
        // A body still asleep here has no stored forces. Skipping it keeps gravity from building
        // up speed in a body at rest.
        if (!rb.isActive()) {
            b.preVelocity = Vector3::zero();
            continue;
        }
        Vector3 v = Rr(rb.getLinearVelocity());
        Vector3 w = Rr(rb.getAngularVelocity());
        b.preVelocity = v;
        // Gravity and forces come before drag, so drag also slows what was just added. With
        // gravity at -10 and dt at 0.02, a body at rest gets -0.2 before drag.
        if (b.params.useGravity) v += gravity * dt;
        v += b.force.DeltaOver(dt);
        w += b.torque.DeltaOver(dt);
        v *= DragFactor(b.params.drag, dt);
        w *= DragFactor(b.params.angularDrag, dt);
        rb.setLinearVelocity(Bt(v) * rb.getLinearFactor());
        rb.setAngularVelocity(Bt(w) * rb.getAngularFactor());
        b.force.Clear();
        b.torque.Clear();
    }

    // With 0 substeps Bullet makes a single step of exactly dt and doesn't split or save up time,
    // so the caller decides how even the steps are.
    im.dynamics.stepSimulation(dt, 0, dt);

    for (auto& b : im.bodies) {
        if (b.id == 0) continue;
        // Awake dynamic bodies count as moved. A kinematic one does so only after a MovePosition
        // or MoveRotation, since its pose otherwise came from outside.
        if (!b.params.isKinematic && b.body->isActive()) b.moved = true;
        if (!b.moved) continue;
        // Undoes the shift to the centre of mass to get the transform's pose. This must come
        // before the triggers are placed, as they are positioned from it.
        b.pose = b.body->getWorldTransform() * im.ComShift(b).inverse();
        for (int s : b.triggers)
            im.PlaceTrigger(s);
    }
    im.CollectContacts();
    im.MakeEvents(events_);
}

// --- queries -----------------------------------------------------------------------------------

int PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                          std::uint32_t mask, bool hitTriggers, std::span<RawHit> out) {
    auto& im = *impl_;
    const Vector3 dir = direction.normalized();
    // The negated comparison also turns away a NaN distance, which `maxDistance <= 0` would let
    // through.
    if (out.empty() || dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return 0;
    // An infinite distance would make the end point non-finite, so the ray is capped.
    const float length = std::min(maxDistance, 1.0e6f);
    const btVector3 from = Bt(origin), to = Bt(origin + dir * length);
    im.hits.clear();
    Impl::RayCollector cb(im, mask, hitTriggers, false, from, to, length);
    im.dynamics.rayTest(from, to, cb);
    // Sorting comes before cutting to the size of `out`, so a small buffer gets the nearest hits.
    // Equal distances are settled by id, to give the same order each time.
    std::sort(im.hits.begin(), im.hits.end(), [](const RawHit& a, const RawHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.id < b.id;
    });
    const std::size_t n = std::min(out.size(), im.hits.size());
    std::copy_n(im.hits.begin(), n, out.begin());
    return static_cast<int>(n);
}

// Cheaper than Raycast with a buffer of one, because the ray gets shorter with every hit. `hit` is
// left untouched when nothing is found.
bool PhysicsWorld::RaycastClosest(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  std::uint32_t mask, bool hitTriggers, RawHit& hit) {
    auto& im = *impl_;
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, 1.0e6f);
    const btVector3 from = Bt(origin), to = Bt(origin + dir * length);
    Impl::RayCollector cb(im, mask, hitTriggers, true, from, to, length);
    im.dynamics.rayTest(from, to, cb);
    if (!cb.found) return false;
    hit = cb.best;
    return true;
}

// Finds colliders within `radius` of `center`: the broadphase trees give candidates by bounds,
// then the closest point of each collider is measured. A radius of 0 is allowed and finds the
// colliders that contain the point.
int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::uint32_t mask, bool hitTriggers,
                                std::span<RawHit> out) {
    auto& im = *impl_;
    if (out.empty() || !(radius >= 0.0f)) return 0;
    const btVector3 c = Bt(center), e(radius, radius, radius);
    const btDbvtVolume volume = btDbvtVolume::FromMM(c - e, c + e);
    im.candidates.clear();
    Impl::LeafCollector collect(im);
    // The broadphase keeps its objects in more than one tree, and all of them have to be searched.
    // The node stack is reused to save an allocation per tree.
    for (const btDbvt& set : im.broadphase.m_sets)
        set.collideTVNoStackAlloc(set.m_root, volume, im.nodeStack, collect);
    im.hits.clear();
    const float r2 = radius * radius;
    auto test = [&](int slot) {
        if (!im.QueryAccepts(slot, mask, hitTriggers)) return;
        const Vector3 p = im.ClosestPoint(slot, center);
        const Vector3 d = center - p;
        if (d.sqrMagnitude() > r2) return;
        // The normal points from the collider toward the centre. If the centre lies inside, the
        // closest point is the centre itself, so the distance is 0 and there is no direction to
        // give.
        im.hits.push_back({slot, im.C(slot).id, p, d.normalized(), d.magnitude()});
    };
    for (const btCollisionObject* obj : im.candidates) {
        if (obj->getUserIndex() >= 0) {
            test(obj->getUserIndex());
        } else if (obj->getUserIndex2() >= 0) {
            // A body's object stands for its solid colliders, so each is tested by itself. Its
            // triggers have objects of their own and turn up as separate candidates.
            for (int s : im.B(obj->getUserIndex2()).colliders)
                test(s);
        }
    }
    // Ordered by id and not by distance: when `out` is too small, the colliders created first are
    // kept, not the nearest.
    std::sort(im.hits.begin(), im.hits.end(), [](const RawHit& a, const RawHit& b) { return a.id < b.id; });
    const std::size_t n = std::min(out.size(), im.hits.size());
    std::copy_n(im.hits.begin(), n, out.begin());
    return static_cast<int>(n);
}

} // namespace rr::platform
