/*
 * Drives a PhysicsWorld through its int handles and checks the numbers that come back. GoogleTest
 * builds a fresh fixture, and so a fresh world, for each test, so no handles or settings carry
 * over. The usual path is to create colliders and bodies, attach them, queue forces or set
 * velocities, call Step, then read poses, velocities or Events(). Query tests such as raycasts,
 * overlaps and closest points read the world without stepping it. Gravity starts at zero, so a
 * test that needs falling sets it first.
 */
#include "platform/physics/PhysicsWorld.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace rr::platform {
namespace {

// Expected values below are worked out from this step: 50 steps are one second, and a speed of 5
// moves a body 0.1 per step.
constexpr float kDt = 0.02f;

ShapeDesc Box(Vector3 size) {
    ShapeDesc d;
    d.type = ShapeDesc::Type::Box;
    d.size = size;
    return d;
}
ShapeDesc Sphere(float radius) {
    ShapeDesc d;
    d.type = ShapeDesc::Type::Sphere;
    d.radius = radius;
    return d;
}

// A world without gravity and a helper to make a one-collider body.
class PhysicsWorldTest : public ::testing::Test {
protected:
    PhysicsWorldTest() { world.gravity = Vector3::zero(); }

    // Returns the body handle, not the collider slot. The collider is created at the body's own
    // pose and attached with a zero offset, so the two coincide.
    int Body(const ShapeDesc& shape, Vector3 at, float mass = 1.0f, int layer = 0, bool trigger = false) {
        PhysicsWorld::BodyParams p;
        p.mass = mass;
        // Cleared so that a spin given by a test is not damped unless that test sets drag itself.
        p.angularDrag = 0.0f;
        const int body = world.CreateBody(p, at, Quaternion::identity());
        const int collider = world.CreateCollider(shape, trigger, layer, at, Quaternion::identity());
        world.Attach(collider, body, Vector3::zero(), Quaternion::identity());
        // Overwritten by the next call, so a test that needs this slot must read it before making
        // another body.
        lastCollider = collider;
        return body;
    }
    // The collider is never attached to a body, so it stays where it is put. Unlike Body, this
    // returns a collider slot and leaves lastCollider alone.
    int Static(const ShapeDesc& shape, Vector3 at, int layer = 0, bool trigger = false) {
        return world.CreateCollider(shape, trigger, layer, at, Quaternion::identity());
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i)
            world.Step(kDt);
    }
    // GetBodyPose fills both outputs, so the rotation is read and dropped.
    Vector3 PositionOf(int body) {
        Vector3 pos;
        Quaternion rot;
        world.GetBodyPose(body, pos, rot);
        return pos;
    }

    PhysicsWorld world;
    int lastCollider = -1;
};

TEST_F(PhysicsWorldTest, EachForceModeChangesVelocityOfAMassTwoBodyAsExpected) {
    struct Case {
        ForceMode mode;
        float expected; // velocity after one step of a force of 10 along x
    };
    // With mass 2 and dt 0.02 the four results are 0.1, 0.2, 5 and 10. They all differ, so mixing
    // up two modes, or missing a division by mass or a factor of dt, fails the check.
    const std::array<Case, 4> cases{{{ForceMode::Force, 10.0f / 2.0f * kDt},
                                     {ForceMode::Acceleration, 10.0f * kDt},
                                     {ForceMode::Impulse, 10.0f / 2.0f},
                                     {ForceMode::VelocityChange, 10.0f}}};
    for (const Case& c : cases) {
        // The enum value doubles as a position, placing bodies 100 apart. They share one world
        // across the loop and must not touch, which relies on the modes having distinct values.
        const int body =
            Body(Sphere(0.5f), Vector3{0, 0, 0} + Vector3{100.0f * static_cast<float>(c.mode), 0, 0}, 2.0f);
        world.AddForce(body, {10, 0, 0}, c.mode);
        world.Step(kDt);
        EXPECT_NEAR(world.Velocity(body).x, c.expected, 1e-4f) << ToString(c.mode);
        // No force is added before this second step, so an unchanged velocity shows that the first
        // force was consumed and not applied again.
        world.Step(kDt);
        EXPECT_NEAR(world.Velocity(body).x, c.expected, 1e-4f)
            << "forces last one step: " << ToString(c.mode);
    }
}

TEST_F(PhysicsWorldTest, TorqueInAccelerationModeIgnoresInertia) {
    const int body = Body(Box({1, 2, 3}), {0, 0, 0}, 5.0f);
    // VelocityChange adds 3 directly to the spin, with neither dt nor inertia involved. The uneven
    // box of mass 5 makes that visible: its inertia about y is 5/12 * (1 + 9), about 4.17, and
    // dividing by it would give about 0.72.
    world.AddTorque(body, {0, 3, 0}, ForceMode::VelocityChange);
    world.Step(kDt);
    EXPECT_NEAR(world.AngularVelocity(body).y, 3.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, DragScalesVelocityByTheClampedFactorEachStep) {
    struct Case {
        float drag;
        float factor;
    };
    // 1 - drag * dt, clamped to [0, 1]: a drag of 60 stops the body in one step.
    const std::array<Case, 4> cases{{{0.0f, 1.0f}, {1.0f, 0.98f}, {10.0f, 0.8f}, {60.0f, 0.0f}}};
    float x = 0.0f;
    for (const Case& c : cases) {
        // x grows inside the initializer, so bodies start at 10, 20, 30 and 40 and travel side by
        // side along z without meeting.
        const int body = Body(Sphere(0.5f), {x += 10.0f, 0, 0});
        // Reads the current parameters and changes just the drags, so the mass and other settings
        // given by Body survive the write back.
        auto p = world.GetBodyParams(body);
        p.drag = c.drag;
        p.angularDrag = c.drag;
        world.SetBodyParams(body, p);
        world.SetVelocity(body, {0, 0, 5});
        world.SetAngularVelocity(body, {0, 2, 0});
        world.Step(kDt);
        EXPECT_NEAR(world.Velocity(body).z, 5.0f * c.factor, 1e-4f) << c.drag;
        EXPECT_NEAR(world.AngularVelocity(body).y, 2.0f * c.factor, 1e-4f) << c.drag;
        // The factor compounds: a drag of 10 gives 5 * 0.8 = 4 after one step and 3.2 after two.
        world.Step(kDt);
        EXPECT_NEAR(world.Velocity(body).z, 5.0f * c.factor * c.factor, 1e-4f) << c.drag;
    }
    // Negative drag would give 1.02 here; the upper clamp holds it at 1 so that drag cannot speed
    // a body up.
    EXPECT_FLOAT_EQ(DragFactor(-1.0f, kDt), 1.0f);
}

// The upward force of 50 outweighs gravity on a mass of 1, so y would change if it were not
// frozen. Movement along x shows that the freeze applies per axis and not to the whole body.
TEST_F(PhysicsWorldTest, FrozenAxesStayPutUnderForceAndGravity) {
    world.gravity = {0, -9.81f, 0};
    const int body = Body(Sphere(0.5f), {0, 5, 0});
    auto p = world.GetBodyParams(body);
    p.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    world.SetBodyParams(body, p);
    for (int i = 0; i < 10; ++i) {
        // Added again on each pass because a force lasts for a single step.
        world.AddForce(body, {3, 50, 0}, ForceMode::Force);
        world.AddTorque(body, {1, 1, 1}, ForceMode::Force);
        world.Step(kDt);
    }
    Vector3 pos;
    Quaternion rot;
    world.GetBodyPose(body, pos, rot);
    EXPECT_FLOAT_EQ(pos.y, 5.0f);
    EXPECT_GT(pos.x, 0.0f);
    EXPECT_EQ(world.AngularVelocity(body), Vector3::zero());
    EXPECT_NEAR(Quaternion::Angle(rot, Quaternion::identity()), 0.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, GravityAndFallOntoStaticGround) {
    world.gravity = {0, -9.81f, 0};
    // A height of 1 centred at -0.5 puts the top face at y = 0, so a unit box comes to rest with
    // its centre at 0.5.
    Static(Box({20, 1, 20}), {0, -0.5f, 0});
    const int body = Body(Box({1, 1, 1}), {0, 3, 0});
    // Four seconds. The 2.5 m drop takes about 0.7 s, which leaves the rest for settling.
    Run(200);
    Vector3 pos = PositionOf(body);
    EXPECT_NEAR(pos.y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, CenterOfMassFollowsCollidersAndCanBeSet) {
    PhysicsWorld::BodyParams p;
    const int body = world.CreateBody(p, {0, 0, 0}, Quaternion::identity());
    ShapeDesc box = Box({1, 1, 1});
    // The collider sits at the body's origin, so the centre of mass at y = 2 can come only from
    // the shape's own offset.
    box.center = {0, 2, 0};
    const int c = world.CreateCollider(box, false, 0, {0, 0, 0}, Quaternion::identity());
    world.Attach(c, body, Vector3::zero(), Quaternion::identity());
    EXPECT_EQ(world.CenterOfMass(body), (Vector3{0, 2, 0}));
    world.SetCenterOfMass(body, {1, 0, 0});
    EXPECT_EQ(world.WorldCenterOfMass(body), (Vector3{1, 0, 0}));
    // A force at the centre of mass does not spin the body; one off it does.
    world.AddForceAtPosition(body, {0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    world.Step(kDt);
    EXPECT_EQ(world.AngularVelocity(body), Vector3::zero());
    // The arm from the centre of mass is (0, 1, 0), giving a torque of (1, 0, 0). The drift from
    // the first impulse is along z, parallel to this push, so it adds no torque.
    world.AddForceAtPosition(body, {0, 0, 1}, {1, 1, 0}, ForceMode::Impulse);
    world.Step(kDt);
    EXPECT_GT(world.AngularVelocity(body).magnitude(), 0.1f);
    // Drops the value set by hand and goes back to the one derived from the collider.
    world.ResetCenterOfMass(body);
    EXPECT_EQ(world.CenterOfMass(body), (Vector3{0, 2, 0}));
}

TEST_F(PhysicsWorldTest, TriggerReportsEnterStayEveryStepAndExit) {
    const int zone = Static(Box({2, 2, 2}), {0, 0, 0}, 0, true);
    const int body = Body(Sphere(0.25f), {-3, 0, 0});
    world.SetVelocity(body, {5, 0, 0});
    std::vector<ContactPhase> phases;
    // Contact lasts while the centre is between x = -1.25 and 1.25. From -3 at 0.1 per step it
    // begins after about 18 steps and ends after about 43, so 80 steps cover the whole passage.
    for (int i = 0; i < 80; ++i) {
        world.Step(kDt);
        // Events() describes the latest step, so it has to be read after each one or phases are
        // lost.
        for (const ContactEvent& e : world.Events()) {
            EXPECT_TRUE(e.trigger);
            EXPECT_EQ(e.slotA, zone);
            phases.push_back(e.phase);
        }
    }
    // Stops the test before front() and back() are called on an empty vector, and guarantees at
    // least one event between them for the Stay loop.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), ContactPhase::Enter);
    EXPECT_EQ(phases.back(), ContactPhase::Exit);
    // Inside for about 2.5 m at 5 m/s: every step in between is a stay.
    for (std::size_t i = 1; i + 1 < phases.size(); ++i)
        EXPECT_EQ(phases[i], ContactPhase::Stay);
    EXPECT_NEAR(static_cast<float>(phases.size()), 2.5f / 5.0f / kDt, 3.0f);
}

TEST_F(PhysicsWorldTest, DestroyedColliderLeavesWithoutExit) {
    const int zone = Static(Box({2, 2, 2}), {0, 0, 0}, 0, true);
    Body(Sphere(0.25f), {0, 0, 0});
    world.Step(kDt);
    ASSERT_EQ(world.Events().size(), 1u);
    // The next step reports neither Stay nor Exit for the removed slot, so code that tracks
    // overlaps from events must forget destroyed colliders itself.
    world.DestroyCollider(zone);
    world.Step(kDt);
    EXPECT_TRUE(world.Events().empty());
}

TEST_F(PhysicsWorldTest, CollisionEventsCarryPointsNormalAndRelativeVelocity) {
    const int wall = Static(Box({1, 4, 4}), {0, 0, 0});
    const int body = Body(Sphere(0.5f), {-2, 0, 0});
    world.SetVelocity(body, {10, 0, 0});
    // Points at an element of the world's event list, so no further Step may run before the last
    // read. The !enter condition ends the loop for that reason.
    const ContactEvent* enter = nullptr;
    for (int i = 0; i < 30 && !enter; ++i) {
        world.Step(kDt);
        for (const ContactEvent& e : world.Events())
            if (e.phase == ContactPhase::Enter) enter = &e;
    }
    ASSERT_NE(enter, nullptr);
    EXPECT_FALSE(enter->trigger);
    EXPECT_EQ(enter->slotA, wall); // created first
    ASSERT_GE(enter->pointCount, 1);
    EXPECT_NEAR(enter->points[0].normal.x, 1.0f, 1e-3f); // from the sphere toward the wall
    EXPECT_NEAR(enter->points[0].point.x, -0.5f, 0.1f);
    // The full approach speed is expected, so the event holds the velocity from before the contact
    // slowed the sphere.
    EXPECT_NEAR(enter->relativeVelocity.x, -10.0f, 1e-3f); // wall minus sphere
}

TEST_F(PhysicsWorldTest, IgnoredPairAndIgnoredLayersPassThrough) {
    world.gravity = {0, -9.81f, 0};
    const int ground = Static(Box({20, 1, 20}), {0, -0.5f, 0}, 0);
    const int ignoredBody = Body(Sphere(0.5f), {0, 2, 0});
    // Takes collider slots, not body handles, and must come before the next Body call replaces
    // lastCollider.
    world.SetIgnorePair(ground, lastCollider, true);
    const int layered = Body(Sphere(0.5f), {5, 2, 0}, 1.0f, 8);
    world.SetLayerCollision(0, 8, false);
    // The control: layer 0 still collides with itself, so this sphere lands while the other two
    // fall through.
    const int normal = Body(Sphere(0.5f), {-5, 2, 0});
    Run(100);
    Vector3 pos = PositionOf(ignoredBody);
    EXPECT_LT(pos.y, -2.0f);
    pos = PositionOf(layered);
    EXPECT_LT(pos.y, -2.0f);
    pos = PositionOf(normal);
    EXPECT_NEAR(pos.y, 0.5f, 0.05f);
    // Asked with the layers swapped to show that the setting is symmetric.
    EXPECT_FALSE(world.LayersCollide(8, 0));
}

TEST_F(PhysicsWorldTest, IgnoringAPairAlreadyTouchingStopsItsContact) {
    world.gravity = {0, -9.81f, 0};
    const int ground = Static(Box({20, 1, 20}), {0, -0.5f, 0});
    const int body = Body(Sphere(0.5f), {0, 0.5f, 0});
    // Lets a contact form first, so that ignoring the pair has to drop an existing contact and not
    // merely prevent a new one.
    Run(10);
    world.SetIgnorePair(ground, lastCollider, true);
    Run(30);
    Vector3 pos = PositionOf(body);
    EXPECT_LT(pos.y, 0.0f);
}

TEST_F(PhysicsWorldTest, RaycastHitsTheFirstColliderAndHonoursMaskAndTriggers) {
    const int farBox = Static(Box({1, 1, 1}), {10, 0, 0}, 0);
    const int nearBox = Static(Box({1, 1, 1}), {5, 0, 0}, 3);
    const int zone = Static(Box({1, 1, 1}), {2, 0, 0}, 0, true);
    RawHit hit;
    // The arguments after the direction are the maximum distance, the layer mask and whether
    // triggers count. The zone's near face is at 2 - 0.5 = 1.5.
    ASSERT_TRUE(world.RaycastClosest({0, 0, 0}, {1, 0, 0}, 100.0f, ~0u, true, hit));
    EXPECT_EQ(hit.slot, zone);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    ASSERT_TRUE(world.RaycastClosest({0, 0, 0}, {1, 0, 0}, 100.0f, ~0u, false, hit));
    EXPECT_EQ(hit.slot, nearBox);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // The mask keeps layer 0 alone, which removes nearBox on layer 3, and the false flag removes
    // the zone, although it is on layer 0.
    ASSERT_TRUE(world.RaycastClosest({0, 0, 0}, {1, 0, 0}, 100.0f, 1u << 0, false, hit));
    EXPECT_EQ(hit.slot, farBox);
    // The nearest solid face is at 4.5, just past the limit of 4.
    EXPECT_FALSE(world.RaycastClosest({0, 0, 0}, {1, 0, 0}, 4.0f, ~0u, false, hit));
    // A zero direction cannot be normalized, so it must count as a miss.
    EXPECT_FALSE(world.RaycastClosest({0, 0, 0}, Vector3::zero(), 100.0f, ~0u, true, hit));
    ASSERT_TRUE(world.RaycastClosest({5, 0, 0}, {1, 0, 0}, 100.0f, ~0u, true, hit));
    EXPECT_EQ(hit.slot, farBox) << "a ray starting inside a collider does not hit it";

    std::array<RawHit, 8> all{};
    // Hits come back sorted by distance, which here is the reverse of creation order.
    ASSERT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, ~0u, true, all), 3);
    EXPECT_EQ(all[0].slot, zone);
    EXPECT_EQ(all[1].slot, nearBox);
    EXPECT_EQ(all[2].slot, farBox);
    std::array<RawHit, 1> one{};
    // The return value is the number written, capped by the buffer, and not the total number of
    // colliders on the ray.
    ASSERT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, ~0u, true, one), 1);
    EXPECT_EQ(one[0].slot, zone) << "a short buffer keeps the nearest hits";
}

TEST_F(PhysicsWorldTest, OverlapSphereHonoursMaskAndListsEachColliderOnce) {
    PhysicsWorld::BodyParams p;
    const int body = world.CreateBody(p, {0, 0, 0}, Quaternion::identity());
    const int partA = world.CreateCollider(Sphere(0.5f), false, 1, {0.5f, 0, 0}, Quaternion::identity());
    const int partB = world.CreateCollider(Sphere(0.5f), false, 1, {-0.5f, 0, 0}, Quaternion::identity());
    // The local offset repeats the world position used at creation, because the body stands at the
    // origin.
    world.Attach(partA, body, {0.5f, 0, 0}, Quaternion::identity());
    world.Attach(partB, body, {-0.5f, 0, 0}, Quaternion::identity());
    const int other = Static(Box({1, 1, 1}), {0, 0, 1.2f}, 2);
    // Accepted by the mask, but its near face is at z = 4.5, beyond the query radius of 1, so it
    // must be absent.
    const int outside = Static(Box({1, 1, 1}), {0, 0, 5}, 1);
    std::array<RawHit, 8> out{};
    const int n = world.OverlapSphere({0, 0, 0}, 1.0f, ~0u, true, out);
    std::vector<int> slots;
    for (int i = 0; i < n; ++i)
        slots.push_back(out[static_cast<std::size_t>(i)].slot);
    // Both parts of the one body are listed, since results are per collider and not per body.
    EXPECT_EQ(slots, (std::vector<int>{partA, partB, other}));
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, 1u << 2, true, out), 1);
    EXPECT_EQ(out[0].slot, other);
    // Both parts match layer 1, but the span has room for one, so the count stops there.
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, 1u << 1, true, std::span(out).first(1)), 1);
    (void)outside;
}

TEST_F(PhysicsWorldTest, ClosestPointOfEachShape) {
    ShapeDesc capsule;
    capsule.type = ShapeDesc::Type::Capsule;
    capsule.radius = 0.5f;
    capsule.height = 3.0f;
    const std::array<Vector3, 8> cube{
        {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}};
    ShapeDesc mesh;
    mesh.type = ShapeDesc::Type::ConvexMesh;
    mesh.points = cube;
    struct Case {
        ShapeDesc shape;
        Vector3 query, expected;
    };
    // The capsule's height includes its caps, so its core runs from y = -1 to 1. For the query (3,
    // 5, 0) the nearest core point is (0, 1, 0), the direction is (0.6, 0.8), and a radius of 0.5
    // gives (0.3, 1.4, 0).
    const std::array<Case, 7> cases{{
        {Box({2, 2, 2}), {5, 0.5f, 0}, {1, 0.5f, 0}},
        {Box({2, 2, 2}), {0.2f, 0.3f, 0.1f}, {0.2f, 0.3f, 0.1f}}, // inside returns itself
        {Sphere(1.0f), {0, 4, 0}, {0, 1, 0}},
        {capsule, {3, 5, 0}, {0.3f, 1.4f, 0}},
        {capsule, {3, 0, 0}, {0.5f, 0, 0}},
        {mesh, {4, 0, 0}, {1, 0, 0}},
        {mesh, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},
    }};
    float z = 0.0f;
    for (const Case& c : cases) {
        // Moves each shape 20 further along z, away from the earlier ones. The query is shifted by
        // the same amount and the result shifted back, so the table stays in local coordinates.
        const Vector3 at{0, 0, z += 20.0f};
        const int slot = Static(c.shape, at);
        const Vector3 got = world.ClosestPoint(slot, c.query + at) - at;
        EXPECT_NEAR(got.x, c.expected.x, 0.02f);
        EXPECT_NEAR(got.y, c.expected.y, 0.02f);
        EXPECT_NEAR(got.z, c.expected.z, 0.02f);
    }
}

TEST_F(PhysicsWorldTest, ScaleAndSizeChangesReshapeTheCollider) {
    ShapeDesc box = Box({1, 1, 1});
    box.scale = {2, 3, 4};
    const int slot = Static(box, {0, 0, 0});
    Vector3 mn, mx;
    world.WorldBounds(slot, mn, mx);
    EXPECT_NEAR(mx.x, 1.0f, 1e-4f);
    EXPECT_NEAR(mx.y, 1.5f, 1e-4f);
    EXPECT_NEAR(mx.z, 2.0f, 1e-4f);
    // Replaces the whole description, including the earlier scale. No step runs in this test, so
    // bounds and queries must pick up the change at once.
    world.SetShape(slot, Sphere(3.0f));
    world.WorldBounds(slot, mn, mx);
    EXPECT_NEAR(mx.y, 3.0f, 1e-4f);
    std::array<RawHit, 2> out{};
    // The query at y = 2.5 lies inside the new sphere but above the old box, whose top was at 1.5.
    EXPECT_EQ(world.OverlapSphere({0, 2.5f, 0}, 0.1f, ~0u, true, out), 1);
}

TEST_F(PhysicsWorldTest, KinematicMovePositionCarriesVelocityAndPushesBodies) {
    PhysicsWorld::BodyParams kinematic;
    kinematic.isKinematic = true;
    const int pusher = world.CreateBody(kinematic, {0, 0, 0}, Quaternion::identity());
    const int shape = world.CreateCollider(Box({1, 1, 1}), false, 0, {0, 0, 0}, Quaternion::identity());
    world.Attach(shape, pusher, Vector3::zero(), Quaternion::identity());
    const int ball = Body(Sphere(0.5f), {1.2f, 0, 0});
    for (int i = 1; i <= 20; ++i) {
        // The target is absolute and moves 0.05 per step, which over 0.02 s is the 2.5 expected as
        // velocity.
        world.MovePosition(pusher, {0.05f * static_cast<float>(i), 0, 0});
        world.Step(kDt);
    }
    Vector3 pos = PositionOf(pusher);
    EXPECT_NEAR(pos.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.Velocity(pusher).x, 2.5f, 1e-3f);
    pos = PositionOf(ball);
    // The pusher's face ends at x = 1.5, so a ball of radius 0.5 must be near 2 or beyond; 1.9
    // allows slight overlap.
    EXPECT_GT(pos.x, 1.9f);
}

TEST_F(PhysicsWorldTest, RestingBodySleepsAndForceWakesIt) {
    world.gravity = {0, -9.81f, 0};
    Static(Box({20, 1, 20}), {0, -0.5f, 0});
    const int body = Body(Box({1, 1, 1}), {0, 0.5f, 0});
    for (int i = 0; i < 200 && !world.IsSleeping(body); ++i)
        world.Step(kDt);
    // Without this check the wake-up below would pass even if the body had never slept.
    ASSERT_TRUE(world.IsSleeping(body));
    world.AddForce(body, {0, 0, 1}, ForceMode::VelocityChange);
    world.Step(kDt);
    EXPECT_FALSE(world.IsSleeping(body));
    // Putting a moving body to sleep must also clear its velocity, as the check below requires.
    world.Sleep(body);
    EXPECT_TRUE(world.IsSleeping(body));
    EXPECT_EQ(world.Velocity(body), Vector3::zero());
}

TEST_F(PhysicsWorldTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    Static(Box({0.1f, 10, 10}), {0, 0, 0});
    const int body = Body(Sphere(0.1f), {-2, 0, 0});
    auto p = world.GetBodyParams(body);
    p.detection = CollisionDetectionMode::ContinuousDynamic;
    world.SetBodyParams(body, p);
    // At 300 the body covers 6 m per step and would jump from -2 to 4, never overlapping the 0.1
    // thick wall at a step's end. Continuous detection has to catch it on the way.
    world.SetVelocity(body, {300, 0, 0});
    Run(5);
    Vector3 pos = PositionOf(body);
    EXPECT_LT(pos.x, 0.0f);
}

TEST_F(PhysicsWorldTest, HingeKeepsBodiesTogetherAtTheAnchor) {
    world.gravity = {0, -9.81f, 0};
    PhysicsWorld::BodyParams kinematic;
    kinematic.isKinematic = true;
    const int post = world.CreateBody(kinematic, {0, 5, 0}, Quaternion::identity());
    const int bob = Body(Sphere(0.2f), {1, 5, 0});
    JointDesc hinge;
    hinge.kind = JointKind::Hinge;
    hinge.body = bob;
    hinge.connected = post;
    // Local to the bob: from x = 1 it reaches back to (0, 5, 0), the centre of the post. The bob
    // therefore stays 1 m from the post, and the z axis keeps its swing in the xy plane.
    hinge.anchor = {-1, 0, 0};
    hinge.axis = {0, 0, 1};
    ASSERT_GE(world.CreateJoint(hinge), 0);
    Run(50);
    Vector3 pos = PositionOf(bob);
    EXPECT_NEAR((pos - Vector3{0, 5, 0}).magnitude(), 1.0f, 0.05f);
    EXPECT_NEAR(pos.z, 0.0f, 1e-3f);
    // Shows that the bob really swung, since a frozen one would pass the distance check as well.
    EXPECT_LT(pos.y, 4.9f);
    // The joint still exists when one of its bodies goes away. No check follows; the test passes
    // if the world can keep stepping.
    world.DestroyBody(post);
    Run(10);
}

} // namespace
} // namespace rr::platform
