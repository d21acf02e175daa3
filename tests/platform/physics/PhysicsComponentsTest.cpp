/*
 * Runs small physics scenes through the whole engine and checks what game code would see. Each
 * scene is built from game objects carrying a recorder, a collider and often a body, then advanced
 * one fixed step per frame. The recorders append contact callbacks to one shared log, so the tests
 * can check their order and count as well as their presence. Other tests read transforms, bodies
 * and queries directly. The engine is global and is reset before and after each test.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/LogCapture.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::platform {
namespace {

// Writes every contact callback it gets as "<object>:<Kind><Phase>:<other object>".
class PhysicsContactRecorder final : public Behaviour {
    RR_COMPONENT(PhysicsContactRecorder)

public:
    // Not owned, and null means nothing is recorded. The vector must outlive every callback.
    std::vector<std::string>* log = nullptr;
    // Copies of the enter events, kept so a test can inspect them after the step is over.
    std::vector<Collision> collisions;
    bool throwOnEnter = false;
    bool destroySelfOnEnter = false;
    // Left empty by default, in which case the enter hook disables nothing.
    Ref<Collider> disableOnEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        // The entry is written before any of the switches act, so the log shows the callback even
        // if it throws. Destroying the object comes last, since nothing may touch this component
        // afterwards.
        Note("TriggerEnter", other);
        if (auto* c = disableOnEnter.get()) c->SetEnabled(false);
        if (throwOnEnter) throw std::runtime_error("boom");
        if (destroySelfOnEnter) DestroyImmediate(Ref<GameObject>(&gameObject()));
    }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider());
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider()); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider()); }

private:
    // Entries name the objects that own the colliders, not the bodies, so a child collider appears
    // under its own object's name.
    void Note(const char* what, Collider& other) {
        if (log) log->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
    }
};

// Resetting on both sides keeps one test's objects, layers and settings from reaching the next,
// and TearDown runs while the event log still exists.
class PhysicsComponentsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // Each frame lasts exactly one fixed time step, so n frames can be counted as n physics steps.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Frame(static_cast<double>(Time::fixedDeltaTime()));
    }

    // The recorder is attached and connected before a collider exists, so no contact can be
    // missed.
    Ref<GameObject> Object(const std::string& name, Vector3 at) {
        Ref<GameObject> go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto recorder = go->AddComponent<PhysicsContactRecorder>();
        recorder->log = &events;
        return go;
    }
    // A ball on a body that flies along x without gravity.
    Ref<Rigidbody> Ball(const std::string& name, Vector3 at, Vector3 velocity) {
        Ref<GameObject> go = Object(name, at);
        // A radius of 0.25 fixes the contact distances used below: with a zone of half size 1, the
        // surfaces meet when the centres are 1.25 apart.
        go->AddComponent<SphereCollider>()->SetRadius(0.25f);
        auto rb = go->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetVelocity(velocity);
        return rb;
    }
    // A 2 x 2 x 2 box with no body, so it stays put. It is a trigger unless the caller asks for a
    // solid one.
    Ref<BoxCollider> Zone(const std::string& name, Vector3 at, bool trigger = true) {
        auto box = Object(name, at)->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(trigger);
        return box;
    }
    std::size_t CountOf(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), entry));
    }

    // The recorders hold raw pointers to this vector, so it must stay a member of the fixture and
    // not move.
    std::vector<std::string> events;
};

TEST_F(PhysicsComponentsTest, TriggerReportsEnterStayOnEveryStepAndExitToBothSides) {
    Zone("Zone", {0, 0, 0});
    Ball("Ball", {-2, 0, 0}, {5, 0, 0});
    // Forty steps carry the ball 4 m, from -2 to 2, which is past the point at 1.25 where it
    // leaves the zone.
    Steps(40);
    ASSERT_FALSE(events.empty());
    // The zone was made first, so its side hears each event first.
    EXPECT_EQ(events[0], "Zone:TriggerEnter:Ball");
    EXPECT_EQ(events[1], "Ball:TriggerEnter:Zone");
    EXPECT_EQ(events[events.size() - 2], "Zone:TriggerExit:Ball");
    EXPECT_EQ(events.back(), "Ball:TriggerExit:Zone");
    // 2.5 m inside at 5 m/s: about 25 steps, each with a stay on both sides and no gaps.
    const std::size_t stays = CountOf("Zone:TriggerStay:Ball");
    EXPECT_NEAR(static_cast<double>(stays), 24.0, 2.0);
    EXPECT_EQ(CountOf("Ball:TriggerStay:Zone"), stays);
    // Besides the stays there are just two enters and two exits, so any duplicated or stray
    // callback breaks the sum.
    EXPECT_EQ(events.size(), 2 * stays + 4);
}

TEST_F(PhysicsComponentsTest, OnlyObjectsWithContactHooksHearContactsAndOneAddedMidContactHearsTheRest) {
    // Built without the recorder that Object would add, so nothing on the zone listens.
    auto quietZone = [](const std::string& name, Vector3 at) {
        Ref<GameObject> go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto box = go->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
    };
    // A zone with no hook component: the ball alone hears the pair, every step of it.
    quietZone("Quiet", {0, 0, 0});
    Ball("Ball", {-2, 0, 0}, {5, 0, 0});
    Steps(40);
    EXPECT_EQ(CountOf("Ball:TriggerEnter:Quiet"), 1u);
    EXPECT_NEAR(static_cast<double>(CountOf("Ball:TriggerStay:Quiet")), 24.0, 2.0);
    EXPECT_EQ(CountOf("Ball:TriggerExit:Quiet"), 1u);

    // Neither side listens until a recorder joins the ball inside the zone: it hears the rest.
    events.clear();
    // Placed at z = 4 to keep clear of the first zone, which is still in the scene.
    quietZone("Quiet2", {0, 0, 4});
    Ref<GameObject> ball = GameObject::Create("QuietBall");
    ball->transform().SetPosition({-2, 0, 4});
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto rb = ball->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({5, 0, 0});
    // Twenty steps move the ball 2 m, to the middle of the zone, so the pair is already touching
    // when the recorder arrives.
    Steps(20);
    EXPECT_TRUE(events.empty());
    ball->AddComponent<PhysicsContactRecorder>()->log = &events;
    Steps(40);
    // The enter is not replayed for a late listener; it hears the remaining stays and the one
    // exit.
    EXPECT_EQ(CountOf("QuietBall:TriggerEnter:Quiet2"), 0u);
    EXPECT_GT(CountOf("QuietBall:TriggerStay:Quiet2"), 5u);
    EXPECT_EQ(CountOf("QuietBall:TriggerExit:Quiet2"), 1u);
}

TEST_F(PhysicsComponentsTest, DeactivatedOrDisabledColliderLeavesWithoutExitAndReentersFresh) {
    // Pairs a way of leaving the world with its undo. The lambdas capture nothing, so they convert
    // to plain function pointers.
    struct Case {
        const char* how;
        void (*leave)(BoxCollider& zone, Rigidbody& ball);
        void (*back)(BoxCollider& zone, Rigidbody& ball);
    };
    const std::array<Case, 3> cases{{
        {"deactivate the zone", [](BoxCollider& z, Rigidbody&) { z.gameObject().SetActive(false); },
         [](BoxCollider& z, Rigidbody&) { z.gameObject().SetActive(true); }},
        {"disable the zone", [](BoxCollider& z, Rigidbody&) { z.SetEnabled(false); },
         [](BoxCollider& z, Rigidbody&) { z.SetEnabled(true); }},
        {"deactivate the body", [](BoxCollider&, Rigidbody& b) { b.gameObject().SetActive(false); },
         [](BoxCollider&, Rigidbody& b) { b.gameObject().SetActive(true); }},
    }};
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so each case has to clear the scene and the log
        // itself.
        Engine::Reset();
        events.clear();
        auto zone = Zone("Zone", {0, 0, 0});
        auto ball = Ball("Ball", {0, 0, 0}, Vector3::zero());
        Steps(2);
        EXPECT_EQ(CountOf("Zone:TriggerEnter:Ball"), 1u) << c.how;
        c.leave(*zone, *ball);
        // Either side being out of the world is enough to end the pair.
        EXPECT_FALSE(zone->inWorld() && ball->inWorld()) << c.how;
        events.clear();
        Steps(3);
        // The log's first entry is read only when there is one, since the message is built from a
        // possibly empty vector.
        EXPECT_TRUE(events.empty()) << c.how << ": " << (events.empty() ? "" : events[0]);
        c.back(*zone, *ball);
        Steps(1);
        // One step must be enough to report the pair as new, because the old contact was forgotten
        // and not kept.
        EXPECT_EQ(CountOf("Ball:TriggerEnter:Zone"), 1u) << c.how;
        // Coming back must also reconnect the collider to its body.
        EXPECT_EQ(ball->GetComponent<Collider>()->attachedRigidbody(), ball) << c.how;
    }
}

TEST_F(PhysicsComponentsTest, DestroyedColliderGivesNoExit) {
    auto zone = Zone("Zone", {0, 0, 0});
    Ball("Ball", {0, 0, 0}, Vector3::zero());
    Steps(2);
    // The whole object goes, not just its collider. In the steps checked afterwards the surviving
    // ball must hear neither a stay nor an exit.
    Destroy(Ref<GameObject>(&zone->gameObject()));
    Steps(1);
    events.clear();
    Steps(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(PhysicsComponentsTest, CollisionCarriesTheOtherPartyContactsAndRelativeVelocity) {
    auto wall = Zone("Wall", {0, 0, 0}, false);
    auto ball = Ball("Ball", {-2, 0, 0}, {10, 0, 0});
    Steps(20);
    ASSERT_EQ(CountOf("Wall:CollisionEnter:Ball"), 1u);
    ASSERT_EQ(CountOf("Ball:CollisionEnter:Wall"), 1u);
    // This refers into the recorder's own vector, so take no further steps while it is in use:
    // another enter could reallocate it. Using at() turns a missing event into an exception.
    const auto& ballSide = ball->GetComponent<PhysicsContactRecorder>()->collisions.at(0);
    EXPECT_EQ(ballSide.collider(), Ref<Collider>(wall));
    // The wall has no body, so the reference is empty while the collider and object are still set.
    EXPECT_FALSE(ballSide.rigidbody());
    EXPECT_EQ(ballSide.gameObject(), Ref<GameObject>(&wall->gameObject()));
    // This is the other party's velocity minus one's own: 0 - 10 = -10 for the ball, and +10 for
    // the wall. It is the speed before the impact, although the ball has stopped by now.
    EXPECT_NEAR(ballSide.relativeVelocity().x, -10.0f, 1e-3f);
    ASSERT_GE(ballSide.contactCount(), 1);
    EXPECT_NEAR(ballSide.GetContact(0).normal.x, -1.0f, 1e-3f); // from the wall toward the ball
    EXPECT_EQ(ballSide.GetContact(0).thisCollider, ball->GetComponent<Collider>());
    // The contact count is itself one past the last valid index, and that must throw instead of
    // reading beyond the array.
    EXPECT_THROW((void)ballSide.GetContact(ballSide.contactCount()), std::out_of_range);
    const auto& wallSide = wall->GetComponent<PhysicsContactRecorder>()->collisions.at(0);
    EXPECT_EQ(wallSide.rigidbody(), ball);
    EXPECT_NEAR(wallSide.relativeVelocity().x, 10.0f, 1e-3f);
    // Each side gets its own view of the contact, so the normal points the other way here.
    EXPECT_NEAR(wallSide.GetContact(0).normal.x, 1.0f, 1e-3f);
    // The ball stopped at the wall and its transform shows it.
    EXPECT_LT(ball->transform().position().x, -0.7f);
}

TEST_F(PhysicsComponentsTest, ChildCollidersBelongToTheNearestBodyWhoseObjectHearsTheirContacts) {
    Ref<GameObject> car = Object("Car", {0, 0, 0});
    auto rb = car->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Ref<GameObject> sensor = Object("Sensor", {0, 0, 0});
    sensor->transform().SetParent(&car->transform());
    // The local position is set after parenting, so the sensor sits 1 unit ahead of the car
    // wherever the car goes.
    sensor->transform().SetLocalPosition({0, 0, 1});
    auto sensorBox = sensor->AddComponent<BoxCollider>();
    sensorBox->SetIsTrigger(true);
    Ref<GameObject> wheel = Object("Wheel", {0, 0, 0});
    // The wheel hangs below the sensor but has its own body, so the search for a body must stop
    // there and not go on up to the car.
    wheel->transform().SetParent(&sensor->transform());
    auto wheelBody = wheel->AddComponent<Rigidbody>();
    auto wheelCollider = wheel->AddComponent<SphereCollider>();
    EXPECT_EQ(sensorBox->attachedRigidbody(), rb);
    EXPECT_EQ(wheelCollider->attachedRigidbody(), wheelBody);

    Ref<GameObject> post = Object("Post", {0, 0, 3});
    post->AddComponent<SphereCollider>();
    // At 5 m/s, twenty steps move the car and its sensor 2 m, from z = 1 to the post at z = 3.
    rb->SetVelocity({0, 0, 5});
    Steps(20);
    // A contact on a child collider is heard by the collider's own object and by the object that
    // holds its body. The post hears of it once, under the sensor's name.
    EXPECT_EQ(CountOf("Sensor:TriggerEnter:Post"), 1u);
    EXPECT_EQ(CountOf("Car:TriggerEnter:Post"), 1u);
    EXPECT_EQ(CountOf("Post:TriggerEnter:Sensor"), 1u);
    // The sensor moved with the body.
    EXPECT_GT(sensor->transform().position().z, 1.5f);

    // Without its body the collider is static.
    DestroyImmediate(Ref<Component>(rb));
    // The sensor object lives on, so the collider must drop its link to the destroyed body.
    EXPECT_FALSE(sensorBox->attachedRigidbody());
}

TEST_F(PhysicsComponentsTest, SwitchingABodysCollidersAtRunTime) {
    Physics::SetGravity({0, -9.81f, 0});
    auto ground = Zone("Ground", {0, -0.5f, 0}, false);
    // A height of 1 centred on -0.5 puts the surface at y = 0, so the heights below can be read
    // directly.
    ground->SetSize({20, 1, 20});
    Ref<GameObject> car = Object("Car", {0, 3, 0});
    auto rb = car->AddComponent<Rigidbody>();
    // Keeps the car upright, so its resting height depends only on which box is enabled.
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto alive = Object("Alive", {0, 3, 0})->AddComponent<BoxCollider>();
    // The box was made without a parent, so moving it under the car must hand it over to the car's
    // body.
    alive->transform().SetParent(&car->transform());
    auto dead = Object("Dead", {0, 3, 0})->AddComponent<BoxCollider>();
    dead->transform().SetParent(&car->transform());
    dead->SetCenter({0, -1, 0}); // reaches one unit lower
    dead->SetEnabled(false);
    // Two seconds are ample for the fall and for settling. The upper box alone then rests with its
    // centre at 0.5.
    Steps(100);
    EXPECT_EQ(alive->attachedRigidbody(), rb) << "re-parented under the body";
    EXPECT_NEAR(car->transform().position().y, 0.5f, 0.05f);

    // Lifted first, so the lower box is switched on in the air and not inside the ground.
    car->transform().SetPosition({0, 3, 0});
    dead->SetEnabled(true); // both: the lower box holds the car higher
    Steps(100);
    EXPECT_NEAR(car->transform().position().y, 1.5f, 0.05f);
    // The lower box spans 1.5 to 0.5 below the car, so it carries the car at 1.5 by itself.
    alive->SetEnabled(false);
    Steps(10);
    EXPECT_NEAR(car->transform().position().y, 1.5f, 0.05f);

    // A body's collider made a trigger stops holding it up and reports a trigger contact instead.
    events.clear();
    dead->SetIsTrigger(true);
    Steps(10);
    // The upper box is still disabled, so nothing holds the car. Ten steps of free fall are about
    // 0.2 m, just enough to pass 1.3.
    EXPECT_LT(car->transform().position().y, 1.3f);
    EXPECT_EQ(CountOf("Car:TriggerEnter:Ground"), 1u);
    EXPECT_EQ(CountOf("Dead:TriggerEnter:Ground"), 1u);
    EXPECT_EQ(dead->attachedRigidbody(), rb);
}

TEST_F(PhysicsComponentsTest, AnExceptionInACallbackIsLoggedAndTheOthersStillRun) {
    // Has to exist before the step that throws, or the message is not captured.
    test::LogCapture capture;
    auto zone = Zone("Zone", {0, 0, 0});
    zone->GetComponent<PhysicsContactRecorder>()->throwOnEnter = true;
    Ball("Ball", {0, 0, 0}, Vector3::zero());
    Steps(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
    // The zone hears the contact first and throws; the ball's callback in the same step must still
    // arrive.
    EXPECT_EQ(CountOf("Ball:TriggerEnter:Zone"), 1u);
    // The recorder that threw is not switched off: it gets its stay on the second step.
    EXPECT_EQ(CountOf("Zone:TriggerStay:Ball"), 1u);
}

TEST_F(PhysicsComponentsTest, ACallbackThatDisablesOrDestroysAColliderStopsItsLaterCallbacks) {
    auto zone = Zone("Zone", {0, 0, 0});
    auto ball = Ball("Ball", {0, 0, 0}, Vector3::zero());
    // The zone was created first and is told first, so it disables the ball's collider before the
    // ball's own enter is due.
    zone->GetComponent<PhysicsContactRecorder>()->disableOnEnter = ball->GetComponent<Collider>();
    Steps(3);
    // Comparing the whole log also rules out later stays and exits.
    EXPECT_EQ(events, (std::vector<std::string>{"Zone:TriggerEnter:Ball"}));

    // A body's child collider whose object destroys itself: the body's object hears nothing more.
    events.clear();
    Ref<GameObject> car = Object("Car", {5, 0, 0});
    car->AddComponent<Rigidbody>()->SetUseGravity(false);
    Ref<GameObject> part = Object("Part", {5, 0, 0});
    part->transform().SetParent(&car->transform());
    part->AddComponent<SphereCollider>();
    part->GetComponent<PhysicsContactRecorder>()->destroySelfOnEnter = true;
    // The first zone and ball are still in the scene but silent, because the ball's collider
    // remains disabled.
    Zone("Gate", {5, 0, 0});
    Steps(3);
    // The part destroys itself inside its own callback, which comes before the car's and the
    // gate's. Neither of them may be told about a collider that is gone.
    EXPECT_EQ(events, (std::vector<std::string>{"Part:TriggerEnter:Gate"}));
    // A reference to a destroyed object tests as false.
    EXPECT_FALSE(part);
}

TEST_F(PhysicsComponentsTest, TransformsMovedByCodeAreSeenByQueriesAndSteps) {
    auto box = Zone("Box", {0, 0, 0}, false);
    box->transform().SetPosition({10, 0, 0});
    RaycastHit hit;
    // No step has run since the move, so the query itself must pick up the new transform. The
    // box's near face is at 10 - 1 = 9.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 9.0f, 1e-3f);
    EXPECT_EQ(hit.collider, Ref<Collider>(box));
    EXPECT_EQ(hit.transform(), Ref<Transform>(&box->transform()));

    // A body teleported by code keeps simulating from the new place.
    auto ball = Ball("Ball", {0, 5, 0}, Vector3::zero());
    ball->transform().SetPosition({0, 50, 0});
    // Without speed or gravity the ball must stay at 50. Ending up near 5 would mean the step had
    // overwritten the transform with the old pose.
    Steps(1);
    EXPECT_NEAR(ball->transform().position().y, 50.0f, 1e-3f);
    EXPECT_EQ(ball->position(), ball->transform().position());

    // Nearest points, on the collider where it is and where it is asked to stand.
    EXPECT_EQ(box->ClosestPoint({0, 0, 0}), (Vector3{9, 0, 0}));
    // A point inside the collider is its own closest point.
    EXPECT_EQ(box->ClosestPoint({10.5f, 0.2f, 0}), (Vector3{10.5f, 0.2f, 0}));
    // The pose is an argument here: the box is measured as if it stood at x = 3, although it stays
    // at 10.
    EXPECT_EQ(Physics::ClosestPoint({0, 0, 0}, *box, {3, 0, 0}, Quaternion::identity()), (Vector3{2, 0, 0}));

    // Scaling grows the collider.
    box->transform().SetLocalScale({1, 10, 1});
    // Half of the size 2, times the scale of 10, reaches y = 10.
    EXPECT_NEAR(box->bounds().max().y, 10.0f, 1e-3f);
    // The scaled bottom is at -10, only 10 away from the ray's start. Unscaled it would be at -1,
    // 19 away and out of the ray's reach of 15.
    EXPECT_TRUE(Physics::Raycast({10, -20, 0}, {0, 1, 0}, 15.0f));
}

TEST_F(PhysicsComponentsTest, LayerChangesAndTheMatrixFilterContactsAndQueries) {
    LayerMask::SetLayerName(20, "Zombie");
    EXPECT_EQ(LayerMask::NameToLayer("Zombie"), 20);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    // Unknown names add no bit to the mask, whereas looking one up gives -1.
    EXPECT_EQ(LayerMask::GetMask({"Zombie", "Nope"}), 1 << 20);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);

    auto zone = Zone("Zone", {0, 0, 0});
    auto ball = Ball("Ball", {0, 0, 0}, Vector3::zero());
    Physics::IgnoreLayerCollision(0, 20);
    // The matrix is symmetric, so the order of the two layers does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(20, 0));
    // The ball is still on layer 0 here, so the ignored pair of layers does not concern it yet and
    // the contact begins as usual.
    Steps(1);
    EXPECT_EQ(CountOf("Zone:TriggerEnter:Ball"), 1u);
    // Both colliders stay in the world, unlike a disabled one, and that is why both sides do get
    // an exit.
    ball->gameObject().SetLayer(20);
    events.clear();
    Steps(2);
    // A pair the filter no longer lets through ends like a separation.
    EXPECT_EQ(events, (std::vector<std::string>{"Zone:TriggerExit:Ball", "Ball:TriggerExit:Zone"}));

    std::array<Ref<Collider>, 4> found;
    // The mask selects by layer bit, so only the ball matches. The call returns the count and
    // fills the caller's array from the front.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, found, 1 << 20), 1);
    EXPECT_EQ(found[0], ball->GetComponent<Collider>());
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, found), 2);
    Physics::SetQueriesHitTriggers(false);
    // With triggers left out of queries, only the solid ball remains.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, found), 1);
    (void)zone;
}

TEST_F(PhysicsComponentsTest, IgnoredPairPassesThroughAndIsForgottenWhenAColliderLeaves) {
    Physics::SetGravity({0, -9.81f, 0});
    auto ground = Zone("Ground", {0, -1, 0}, false);
    ground->SetSize({20, 2, 20});
    auto ball = Ball("Ball", {0, 1, 0}, Vector3::zero());
    // The helper switches gravity off, and this ball has to fall.
    ball->SetUseGravity(true);
    Physics::IgnoreCollision(*ground, *ball->GetComponent<Collider>());
    // The arguments are swapped on purpose, because the pair is unordered.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*ball->GetComponent<Collider>(), *ground));
    // One second of falling is nearly 5 m, well below the ground's surface at y = 0.
    Steps(50);
    EXPECT_LT(ball->transform().position().y, -1.0f);
    EXPECT_EQ(CountOf("Ball:CollisionEnter:Ground"), 0u);
    // Leaving the world drops the collider's ignored pairs, so game code must set them again after
    // enabling it.
    ground->SetEnabled(false);
    ground->SetEnabled(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*ball->GetComponent<Collider>(), *ground));
}

TEST_F(PhysicsComponentsTest, NonFiniteInputIsRefusedWithAnErrorAndTheBodyKeepsGoing) {
    test::LogCapture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto ball = Ball("Ball", {0, 0, 0}, {1, 0, 0});
    auto box = Zone("Box", {5, 0, 0}, false);
    ball->AddForce({nan, 0, 0});
    ball->SetVelocity({0, nan, 0});
    ball->MovePosition({nan, nan, nan});
    // Goes through the transform and not the body, so bad positions have to be caught on that path
    // as well.
    ball->transform().SetPosition({std::numeric_limits<float>::infinity(), 0, 0});
    box->SetSize({nan, 1, 1});
    Steps(5);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "non-finite"));
    const Vector3 p = ball->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The original velocity survives, which shows that both the NaN force and the NaN velocity
    // were dropped as a whole.
    EXPECT_NEAR(ball->velocity().x, 1.0f, 1e-4f);
    EXPECT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, 10.0f)) << "the box fell back to a size it can use";
}

TEST_F(PhysicsComponentsTest, ResetRestoresTheDefaults) {
    // Each setting is moved off its default first, so the checks after the reset cannot pass by
    // accident. The other tests depend on this, as the fixture's clean start is the same call.
    Physics::SetGravity({0, 0, 0});
    Physics::IgnoreLayerCollision(3, 4);
    Physics::SetQueriesHitTriggers(false);
    LayerMask::SetLayerName(5, "Car");
    Engine::Reset();
    EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_TRUE(Physics::queriesHitTriggers());
    EXPECT_EQ(LayerMask::NameToLayer("Car"), -1);
}

TEST_F(PhysicsComponentsTest, MovePositionOfAKinematicBodyMovesItsTransformAtTheStep) {
    Ref<GameObject> go = Object("Sphere Coll Explosion", {0, 1000, 0});
    go->AddComponent<SphereCollider>();
    auto rb = go->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->MovePosition({3, 0, 0});
    // The move is only a request until the next step, so the transform has not changed yet.
    EXPECT_EQ(go->transform().position(), (Vector3{0, 1000, 0}));
    Steps(1);
    // The step puts the body exactly on the requested position, however far away it was.
    EXPECT_EQ(go->transform().position(), (Vector3{3, 0, 0}));
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    Steps(1);
    EXPECT_NEAR(Quaternion::Angle(go->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 1e-2f);
}

TEST_F(PhysicsComponentsTest, AGrowingHeavySpherePushesBodiesOut) {
    // The blast is not kinematic, so gravity would pull it away from the origin.
    Physics::SetGravity(Vector3::zero());
    Ref<GameObject> blast = GameObject::Create("Sphere Coll Explosion");
    auto sphere = blast->AddComponent<SphereCollider>();
    sphere->SetRadius(0.0f);
    auto heavy = blast->AddComponent<Rigidbody>();
    // The blast is far heavier than the ball, so the push moves the ball and hardly the blast.
    heavy->SetMass(10000.0f);
    heavy->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    auto ball = Ball("Ball", {1.5f, 0, 0}, Vector3::zero());
    // The radius grows by 0.1 per step up to 2.5. The ball, at 1.5 with radius 0.25, is first
    // reached once the radius passes 1.25.
    for (int i = 1; i <= 25; ++i) {
        sphere->SetRadius(0.1f * static_cast<float>(i));
        // Asked for again before every step, so the blast returns to the origin after whatever
        // recoil the contact gives it.
        heavy->MovePosition(Vector3::zero());
        Steps(1);
    }
    heavy->MovePosition(Vector3::zero());
    Steps(10);
    EXPECT_NEAR(blast->transform().position().magnitude(), 0.0f, 0.05f);
    EXPECT_GT(ball->transform().position().x, 2.6f) << "outside the final radius of 2.5";
}

TEST_F(PhysicsComponentsTest, AKinematicBodyMadeDynamicFalls) {
    Ref<GameObject> rock = Object("Rock", {0, 10, 0});
    rock->AddComponent<BoxCollider>();
    auto rb = rock->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    Steps(10);
    // While kinematic the body ignores gravity, so the position must be unchanged, not merely
    // close.
    EXPECT_EQ(rock->transform().position(), (Vector3{0, 10, 0}));
    rb->SetIsKinematic(false);
    Steps(10);
    // Ten steps of falling cover about 0.2 m and reach about 2 m/s, so both limits leave some
    // room.
    EXPECT_LT(rock->transform().position().y, 9.9f);
    EXPECT_LT(rb->velocity().y, -1.0f);
}

TEST_F(PhysicsComponentsTest, CenterOfMassSetInTheBodysOwnSpace) {
    Ref<GameObject> go = Object("Car", {5, 0, 0});
    go->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    go->AddComponent<BoxCollider>();
    auto rb = go->AddComponent<Rigidbody>();
    // The world point is turned into the object's own space. The offset from the object is (0, -1,
    // 2), and undoing the yaw of 90 makes it (-2, -1, 0).
    rb->SetCenterOfMass(go->transform().InverseTransformPoint({5, -1, 2}));
    EXPECT_NEAR((rb->worldCenterOfMass() - Vector3{5, -1, 2}).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((rb->centerOfMass() - Vector3{-2, -1, 0}).magnitude(), 0.0f, 1e-4f);

    // Set while the body is out of the world, it holds once the body is back.
    go->SetActive(false);
    // There is no simulated body at this moment, so the component has to remember the value and
    // apply it on return.
    rb->SetCenterOfMass({0, -0.5f, 0});
    go->SetActive(true);
    EXPECT_EQ(rb->centerOfMass(), (Vector3{0, -0.5f, 0}));
    // Drops the override, and the centre is worked out from the colliders again.
    rb->ResetCenterOfMass();
    EXPECT_EQ(rb->centerOfMass(), Vector3::zero()) << "back to the box's centre";
}

TEST_F(PhysicsComponentsTest, RagdollJointsHoldBonesTogether) {
    Physics::SetGravity({0, -9.81f, 0});
    Ref<GameObject> hips = Object("Hips", {0, 2, 0});
    hips->AddComponent<CapsuleCollider>()->SetHeight(1.0f);
    auto hipsBody = hips->AddComponent<Rigidbody>();
    // The hips start out fixed, so the first half tests the joint alone as it carries the leg.
    hipsBody->SetIsKinematic(true);
    Ref<GameObject> leg = Object("Leg", {0, 1, 0});
    leg->transform().SetParent(&hips->transform());
    leg->AddComponent<CapsuleCollider>()->SetHeight(1.0f);
    leg->AddComponent<Rigidbody>();
    auto joint = leg->AddComponent<CharacterJoint>();
    joint->connectedBody = hipsBody;
    // In the leg's own space: half a unit above its centre at y = 1 is y = 1.5, midway between the
    // two bones.
    joint->anchor = {0, 0.5f, 0};
    joint->axis = {0, 1, 0};
    joint->swingAxis = {1, 0, 0};
    Steps(50);
    EXPECT_TRUE(joint->connected());
    // Without the joint the leg would have fallen nearly 5 m in this second.
    EXPECT_NEAR(leg->transform().position().y, 1.0f, 0.05f);
    // Both bones falling: the child's pose written after its parent's, so they stay joined.
    hipsBody->SetIsKinematic(false);
    Steps(40);
    // Checks that the hips really fell, or the distance test below would prove nothing.
    EXPECT_LT(hips->transform().position().y, 0.0f);
    EXPECT_NEAR(Vector3::Distance(hips->transform().position(), leg->transform().position()), 1.0f, 0.1f);
    // Writing the parent's pose also carries the child along. The child's transform must still end
    // up exactly at its own body's position.
    EXPECT_EQ(leg->transform().position(), leg->GetComponent<Rigidbody>()->position());

    Ref<GameObject> free = Object("Free", {5, 1, 0});
    free->AddComponent<SphereCollider>();
    free->AddComponent<Rigidbody>();
    // With no connected body, the joint pins the object to the place where it stands.
    free->AddComponent<FixedJoint>(); // to the world
    Steps(20);
    // Unpinned, it would have dropped about 0.8 m in these twenty steps.
    EXPECT_NEAR(free->transform().position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsComponentsTest, InstantiateCopiesPhysicsFields) {
    Ref<GameObject> original = GameObject::Create("Crate");
    auto box = original->AddComponent<BoxCollider>();
    box->SetSize({2, 3, 4});
    box->SetIsTrigger(true);
    auto rb = original->AddComponent<Rigidbody>();
    rb->SetMass(7.0f);
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto hull = original->AddComponent<MeshCollider>();
    // Four points that do not share a plane are the fewest that enclose a volume.
    const std::array<Vector3, 4> points{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    hull->SetVertices(points);
    Ref<GameObject> bone = GameObject::Create("Bone");
    bone->transform().SetParent(&original->transform());
    // The bone gets its own body, so the joint links two different bodies, both inside the copied
    // hierarchy.
    bone->AddComponent<Rigidbody>();
    auto joint = bone->AddComponent<HingeJoint>();
    joint->connectedBody = rb;
    joint->useLimits = true;
    joint->maxLimit = 45.0f;
    Ref<GameObject> copy = Instantiate(original, Vector3{10, 0, 0}, Quaternion::identity());
    ASSERT_TRUE(copy);
    auto copyJoint = copy->GetComponentInChildren<HingeJoint>();
    ASSERT_TRUE(copyJoint);
    // A reference to something inside the copied hierarchy must be redirected to its counterpart
    // in the copy, or the new bone would be tied to the original crate.
    EXPECT_EQ(copyJoint->connectedBody, copy->GetComponent<Rigidbody>()) << "points into the copy";
    EXPECT_TRUE(copyJoint->useLimits);
    EXPECT_FLOAT_EQ(copyJoint->maxLimit, 45.0f);
    auto copyBox = copy->GetComponent<BoxCollider>();
    EXPECT_EQ(copyBox->size(), (Vector3{2, 3, 4}));
    EXPECT_TRUE(copyBox->isTrigger());
    // Copying the fields is not enough: the new collider must also be registered with the
    // simulation.
    EXPECT_TRUE(copyBox->inWorld());
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->mass(), 7.0f);
    EXPECT_EQ(copy->GetComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(copy->GetComponent<MeshCollider>()->vertices().size(), 4u);
    // The link from collider to body is worked out anew for the copy and does not lead back to the
    // original's body.
    EXPECT_EQ(copyBox->attachedRigidbody(), copy->GetComponent<Rigidbody>());
}

} // namespace
} // namespace rr::platform
