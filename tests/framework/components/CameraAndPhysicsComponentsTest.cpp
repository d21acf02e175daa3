/*
 * Steps a simulated engine and checks camera following, 2D speed limiting, sensor contact tracking
 * and ballistic launching. Camera and limiter tests set fields, advance frames or fixed time, then
 * read transforms and velocities. Most sensor tests hand contacts straight to HookDispatch, so the
 * order of events is exact, while one lets the physics step produce them. Ballistic tests replace
 * the global input source with a scripted one and must put it back afterwards.
 */
#include "framework/components/BallisticsMotion.h"
#include "framework/components/CameraFollow.h"
#include "framework/components/Rigidbody2DVelocityLimiter.h"
#include "framework/components/SensorObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::framework {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class ComponentsTest : public test::EngineFixture {};

TEST_F(ComponentsTest, CameraFollowKeepsTheOffsetAndDirectMotionKeepsItsDepth) {
    auto target = GameObject::Create("target");
    auto follow = GameObject::Create("camera")->AddComponent<CameraFollow>();
    follow->Target = platform::Ref<platform::Transform>(&target->transform());
    follow->Offset = Vector3(0.0f, 5.0f, -10.0f);
    auto direct = GameObject::Create("direct")->AddComponent<CameraTargetDirectMotion>();
    // The depth of -7 set here has to survive the move: this component takes x and y from the
    // target and leaves z alone, although the target ends at z 3.
    direct->transform().SetPosition(Vector3(0.0f, 0.0f, -7.0f));
    direct->_target = platform::Ref<platform::Transform>(&target->transform());

    target->transform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    StepFrames(1);
    // Target plus offset: (1, 2, 3) + (0, 5, -10) = (1, 7, -7).
    EXPECT_EQ(follow->transform().position(), Vector3(1.0f, 7.0f, -7.0f));
    EXPECT_EQ(direct->transform().position(), Vector3(1.0f, 2.0f, -7.0f));

    // Without a target both stay where they are.
    platform::DestroyImmediate(target);
    StepFrames(1);
    EXPECT_EQ(follow->transform().position(), Vector3(1.0f, 7.0f, -7.0f));
}

struct LimitCase {
    const char* name;
    Vector2 start;
    bool useMin;
    bool useMax;
    // Length of the velocity after the step, not a single component.
    float expectedSpeed;
};

class VelocityLimiterTest : public test::EngineFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(VelocityLimiterTest, ClampsTheSpeedAtTheNextFixedStep) {
    const auto& c = GetParam();
    // With no gravity the limiter is the only thing that can change the speed.
    platform::Physics::SetGravity(Vector3(0.0f, 0.0f, 0.0f));
    auto object = GameObject::Create("body");
    // Fields set before it wakes, as authored data would be.
    object->SetActive(false);
    auto body = object->AddComponent<Rigidbody2D>();
    auto limiter = object->AddComponent<Rigidbody2DVelocityLimiter>();
    limiter->MinVelocity = 2.0f;
    limiter->MaxVelocity = 5.0f;
    limiter->UseMinValocity = c.useMin;
    limiter->UseMaxValocity = c.useMax;
    // The limiter squares its limits as it wakes, so both must be set before this line.
    // VelocityLimiterKeepsTheSquaresItWokeWith shows what happens when they come later.
    object->SetActive(true);
    body->SetVelocity(c.start);
    StepSeconds(0.02);
    EXPECT_NEAR(body->velocity().magnitude(), c.expectedSpeed, 1e-3f) << c.name;
    // The wrapped body has a 3D velocity; scaling the 2D part must not bring in any depth.
    EXPECT_NEAR(body->body()->velocity().z, 0.0f, 1e-6f);
}

// The start (6, 8) has length 10 and is cut to 5, or stays 10 with the maximum off. The start
// (0.6, 0.8) has length 1 and is raised to 2, or stays 1 with the minimum off. A body at rest
// stays at 0 even with the minimum on, since a zero vector has no direction to scale along.
INSTANTIATE_TEST_SUITE_P(Cases, VelocityLimiterTest,
                         ::testing::Values(LimitCase{"fast", {6.0f, 8.0f}, true, true, 5.0f},
                                           LimitCase{"slow", {0.6f, 0.8f}, true, true, 2.0f},
                                           LimitCase{"at rest", {0.0f, 0.0f}, true, true, 0.0f},
                                           LimitCase{"in range", {3.0f, 0.0f}, true, true, 3.0f},
                                           LimitCase{"max off", {6.0f, 8.0f}, true, false, 10.0f},
                                           LimitCase{"min off", {0.6f, 0.8f}, false, true, 1.0f}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "at rest" becomes "at_rest".
                             for (auto& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST_F(ComponentsTest, VelocityLimiterKeepsTheSquaresItWokeWith) {
    platform::Physics::SetGravity(Vector3(0.0f, 0.0f, 0.0f));
    auto object = GameObject::Create("body");
    auto body = object->AddComponent<Rigidbody2D>();
    auto limiter = object->AddComponent<Rigidbody2DVelocityLimiter>(); // woke with 0 and 0
    limiter->UseMaxValocity = true;
    limiter->MaxVelocity = 5.0f;
    // A speed of 0.5 is a tenth of the new maximum, so a comparison with the current MaxVelocity
    // would leave it alone. Ending at 5 shows that the threshold dates from waking while the
    // target speed is read live.
    body->SetVelocity(Vector2(0.3f, 0.4f));
    StepSeconds(0.02);
    // Any speed is above the stored zero threshold, so it takes the new maximum.
    EXPECT_NEAR(body->velocity().magnitude(), 5.0f, 1e-3f);
}

class SensorTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sensor = GameObject::Create("sensor")->AddComponent<SensorObject>();
        // The mask has one bit per layer: bit 8 lets layer 8 through, and layer 3, used for the
        // outsider, stays out.
        sensor->SetCollisionMask(1 << 8);
    }
    platform::Ref<platform::Collider> Other(const char* name, int layer) {
        auto object = GameObject::Create(name);
        object->SetLayer(layer);
        return object->AddComponent<platform::BoxCollider>();
    }
    // The empty contact list and zero vector are fillers; these tests depend only on which
    // collider was hit.
    platform::Collision Hit(const platform::Ref<platform::Collider>& other) {
        return platform::Collision(other, {}, Vector3(0.0f, 0.0f, 0.0f));
    }
    GameObject& Self() { return sensor->gameObject(); }

    platform::Ref<SensorObject> sensor;
};

TEST_F(SensorTest, CollisionMapFollowsContactsOnMaskedLayers) {
    auto a = Other("a", 8);
    auto b = Other("b", 8);
    auto outside = Other("outside", 3);
    std::vector<bool> changes;
    // Subscribing delivers the current value at once, which accounts for the leading false in the
    // expected changes.
    auto sub = sensor->CollisionConnectionChanged().Subscribe([&](bool v) { changes.push_back(v); });

    platform::HookDispatch::CollisionEnter(Self(), Hit(outside));
    EXPECT_TRUE(sensor->CollisionData().empty());
    platform::HookDispatch::CollisionEnter(Self(), Hit(a));
    platform::HookDispatch::CollisionEnter(Self(), Hit(b));
    EXPECT_EQ(sensor->CollisionData().size(), 2u);
    ASSERT_TRUE(sensor->LastCollisionObject());
    // Both contacts are still open, and the latest one to begin is the one reported.
    EXPECT_EQ(sensor->LastCollisionObject()->collider(), b);

    // The one that was not the latest ends: the latest stays.
    platform::HookDispatch::CollisionExit(Self(), Hit(a));
    ASSERT_TRUE(sensor->LastCollisionObject());
    EXPECT_EQ(sensor->CollisionData().size(), 1u);
    EXPECT_TRUE(sensor->CollisionConnectionChanged().Value());
    // An end from outside the mask changes nothing.
    platform::HookDispatch::CollisionExit(Self(), Hit(outside));
    EXPECT_EQ(sensor->CollisionData().size(), 1u);

    // This ends the last open contact, which is also the latest, so the map and the latest object
    // are both cleared.
    platform::HookDispatch::CollisionExit(Self(), Hit(b));
    EXPECT_FALSE(sensor->LastCollisionObject());
    EXPECT_TRUE(sensor->CollisionData().empty());
    // One false from subscribing, one true for the first contact, one false when the last ends.
    // The second enter and the first exit leave the value true and so add no entry.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
}

TEST_F(SensorTest, StayReportsAreSkippedWhenAskedAndTriggersWorkTheSameWay) {
    sensor->disableOnStayCollisions = true;
    auto a = Other("a", 8);
    // The collider is on a masked layer, so only the flag can keep this report out of the map.
    platform::HookDispatch::CollisionStay(Self(), Hit(a));
    EXPECT_TRUE(sensor->CollisionData().empty());

    // The flag does not hold back enter reports, and triggers are kept in a map of their own.
    platform::HookDispatch::TriggerEnter(Self(), *a);
    EXPECT_EQ(sensor->TriggersData().size(), 1u);
    EXPECT_EQ(sensor->LastTriggerObject(), a);
    EXPECT_TRUE(sensor->TriggerConnectionChanged().Value());
    platform::HookDispatch::TriggerExit(Self(), *a);
    EXPECT_FALSE(sensor->LastTriggerObject());
    EXPECT_FALSE(sensor->TriggerConnectionChanged().Value());

    platform::HookDispatch::TriggerEnter(Self(), *a);
    // The trigger is still inside, with no exit reported, so Reset itself has to empty the map and
    // turn the connection value off.
    sensor->Reset();
    EXPECT_TRUE(sensor->TriggersData().empty());
    EXPECT_FALSE(sensor->TriggerConnectionChanged().Value());
}

TEST_F(SensorTest, RealContactsReachTheSensor) {
    platform::Physics::SetGravity(Vector3(0.0f, 0.0f, 0.0f));
    sensor->gameObject().AddComponent<platform::BoxCollider>();
    // Kinematic, so the sensor takes part in the simulation without being pushed around.
    sensor->gameObject().AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    auto trigger = Other("zone", 8);
    trigger->SetIsTrigger(true);
    // Neither object is moved, so the boxes overlap from the start. However many steps fit in this
    // span, the overlap must count as one entry.
    StepSeconds(0.1);
    EXPECT_EQ(sensor->TriggersData().size(), 1u);
}

class BallisticsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A round -10 makes half of gravity -5, the factor expected in the trajectory check.
        platform::Physics::SetGravity(Vector3(0.0f, -10.0f, 0.0f));
        input = std::make_shared<platform::ScriptedInput>();
        platform::Input::SetSource(input);
        auto camera = GameObject::Create("camera");
        camera->SetTag(std::string(platform::Camera::kMainCameraTag));
        camera->AddComponent<platform::Camera>();
        auto object = GameObject::Create("ball");
        body = object->AddComponent<platform::Rigidbody>();
        // Gravity would give the ball a falling speed, and the check that a lone release leaves it
        // at rest could then fail.
        body->SetUseGravity(false);
        // Added last, so the main camera, the body and the input source already exist when it
        // wakes.
        motion = object->AddComponent<BallisticsMotion>();
    }
    void TearDown() override {
        // The input source is global; left in place, it would carry this test's script into the
        // next one.
        platform::Input::SetSource(nullptr);
        EngineFixture::TearDown();
    }

    std::shared_ptr<platform::ScriptedInput> input;
    platform::Ref<platform::Rigidbody> body;
    platform::Ref<BallisticsMotion> motion;
};

TEST_F(BallisticsTest, TheTrajectoryFollowsTheFormulaTowardsThePoint) {
    motion->UpdateTrajectory(Vector3(1.0f, 0.0f, 0.0f), 3);
    ASSERT_EQ(motion->Trajectory.size(), 3u);
    EXPECT_EQ(motion->Data.Force, Vector3(10.0f, 0.0f, 0.0f));
    // Points are spaced a tenth of a fixed step apart, and index 2 is two spacings in. With a
    // fixed step of 0.02, t is 0.004, so x is 0.04 and y is -0.00008.
    const float t = 0.1f * 2.0f * platform::Time::fixedDeltaTime();
    EXPECT_NEAR(motion->Trajectory[2].x, 10.0f * t, 1e-5f);
    EXPECT_NEAR(motion->Trajectory[2].y, -5.0f * t * t, 1e-6f);
    EXPECT_EQ(motion->Trajectory[0], Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(BallisticsTest, PressHoldReleaseLaunchesAndAReleaseAloneDoesNothing) {
    // A release with no press first launches nothing.
    motion->SetEnabled(false);
    // The press happens while the component is disabled, so it sees only the release that follows.
    input->Hold(platform::ScriptedInput::kMouse, Vector2(10.0f, 10.0f));
    StepFrames(1);
    motion->SetEnabled(true);
    input->Lift(platform::ScriptedInput::kMouse);
    StepFrames(2);
    EXPECT_FALSE(motion->IsPrepared());
    EXPECT_EQ(body->velocity(), Vector3(0.0f, 0.0f, 0.0f));

    input->Tap(platform::ScriptedInput::kMouse, Vector2(400.0f, 400.0f));
    // One frame is enough for the press to be seen: the launch is prepared and the default preview
    // of 20 points is filled.
    StepFrames(1);
    EXPECT_TRUE(motion->IsPrepared());
    EXPECT_EQ(motion->Trajectory.size(), 20u);
    // The release of the tap falls within these frames; it ends the prepared state and gives the
    // body its speed.
    StepFrames(3);
    EXPECT_FALSE(motion->IsPrepared());
    EXPECT_GT(body->velocity().magnitude(), 0.0f);
}

} // namespace
} // namespace rr::framework
