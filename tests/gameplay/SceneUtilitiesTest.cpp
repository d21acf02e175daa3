/*
 * Builds small scenes in code, moves them forward by hand and checks the visible result of the
 * scene component under test. Contacts are raised directly through HookDispatch, messages go
 * through the default broker, and time passes through StepFrames or StepSeconds. The usual order
 * is to create the objects, fill the component's references, let something happen and then
 * compare. Later steps in a test build on the state left by earlier ones, so moving a block can
 * change what its checks prove.
 */
#include "gameplay/level/LevelMessages.h"
#include "gameplay/physicsdamage/FakePhysicsWatcher.h"
#include "gameplay/utility/AnimatorMotionToParent.h"
#include "gameplay/utility/CampDoorOpen.h"
#include "gameplay/utility/ColliderCallbacksToAnimator.h"
#include "gameplay/utility/DespawnAfter.h"
#include "gameplay/utility/DistanceToTargetModifier.h"
#include "gameplay/utility/JellyScaleEffector.h"
#include "gameplay/utility/LineBezier.h"
#include "gameplay/utility/Offset.h"
#include "gameplay/utility/RandomizerEnableOne.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookDispatch.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/Crc32.h"
#include "platform/rx/MessageBroker.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::HookDispatch;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

// Compares axis by axis so that a failure names the component that is off. The tolerance is
// absolute, and angles are compared as plain numbers: 359.9999 against 0 would fail although the
// two directions are nearly the same.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using SceneUtilitiesTest = test::EngineFixture;

TEST_F(SceneUtilitiesTest, ContactsOnTheMaskDriveTheAnimatorsTriggersAndBools) {
    EXPECT_EQ(ColliderCallbacksToAnimator::kCollisionEnter, platform::Crc32("OnCollisionEnter"));
    EXPECT_EQ(ColliderCallbacksToAnimator::kCollisionStay, platform::Crc32("OnCollisionStay"));
    EXPECT_EQ(ColliderCallbacksToAnimator::kCollisionExit, platform::Crc32("OnCollisionExit"));
    EXPECT_EQ(ColliderCallbacksToAnimator::kTriggerEnter, platform::Crc32("OnTriggerEnter"));
    EXPECT_EQ(ColliderCallbacksToAnimator::kTriggerStay, platform::Crc32("OnTriggerStay"));
    EXPECT_EQ(ColliderCallbacksToAnimator::kTriggerExit, platform::Crc32("OnTriggerExit"));

    auto object = GameObject::Create("Gate");
    auto animator = object->AddComponent<platform::Animator>();
    auto relay = object->AddComponent<ColliderCallbacksToAnimator>();
    relay->animator = animator;
    // Bit 9 alone is set, so the vehicle on layer 9 passes and the zombie on layer 20 does not.
    relay->layerMask = platform::LayerMask(1 << 9);
    auto vehicle = GameObject::Create("Vehicle");
    vehicle->SetLayer(9);
    auto vehicleCollider = vehicle->AddComponent<platform::BoxCollider>();
    auto zombie = GameObject::Create("Zombie");
    zombie->SetLayer(20);
    auto zombieCollider = zombie->AddComponent<platform::BoxCollider>();
    using Hash = ColliderCallbacksToAnimator;

    // The ignored contact has to come first: once the vehicle has set the trigger, this check
    // could no longer tell whether the zombie was filtered out.
    HookDispatch::TriggerEnter(*object, *zombieCollider);
    EXPECT_FALSE(animator->IsTriggerSet(Hash::kTriggerEnter)) << "a layer off the mask is ignored";

    HookDispatch::TriggerEnter(*object, *vehicleCollider);
    EXPECT_TRUE(animator->IsTriggerSet(Hash::kTriggerEnter));
    // No stay hook is raised in this test, so the bool has to be switched on by the enter and off
    // by the exit.
    EXPECT_TRUE(animator->GetBool(Hash::kTriggerStay));
    HookDispatch::TriggerExit(*object, *vehicleCollider);
    EXPECT_TRUE(animator->IsTriggerSet(Hash::kTriggerExit));
    EXPECT_FALSE(animator->GetBool(Hash::kTriggerStay));

    const platform::Collision hit(vehicleCollider, {}, Vector3::zero());
    HookDispatch::CollisionEnter(*object, hit);
    EXPECT_TRUE(animator->IsTriggerSet(Hash::kCollisionEnter));
    EXPECT_TRUE(animator->GetBool(Hash::kCollisionStay));
    HookDispatch::CollisionExit(*object, hit);
    EXPECT_TRUE(animator->IsTriggerSet(Hash::kCollisionExit));
    EXPECT_FALSE(animator->GetBool(Hash::kCollisionStay));
}

TEST_F(SceneUtilitiesTest, RandomizerShowsExactlyOnePresentObject) {
    auto root = GameObject::Create("Randomizer");
    auto randomizer = root->AddComponent<RandomizerEnableOne>();
    randomizer->Randomize(); // an empty array changes nothing
    for (int i = 0; i < 4; ++i) randomizer->sceneObjects.push_back(GameObject::Create("Option" + std::to_string(i)));
    // A null entry goes in at index 2, leaving the present objects at 0, 1, 3 and 4. The
    // randomizer has to cope with such a gap in its array.
    randomizer->sceneObjects.insert(randomizer->sceneObjects.begin() + 2, Ref<GameObject>());
    std::set<int> shown;
    platform::Random::SetSeed(3);
    for (int round = 0; round < 40; ++round) {
        randomizer->Randomize();
        int active = 0;
        for (std::size_t i = 0; i < randomizer->sceneObjects.size(); ++i) {
            const auto* object = randomizer->sceneObjects[i].get();
            if (object && object->activeSelf()) {
                ++active;
                shown.insert(static_cast<int>(i));
            }
        }
        EXPECT_LE(active, 1) << "round " << round;
    }
    EXPECT_EQ(shown.size(), 4u) << "every present object comes up";
}

TEST_F(SceneUtilitiesTest, RootMotionMovesTheParentAndTheChildKeepsItsAuthoredPlacement) {
    auto parent = GameObject::Create("Zombie");
    auto child = GameObject::Create("Model");
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    child->transform().SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    auto animator = child->AddComponent<platform::Animator>();
    child->AddComponent<AnimatorMotionToParent>();

    for (int i = 0; i < 3; ++i) {
        // Three ticks of 30 degrees each must add up to the 90 checked below. The tick itself has
        // zero length, so the motion comes from the amounts added here and not from elapsed time.
        animator->AddRootMotion({0.0f, 0.0f, 1.0f}, Quaternion::Euler(0.0f, 30.0f, 0.0f));
        animator->Tick(0.0f);
    }
    ExpectNear(parent->transform().eulerAngles(), {0.0f, 90.0f, 0.0f}, 1e-3f);
    // One step is 1 unit long, so more than 1 proves that the steps add up. If each step follows
    // the heading reached so far, the sum is 1 + 2 cos 30, about 2.73; the exact path is left
    // open.
    EXPECT_GT(parent->transform().position().magnitude(), 1.0f);
    ExpectNear(child->transform().localPosition(), {0.0f, 0.5f, 0.0f});
    ExpectNear(child->transform().localEulerAngles(), {0.0f, 10.0f, 0.0f}, 1e-3f);

    // Without a parent nothing moves.
    auto orphan = GameObject::Create("Orphan");
    auto orphanAnimator = orphan->AddComponent<platform::Animator>();
    orphan->AddComponent<AnimatorMotionToParent>();
    orphanAnimator->AddRootMotion({0.0f, 0.0f, 1.0f}, Quaternion::identity());
    orphanAnimator->Tick(0.0f);
    ExpectNear(orphan->transform().position(), Vector3::zero());
}

TEST_F(SceneUtilitiesTest, FinishGateOpensOnceAndRepeatsOnlyTheSoundAndParticles) {
    fakes::EventRecorder events({CampDoorOpen::kFinishSoundEvent});
    auto camp = GameObject::Create("Camp");
    camp->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto left = GameObject::Create("DoorL");
    auto right = GameObject::Create("DoorR");
    left->transform().SetLocalPosition({0.0f, 0.0f, -2.0f});
    right->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    auto psLeft = GameObject::Create("PsL")->AddComponent<platform::ParticleSystem>();
    auto psRight = GameObject::Create("PsR")->AddComponent<platform::ParticleSystem>();
    auto gate = camp->AddComponent<CampDoorOpen>();
    gate->door_L = left;
    gate->door_R = right;
    gate->psLeft = psLeft;
    gate->psRight = psRight;
    gate->doorLnewPos = {0.0f, 0.0f, -6.0f};
    gate->doorRnewPos = {0.0f, 0.0f, 6.0f};
    StepFrames(1);

    auto stranger = GameObject::Create("Zombie");
    auto strangerCollider = stranger->AddComponent<platform::BoxCollider>();
    HookDispatch::TriggerEnter(*camp, *strangerCollider);
    EXPECT_TRUE(events.Heard().empty()) << "only the player's vehicle opens it";

    auto vehicle = GameObject::Create("Vehicle");
    vehicle->SetTag("Player");
    auto vehicleCollider = vehicle->AddComponent<platform::BoxCollider>();
    // One baseline serves both sides, because the two systems are created alike and have lived
    // through the same frames.
    const auto emitted = psLeft->emittedCount();
    HookDispatch::TriggerEnter(*camp, *vehicleCollider);
    EXPECT_EQ(events.Heard().size(), 1u);
    EXPECT_EQ(psLeft->emittedCount() - emitted, 150);
    EXPECT_EQ(psRight->emittedCount() - emitted, 150);
    // From -2 to -6 in one second at an even speed: after 0.5 s the door is at -4. The tolerance
    // of 0.2 equals 0.05 s of travel at 4 units per second.
    StepSeconds(0.5);
    EXPECT_NEAR(left->transform().localPosition().z, -4.0f, 0.2f) << "halfway after half the time";
    // This brings the total to 1.5 s, past the end of the opening, so the doors must rest on their
    // targets without overshooting.
    StepSeconds(1.0);
    ExpectNear(left->transform().localPosition(), {0.0f, 0.0f, -6.0f});
    ExpectNear(right->transform().localPosition(), {0.0f, 0.0f, 6.0f});
    EXPECT_FALSE(gate->opening);

    const auto again = psLeft->emittedCount();
    HookDispatch::TriggerEnter(*camp, *vehicleCollider);
    EXPECT_EQ(psLeft->emittedCount() - again, 150);
    StepFrames(2);
    EXPECT_EQ(events.Heard().size(), 2u);
    EXPECT_FALSE(gate->opening) << "the running time is kept: the gate is open already";
    ExpectNear(left->transform().localPosition(), {0.0f, 0.0f, -6.0f});
}

TEST_F(SceneUtilitiesTest, DespawnAfterStartsItsWaitAnewOnEveryEnabling) {
    auto effect = GameObject::Create("Effect");
    auto despawn = effect->AddComponent<DespawnAfter>();
    StepSeconds(4.0);
    despawn->SetEnabled(false);
    StepSeconds(2.0);
    EXPECT_TRUE(effect->activeSelf()) << "disabling cancels the wait";
    despawn->SetEnabled(true);
    // If the first 4 seconds were credited, the object would vanish after 1 more. Surviving 4.9
    // proves a full restart, and the next 0.2 takes it to 5.1, past the limit.
    StepSeconds(4.9);
    EXPECT_TRUE(effect->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(effect->activeSelf()) << "five seconds after the second enabling it goes back";
}

TEST_F(SceneUtilitiesTest, FollowerKeepsItsDistanceLagsByTheWatchedVelocityAndSettlesUnderTheTargetsParent) {
    auto holder = GameObject::Create("Holder");
    auto target = GameObject::Create("Target");
    target->transform().SetParent(&holder->transform(), false);
    auto follower = GameObject::Create("Follower");
    // A 3-4-5 triangle: the distance is 5 and the direction (0.6, 0, 0.8), so half a unit along it
    // is (0.3, 0, 0.4).
    follower->transform().SetPosition({3.0f, 0.0f, 4.0f});
    auto mover = GameObject::Create("Mover");
    auto watcher = mover->AddComponent<FakePhysicsWatcher>();
    auto modifier = follower->AddComponent<DistanceToTargetModifier>();
    modifier->followTarget = &target->transform();
    modifier->physics = watcher;

    StepSeconds(0.02);
    // 0.5 from the target along the line to the follower.
    ExpectNear(follower->transform().position(), {0.3f, 0.0f, 0.4f});

    // The watched object moves at 10 m/s along x: inertia pulls the follower that way.
    for (int i = 0; i < 30; ++i) {
        mover->transform().SetPosition(mover->transform().position() + Vector3{10.0f * 0.02f, 0.0f, 0.0f});
        StepFrames(1);
    }
    EXPECT_GT(modifier->inertia.x, 0.0f);
    EXPECT_GT(follower->transform().position().x, 0.3f + 0.1f) << "pushed on past its distance";

    // A target on the object itself gives no direction and no NaN.
    modifier->followTarget = &follower->transform();
    modifier->physics = {};
    StepFrames(1);
    const Vector3 at = follower->transform().position();
    // Normalising a zero vector would divide by zero; isfinite rejects both NaN and infinity on
    // each axis.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));

    // The real target is put back before disabling, because the parent to settle under is taken
    // from the target.
    modifier->followTarget = &target->transform();
    modifier->SetEnabled(false);
    // Still no parent right after the call: the move under the holder waits for a later frame. The
    // follower ends beside the target, not below it, at the holder's origin.
    EXPECT_FALSE(follower->transform().parent());
    StepFrames(2);
    EXPECT_EQ(follower->transform().parent(), &holder->transform()) << "one frame after disabling";
    ExpectNear(follower->transform().localPosition(), Vector3::zero());
}

TEST_F(SceneUtilitiesTest, OffsetFollowsTheSourceTurnedByItsOffsetAndPushedAlongTheCamera) {
    auto source = GameObject::Create("Source");
    source->transform().SetPositionAndRotation({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 30.0f, 0.0f));
    auto camera = GameObject::Create("Camera");
    camera->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto follower = GameObject::Create("Label");
    auto offset = follower->AddComponent<Offset>();
    offset->sourceTransform = &source->transform();
    offset->simpleOffset = {0.0f, 1.0f, 0.0f};
    offset->rotateOffset = {0.0f, 15.0f, 0.0f};
    offset->cameraTransform = &camera->transform();
    offset->offsetFromCamera = {0.0f, 0.0f, 1.0f};
    // Worked through: (1, 2, 3) plus (0, 1, 0) is (1, 3, 3), and one unit along the camera's
    // forward gives (2, 3, 3). The yaw is 30 + 15 = 45. As simpleOffset lies on the turning axis,
    // the test does not show whether it is rotated with the source.
    StepFrames(1);
    // The camera's forward is +x.
    ExpectNear(follower->transform().position(), {2.0f, 3.0f, 3.0f});
    ExpectNear(follower->transform().eulerAngles(), {0.0f, 45.0f, 0.0f}, 1e-3f);

    // Fields set after start are not seen.
    offset->cameraTransform = {};
    // With the camera cleared the push is gone: the origin plus (0, 1, 0) is (0, 1, 0), while a
    // camera still in use would give (1, 1, 0).
    source->transform().SetPosition(Vector3::zero());
    StepFrames(1);
    ExpectNear(follower->transform().position(), {0.0f, 1.0f, 0.0f});
}

TEST_F(SceneUtilitiesTest, BezierLinesSampleFromOneStepPastTheStartToTheEndPoint) {
    struct Case {
        int controlPoints;
        LineBezier::Mode mode;
        Vector3 middle; // the sample at t = 0.5
    };
    // At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4, giving x = 5 + 2.5 = 7.5 and y = 2.5.
    // The cubic weights are 1/8, 3/8, 3/8, 1/8, giving x = 3.75 + 3.75 = 7.5 and y = 3.75 + 1.25 =
    // 5.
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 0.0f}};
    const Case cases[] = {
        {0, LineBezier::Mode::None, {}},
        {1, LineBezier::Mode::None, {}},
        {2, LineBezier::Mode::Linear, {}},
        {3, LineBezier::Mode::Quadratic, {7.5f, 2.5f, 0.0f}},
        {4, LineBezier::Mode::Cubic, {7.5f, 5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto object = GameObject::Create("Line");
        auto line = object->AddComponent<platform::LineRenderer>();
        auto bezier = object->AddComponent<LineBezier>();
        bezier->lineRenderer = line;
        // Ten samples are even in number, so one lands exactly on t = 0.5, as the comparison with
        // the middle needs. With 25 none would, so the linear case is checked at other samples.
        bezier->numPoints = c.mode == LineBezier::Mode::Linear ? 25 : 10;
        Ref<platform::Transform>* slots[] = {&bezier->point0, &bezier->point1, &bezier->point2, &bezier->point3};
        for (int i = 0; i < c.controlPoints; ++i) {
            auto point = GameObject::Create("P" + std::to_string(i));
            point->transform().SetPosition(points[i]);
            *slots[i] = &point->transform();
        }
        StepFrames(1);
        EXPECT_EQ(bezier->mode(), c.mode) << c.controlPoints;
        if (c.mode == LineBezier::Mode::None) {
            EXPECT_EQ(line->positionWriteCount(), 0) << "nothing drawn without control points";
            continue;
        }
        const auto& drawn = line->positions();
        ASSERT_EQ(static_cast<int>(drawn.size()), bezier->numPoints);
        ExpectNear(drawn.back(), points[c.controlPoints - 1]);
        if (c.mode == LineBezier::Mode::Linear) {
            // Sample i sits at t = (i + 1) / 25: the first at 0.4 and index 11 at 4.8 along the
            // 10-unit line, so the start point itself is not among the samples.
            ExpectNear(drawn.front(), {10.0f / 25.0f, 0.0f, 0.0f});
            ExpectNear(drawn[11], {10.0f * 12.0f / 25.0f, 0.0f, 0.0f});
        } else {
            // For ten samples this is index 4, whose t is 5 / 10.
            ExpectNear(drawn[drawn.size() / 2 - 1], c.middle);
        }
    }
}

TEST_F(SceneUtilitiesTest, ShakeJerksTowardAHundredthAndComesBackExactlyOnce) {
    auto object = GameObject::Create("Counter");
    object->transform().SetLocalPosition({0.0f, 40.0f, 0.0f});
    auto jelly = object->AddComponent<JellyScaleEffector>();
    auto& bus = platform::rx::MessageBroker::Default();
    // No frame passes before the next check, so the component must already be listening and must
    // start inside the publish call.
    bus.Publish(ShakeMessage{});
    EXPECT_TRUE(jelly->isactive);
    StepFrames(3);
    EXPECT_LT(object->transform().localPosition().y, 20.0f);
    bus.Publish(ShakeMessage{}); // ignored while it runs: the rest position stays the first one
    StepSeconds(3.0);
    EXPECT_FALSE(jelly->isactive) << "ends on reaching the rest position";
    ExpectNear(object->transform().localPosition(), {0.0f, 40.0f, 0.0f});
    // Had the second message been taken, startPos would hold the lowered height of that moment and
    // the object would settle there instead of at 40.
    ExpectNear(jelly->startPos, {0.0f, 40.0f, 0.0f});
}

} // namespace
} // namespace rr::gameplay
