/*
 * Checks how motion turns into lost health, both for a dealer that hurts actors and for a collider
 * that hurts itself. A test sets a speed on a watcher, then either sends a contact by hand through
 * HookDispatch or steps frames so that the dealer's own proximity pass runs. The two paths are
 * kept apart by distance and by not stepping frames, so each loss has a single source. Later tests
 * cover the watcher's own measuring and ColliderHealthSystem, which filters by layer mask.
 */
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/physicsdamage/ColliderHealthSystem.h"
#include "gameplay/physicsdamage/FakePhysicsWatcher.h"
#include "gameplay/physicsdamage/PhysicsDamageDealer.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::HookDispatch;
using platform::Ref;
using platform::Vector3;

constexpr int kActorLayer = 20;

// Holds the watcher of the dealer made last; a second MakeDealer call replaces it, while the
// earlier dealer stays in the scene.
class PhysicsDamageTest : public rr::test::EngineFixture {
protected:
    // A dealer whose velocity a test sets through its watcher; a box of 1 x 1 x 1 at `at`.
    Ref<PhysicsDamageDealer> MakeDealer(Vector3 at = Vector3::zero()) {
        auto object = GameObject::Create("Dealer");
        // Kept inactive until the watcher, collider and mask are in place, so the dealer is first
        // enabled with its full setup.
        object->SetActive(false);
        object->transform().SetPosition(at);
        watcher = object->AddComponent<FakePhysicsWatcher>();
        // An enabled watcher would overwrite the value with the motion it measures.
        watcher->SetEnabled(false); // the test sets the velocity itself
        object->AddComponent<platform::BoxCollider>();
        auto dealer = object->AddComponent<PhysicsDamageDealer>();
        // The mask has bit 20 alone, so an actor on layer 3 falls outside it.
        dealer->damageLayers = platform::LayerMask(1 << kActorLayer);
        object->SetActive(true);
        return dealer;
    }
    Ref<HealthSystemComponent> MakeActor(Vector3 at, int layer = kActorLayer) {
        auto object = GameObject::Create("Actor");
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        object->AddComponent<platform::SphereCollider>()->SetIsTrigger(true);
        return object->AddComponent<HealthSystemComponent>();
    }
    // Assumes the actor started at 100 health; for one set to another value the result is not its
    // loss.
    static float Lost(const Ref<HealthSystemComponent>& actor) { return 100.0f - actor->Health().Value(); }

    Ref<FakePhysicsWatcher> watcher;
};

// The least speed is exclusive and is not subtracted: 0.5 costs nothing, 0.51 costs the whole
// 0.51. The last case repeats speed 8 on layer 3 to show that the layer alone can stop the damage.
TEST_F(PhysicsDamageTest, ContactDamageNeedsMoreThanTheLeastSpeedAndTheLayer) {
    struct Case {
        float speed;
        int layer;
        float damage;
    };
    const Case cases[] = {{0.5f, kActorLayer, 0.0f}, {0.51f, kActorLayer, 0.51f}, {8.0f, kActorLayer, 8.0f},
                          {8.0f, 3, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        auto dealer = MakeDealer();
        watcher->velocity = {c.speed, 0.0f, 0.0f};
        // Five metres away and with no frame stepped, the actor can lose health only through the
        // contact sent below.
        auto actor = MakeActor({5.0f, 0.0f, 0.0f}, c.layer);
        HookDispatch::TriggerEnter(dealer->gameObject(), *actor->GetComponent<platform::Collider>());
        EXPECT_NEAR(Lost(actor), c.damage, 1e-4f);
    }
}

// Damage follows the length of the relative velocity, whose source depends on what was touched: 10
// for a kinematic body, 10 - 4 = 6 for a watched object, and the collision's own vector for a
// collision.
TEST_F(PhysicsDamageTest, RelativeVelocityOfATouchedBody) {
    auto dealer = MakeDealer();
    watcher->velocity = {10.0f, 0.0f, 0.0f};
    auto touch = [&](auto prepare) {
        auto actor = MakeActor({5.0f, 0.0f, 0.0f});
        // Runs before the contact, so the dealer finds the added body or watcher on the actor.
        prepare(actor->gameObject());
        HookDispatch::TriggerEnter(dealer->gameObject(), *actor->GetComponent<platform::Collider>());
        return Lost(actor);
    };
    // A kinematic body: the dealer's own velocity alone.
    EXPECT_NEAR(touch([](GameObject& o) { o.AddComponent<platform::Rigidbody>()->SetIsKinematic(true); }),
                10.0f, 1e-4f);
    // An animated object: minus its measured velocity.
    EXPECT_NEAR(touch([](GameObject& o) {
                    auto w = o.AddComponent<FakePhysicsWatcher>();
                    w->SetEnabled(false);
                    w->velocity = {4.0f, 0.0f, 0.0f};
                }),
                6.0f, 1e-4f);
    // A collision: its own relative velocity.
    auto actor = MakeActor({5.0f, 0.0f, 0.0f});
    // The length of (0, 3, 4) is 5. The watcher still says 10, so a loss of 5 shows that the
    // collision's vector is used instead.
    const platform::Collision hit(actor->GetComponent<platform::Collider>(), {}, {0.0f, 3.0f, 4.0f});
    HookDispatch::CollisionEnter(dealer->gameObject(), hit);
    EXPECT_NEAR(Lost(actor), 5.0f, 1e-4f);
}

// Two gates are tested: a squared distance compared with 10, and the reach from the dealer's
// collider. At 1.4 the actor is 0.9 from the box's face and is hit; at 3.0 it passes the first
// gate but is 2.5 from the face and is not.
TEST_F(PhysicsDamageTest, TheProximityPassReachesActorsNearTheDealerOnly) {
    struct Case {
        float distance;
        bool hit;
    };
    // 9 passes the pre-filter of 10; 10.24 does not. The box's face is 0.5 from its centre.
    for (const Case& c : {Case{1.4f, true}, Case{3.0f, false}, Case{3.2f, false}}) {
        SCOPED_TRACE(c.distance);
        // Dealers of earlier rounds are not destroyed, so each round gets its own place (x = 140,
        // 300, 320) out of reach of the others. The second loop uses 3000 and 3200 for the same
        // reason.
        MakeDealer({100.0f * c.distance, 0.0f, 0.0f});
        watcher->velocity = {2.0f, 0.0f, 0.0f};
        auto actor = MakeActor({100.0f * c.distance + c.distance, 0.0f, 0.0f});
        StepFrames(2);
        EXPECT_EQ(Lost(actor) > 0.0f, c.hit);
    }
    // The pre-filter alone: a wide collider reaches 3 but not 3.2.
    for (const Case& c : {Case{3.0f, true}, Case{3.2f, false}}) {
        SCOPED_TRACE(c.distance);
        auto dealer = MakeDealer({1000.0f * c.distance, 0.0f, 0.0f});
        // A width of 6 puts the face 3 from the centre. The actor at 3.2 is then just 0.2 from it,
        // nearer than the 0.9 that was hit above, so only the squared distance can rule it out.
        dealer->GetComponent<platform::BoxCollider>()->SetSize({6.0f, 1.0f, 1.0f});
        watcher->velocity = {2.0f, 0.0f, 0.0f};
        auto actor = MakeActor({1000.0f * c.distance + c.distance, 0.0f, 0.0f});
        StepFrames(2);
        EXPECT_EQ(Lost(actor) > 0.0f, c.hit);
    }
}

// A zero, infinite or NaN velocity must cost nothing, by proximity or by contact, and must not
// replace the stored measure.
TEST_F(PhysicsDamageTest, AStillOrBrokenMeasureDealsNoProximityDamage) {
    auto dealer = MakeDealer();
    auto actor = MakeActor({1.0f, 0.0f, 0.0f});
    watcher->velocity = {3.0f, 0.0f, 0.0f};
    // Two frames after the dealer is enabled amount to exactly one damaging pass, as the loss of 3
    // shows.
    StepFrames(2);
    // Despite its name the field holds the plain speed: 3 for a velocity of 3, not 9.
    EXPECT_FLOAT_EQ(dealer->sqrVelocity, 3.0f);
    const float once = Lost(actor);
    EXPECT_FLOAT_EQ(once, 3.0f);
    // The stored 3 survives each of these, yet the loss stays the same, so the stored value is not
    // used as a stand-by for damage.
    for (const Vector3 v : {Vector3::zero(), Vector3(std::numeric_limits<float>::infinity(), 0.0f, 0.0f),
                            Vector3(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f)}) {
        watcher->velocity = v;
        StepFrames(1);
        EXPECT_FLOAT_EQ(Lost(actor), once);
        EXPECT_FLOAT_EQ(dealer->sqrVelocity, 3.0f) << "the last good measure is kept";
        HookDispatch::TriggerEnter(dealer->gameObject(), *actor->GetComponent<platform::Collider>());
        EXPECT_FLOAT_EQ(Lost(actor), once);
    }
}

// The loss goes 1, 2, 3: one proximity pass, one contact while the pass is stopped, and one pass
// after the dealer is enabled again.
TEST_F(PhysicsDamageTest, OffScreenTheProximityPassStopsUntilTheNextEnable) {
    auto dealer = MakeDealer();
    auto actor = MakeActor({1.0f, 0.0f, 0.0f});
    watcher->velocity = {1.0f, 0.0f, 0.0f};
    StepFrames(2);
    ASSERT_FLOAT_EQ(Lost(actor), 1.0f);
    HookDispatch::BecameInvisible(dealer->gameObject());
    // Becoming visible does not restart the pass; if it did, the three frames below would add to
    // the loss.
    HookDispatch::BecameVisible(dealer->gameObject());
    StepFrames(3);
    EXPECT_FLOAT_EQ(Lost(actor), 1.0f);
    HookDispatch::TriggerEnter(dealer->gameObject(), *actor->GetComponent<platform::Collider>());
    EXPECT_FLOAT_EQ(Lost(actor), 2.0f) << "contacts still hurt";
    dealer->SetEnabled(false);
    dealer->SetEnabled(true);
    StepFrames(2);
    EXPECT_FLOAT_EQ(Lost(actor), 3.0f);
}

TEST_F(PhysicsDamageTest, TheProximityPassWalksTheActorsAsTheyWereWhenItBegan) {
    auto dealer = MakeDealer();
    // A flat curve gives 100 damage at whatever speed, so one touch kills an actor with full
    // health.
    dealer->damagePerVelocity = platform::AnimationCurve::Constant(0.0f, 10.0f, 100.0f);
    auto first = MakeActor({0.5f, 0.0f, 0.2f});
    auto second = MakeActor({0.5f, 0.0f, -0.2f});
    auto revived = MakeActor({0.5f, 0.0f, 0.0f});
    // At zero health it leaves the registry; otherwise it would be among the actors the pass
    // starts with.
    revived->SetHealth(0.0f);
    StepFrames(1); // the registry drops the dead one
    // The first one's death brings the third back: it joins the registry during the pass.
    auto subscription = first->Alive().Subscribe([&](bool alive) {
        // 50 is less than one hit, so the actor can still read 50 later only if the pass did not
        // touch it.
        if (!alive) revived->SetHealth(50.0f);
    });
    watcher->velocity = {2.0f, 0.0f, 0.0f};
    StepFrames(1);
    EXPECT_FALSE(first->Alive().Value());
    EXPECT_FALSE(second->Alive().Value()) << "the one after a death is still reached";
    EXPECT_FLOAT_EQ(revived->Health().Value(), 50.0f) << "one that joined during the pass waits for the next";
    // The handler captures a local by reference and must not outlive this test.
    subscription->Dispose();
}

TEST_F(PhysicsDamageTest, AWatcherMeasuresMotionAndKeepsItOverAPausedFrame) {
    auto object = GameObject::Create("Animated");
    auto w = object->AddComponent<FakePhysicsWatcher>();
    // In Update mode the rate is per frame delta: 1 metre in 0.1 s reads as 10.
    w->SetUpdatePhysiscsType(UpdateType::Update);
    SetFrameDelta(0.1);
    StepFrames(1);
    object->transform().SetPosition({1.0f, 0.0f, 0.0f});
    StepFrames(1);
    EXPECT_NEAR(w->velocity.x, 10.0f, 1e-3f);
    // A paused frame has a delta of zero, so no rate can be worked out. The watcher still takes in
    // the new position, or the first frame after the pause would read 10 rather than 0.
    platform::Time::SetTimeScale(0.0f);
    object->transform().SetPosition({2.0f, 0.0f, 0.0f});
    StepFrames(1);
    EXPECT_NEAR(w->velocity.x, 10.0f, 1e-3f) << "no time passed: the last rate stands";
    platform::Time::SetTimeScale(1.0f);
    StepFrames(1);
    EXPECT_NEAR(w->velocity.x, 0.0f, 1e-3f) << "measured from where it stood after the pause";
    // Turning through 359 to 1 degrees reads as a fast turn the other way.
    object->transform().SetRotation(platform::Quaternion::Euler(0.0f, 359.0f, 0.0f));
    StepFrames(1);
    // Angles are subtracted without wrapping: (1 - 359) / 0.1 = -3580 degrees per second, where
    // the short way round would give +20.
    object->transform().SetRotation(platform::Quaternion::Euler(0.0f, 1.0f, 0.0f));
    StepFrames(1);
    EXPECT_NEAR(w->torque.y, -3580.0f, 1.0f);
    // Measured in the physics step, the rate is per fixed step.
    w->SetUpdatePhysiscsType(UpdateType::FixedUpdate);
    SetFrameDelta(0.02);
    StepFrames(1);
    object->transform().SetPosition({2.1f, 0.0f, 0.0f});
    StepFrames(1);
    EXPECT_NEAR(w->velocity.x, 0.1f / platform::Time::fixedDeltaTime(), 1e-2f);
}

// Covers a touched collider without a body, one with a body, the same one on another layer, and a
// collision.
TEST_F(PhysicsDamageTest, ColliderHealthFeelsTheRelativeSpeedOfBodiesOnItsLayers) {
    auto object = GameObject::Create("Crate");
    object->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto health = object->AddComponent<ColliderHealthSystem>();
    health->physicsDamageOnlyFrom = platform::LayerMask(1 << 9);
    // One entry per trigger contact, telling whether a relative velocity came with it.
    std::vector<bool> withVelocity;
    auto subscription = health->OnColliderEnteredTrigger.Subscribe(
        [&](const ColliderTriggerContact& c) { withVelocity.push_back(c.relativeVelocity.has_value()); });
    StepFrames(1);

    auto still = GameObject::Create("Still");
    still->SetLayer(9);
    auto stillCollider = still->AddComponent<platform::SphereCollider>();
    HookDispatch::TriggerEnter(*object, *stillCollider);
    EXPECT_FLOAT_EQ(health->Health().Value(), 100.0f) << "no body, no speed";

    auto moving = GameObject::Create("Moving");
    moving->SetLayer(9);
    auto body = moving->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    auto movingCollider = moving->AddComponent<platform::SphereCollider>();
    // Far from the crate, so no real contact can add to those sent by hand.
    moving->transform().SetPosition({50.0f, 0.0f, 0.0f});
    body->SetVelocity({0.0f, 0.0f, 7.0f});
    StepFrames(1);
    // Read back after the physics step, so the expected loss follows the speed the body really
    // has.
    const float speed = body->velocity().magnitude();
    HookDispatch::TriggerEnter(*object, *movingCollider);
    EXPECT_NEAR(health->Health().Value(), 100.0f - speed, 1e-3f);
    // The layer is looked up at each contact, so changing it between two contacts is enough.
    moving->SetLayer(4);
    HookDispatch::TriggerEnter(*object, *movingCollider);
    EXPECT_NEAR(health->Health().Value(), 100.0f - speed, 1e-3f) << "not a damaging layer";
    // The event reports the contact on layer 4 as well: the mask limits damage, not notification.
    EXPECT_EQ(withVelocity, (std::vector<bool>{false, true, true}));

    // The length of (3, 4, 0) is 5, taken from the collision and not from the body's own speed.
    const platform::Collision hit(Ref<platform::Collider>(movingCollider), {}, {3.0f, 4.0f, 0.0f});
    moving->SetLayer(9);
    HookDispatch::CollisionEnter(*object, hit);
    EXPECT_NEAR(health->Health().Value(), 100.0f - speed - 5.0f, 1e-3f);
    subscription->Dispose();
}

// A mask left unset becomes all bits, and the second frame must not log the change again.
TEST_F(PhysicsDamageTest, AnEmptyMaskMeansEveryLayerAndIsLoggedOnce) {
    auto object = GameObject::Create("Crate");
    auto health = object->AddComponent<ColliderHealthSystem>();
    StepFrames(2);
    EXPECT_EQ(health->physicsDamageOnlyFrom.value, ~0);
    EXPECT_EQ(log.Count(platform::LogLevel::Info), 1u);
    EXPECT_TRUE(log.Contains("physicsDamageOnlyFrom was null, setted to \"Everything\""));
}

} // namespace
} // namespace rr::gameplay
