/*
 * Checks the boss fight against three fixtures: a boss that keeps its distance ahead of the
 * vehicle and dies, fire markers that follow turret target messages, and a road that recycles its
 * pieces until the finish is laid. The vehicle drives towards -x, so "ahead" means a smaller x
 * throughout. Messages go through the default broker and their handlers run inside the publishing
 * call, so marker and death checks need no frame, while movement of the boss or the road shows
 * only after StepFrames. Tests therefore set positions first, step, and then compare.
 */
#include "gameplay/boss/BossController.h"
#include "gameplay/boss/BossLevelController.h"
#include "gameplay/boss/BossMessages.h"
#include "gameplay/boss/BossMovement.h"
#include "gameplay/boss/MarkerActivator.h"
#include "gameplay/boss/MarkerGroup.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/rx/MessageBroker.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

// An empty `target` stands for a turret that has lost its aim. The turret is still sent then,
// because receivers compare it with the one they are holding.
void Publish(const Ref<platform::Transform>& target, const Ref<platform::Component>& turret) {
    platform::rx::MessageBroker::Default().Publish(BossTargetChangedMessage{target, turret});
}

// Health whose life the test sets, starting dead as a health not yet set up reads.
class ScriptedHealth final : public platform::Behaviour, public IHealthSystem {
    RR_COMPONENT(ScriptedHealth)

public:
    // Tests write this property directly. Since it starts false, a test that wants a death has to
    // set it to true first and then back to false; setting false on a fresh instance is no change
    // from alive to dead.
    platform::rx::ReactiveProperty<bool> life{false};
    platform::rx::ReactiveProperty<float> health{0.0f};
    platform::rx::ReactiveProperty<std::int32_t> immortality{0};

    const platform::rx::IReadOnlyReactiveProperty<float>& Health() const override { return health; }
    // Maximum and current health share one property, so the two readings are equal at any moment.
    const platform::rx::IReadOnlyReactiveProperty<float>& MaxHealth() const override { return health; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& Alive() const override { return life; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ImmortalityBuffsCount() const override {
        return immortality;
    }
    // Damage, healing and initialisation do nothing, so a call from the code under test cannot
    // alter the life a test has scripted.
    void ReceiveDamage(DamagePack) override {}
    void ReceiveHeal(HealPack) override {}
    void InitializeHealth(float, float) override {}
};

// Supplies a vehicle at x = 100 and a builder for the boss. The builder fills `health`, `movement`
// and `controller`, so these are empty until MakeBoss has run, and a second call makes them point
// to the newer boss.
class BossTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vehicle = GameObject::Create("Vehicle");
        vehicle->transform().SetPosition({100.0f, 0.0f, 0.0f});
        auto car = vehicle->AddComponent<PlayerCar>();
        // The car serves just as the vehicle that can be looked up. Disabled, it runs no driving
        // code of its own, and the position stays where DriveTo puts it.
        car->SetEnabled(false);
        // The boss finds its vehicle through this shared value. It has to be set before the first
        // stepped frame, or the boss reports a missing car and is not placed.
        PlayerCar::instance().SetValue(car);
    }

    // The boss at `at`, placed 20 ahead of the vehicle and keeping 10 ahead once it comes near.
    Ref<GameObject> MakeBoss(Vector3 at) {
        auto boss = GameObject::Create("Boss");
        boss->transform().SetPosition(at);
        // Without gravity the body keeps its height over the stepped frames, which the exact
        // comparisons of whole positions depend on.
        boss->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        boss->AddComponent<platform::BoxCollider>();
        health = boss->AddComponent<ScriptedHealth>();
        movement = boss->AddComponent<BossMovement>();
        // With the vehicle at 100 the start offset places the boss at 100 - 20 = 80. The follow
        // offset asks for vehicle x - 10, which is 90 at that moment, so the boss has to wait.
        movement->startOffset = {-20.0f, 0.0f, 0.0f};
        movement->offset = {-10.0f, 0.0f, 0.0f};
        // Added last, when the body, collider, health and movement are already on the object.
        controller = boss->AddComponent<BossController>();
        return boss;
    }

    // Teleports the vehicle without stepping, so the boss responds on the next StepFrames.
    void DriveTo(float x) { vehicle->transform().SetPosition({x, 0.0f, 0.0f}); }

    Ref<GameObject> vehicle;
    Ref<ScriptedHealth> health;
    Ref<BossMovement> movement;
    Ref<BossController> controller;
};

// The boss moves once the followed point, vehicle x - 10, drops below where it stands. At 91 that
// point is 81, still behind the boss at 80, so it holds; at 89 it is 79 and the boss goes there in
// a single frame. The height 1 and the side position 9 come from the placement and are kept.
TEST_F(BossTest, WaitsBesideTheStartUntilTheVehicleComesWithinItsOffsetThenKeepsIt) {
    auto boss = MakeBoss({0.0f, 1.0f, 9.0f});
    StepFrames(1);
    EXPECT_EQ(boss->transform().position(), (Vector3{80.0f, 1.0f, 9.0f})) << "placed by the start offset";
    DriveTo(91.0f);
    // Several frames, so that waiting is told apart from merely reacting a frame late.
    StepFrames(3);
    EXPECT_EQ(boss->transform().position().x, 80.0f) << "the vehicle is still more than 10 behind";
    DriveTo(89.0f);
    StepFrames(1);
    EXPECT_EQ(boss->transform().position(), (Vector3{79.0f, 1.0f, 9.0f}));
    // Runs from 85 down to 5 in steps of 5. These values are exact in a float, so whole positions
    // can be compared for equality. ASSERT ends the test at the first wrong step.
    for (float x = 85.0f; x > 0.0f; x -= 5.0f) {
        DriveTo(x);
        StepFrames(1);
        ASSERT_EQ(boss->transform().position(), (Vector3{x - 10.0f, 1.0f, 9.0f}));
    }
}

// The x coordinate is taken afresh from the vehicle, whereas the side offset adds up: after four
// frames x is 60 - 10 = 50, but z has grown from 9 to 9 + 4 * 0.5 = 11. An authored z offset other
// than zero therefore makes the boss drift sideways.
TEST_F(BossTest, TheOffsetsYAndZAreAddedEveryFrameAsAuthored) {
    auto boss = MakeBoss({0.0f, 0.0f, 9.0f});
    // Changing the offsets after MakeBoss still works because the placement happens in the first
    // stepped frame.
    movement->offset = {-10.0f, 0.0f, 0.5f};
    movement->startOffset = {-5.0f, 0.0f, 0.0f}; // placed within its offset: it follows at once
    DriveTo(60.0f);
    StepFrames(4);
    EXPECT_EQ(boss->transform().position().x, 50.0f);
    EXPECT_NEAR(boss->transform().position().z, 9.0f + 4 * 0.5f, 1e-4f);
}

// Walks through one life: dead at the start, alive, then dead. Death has to come from the change
// alone, be handled inside SetValue, and release the body, switch off the collider and stop the
// movement.
TEST_F(BossTest, DiesOnTheChangeToDeadOnlyAndThenStopsAndTellsTheLevel) {
    int deaths = 0;
    auto subscription = platform::rx::MessageBroker::Default().Receive<BossDeadMessage>().Subscribe(
        [&](const BossDeadMessage&) { ++deaths; });
    auto boss = MakeBoss({0.0f, 0.0f, 9.0f});
    auto rig = boss->GetComponent<platform::Rigidbody>();
    EXPECT_EQ(static_cast<int>(rig->constraints()), 76);
    StepFrames(1);
    EXPECT_EQ(deaths, 0) << "a health that starts dead is not a death";
    health->life.SetValue(true);
    // The living boss follows to 50 - 10 = 40, which gives the later check a known resting place.
    DriveTo(50.0f);
    StepFrames(2);
    EXPECT_EQ(boss->transform().position().x, 40.0f);

    health->life.SetValue(false);
    EXPECT_EQ(deaths, 1);
    // No death machine was set up in MakeBoss, and the remaining steps of the death must still
    // take place.
    EXPECT_TRUE(log.Contains("no death machine")) << "a boss without its death machine says so";
    EXPECT_EQ(rig->constraints(), platform::RigidbodyConstraints::None);
    EXPECT_FALSE(boss->GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_FALSE(movement->enabled());
    // A boss that still followed would end at 0 - 10 = -10, so staying at 40 proves that the
    // movement has stopped.
    DriveTo(0.0f);
    StepFrames(2);
    EXPECT_EQ(boss->transform().position().x, 40.0f) << "a dead boss stays where it fell";
    // The handler holds a reference to the local `deaths` and must not outlive this function.
    subscription->Dispose();
}

TEST_F(BossTest, WithoutAVehicleTheBossSaysSoAndWaitsForOne) {
    // Cleared before the boss is made, so that the boss does not see a vehicle from SetUp.
    PlayerCar::instance().SetValue({});
    auto boss = MakeBoss({0.0f, 0.0f, 9.0f});
    StepFrames(3);
    EXPECT_TRUE(log.Contains("no PlayerCar"));
    EXPECT_EQ(boss->transform().position().x, 0.0f);
    // The start placement is still owed when the vehicle turns up: the boss lands on 100 - 20 =
    // 80, not on the follow distance at 90.
    PlayerCar::instance().SetValue(vehicle->GetComponent<PlayerCar>());
    StepFrames(1);
    EXPECT_EQ(boss->transform().position().x, 80.0f);
}

// Builds targets that switch a marker object on while a turret aims at them. The tests step no
// frames, since the receivers act while Publish is running.
class FireMarkerTest : public test::EngineFixture {
protected:
    // A target with its marker object, hidden by the activator as it wakes.
    Ref<GameObject> MakeTarget(const std::string& name) {
        auto target = GameObject::Create(name);
        auto marker = GameObject::Create(name + "Marker");
        marker->transform().SetParent(&target->transform(), false);
        // The marker is assigned before the activator is added, because the activator wakes at
        // once on an active object and hides the marker it finds then.
        target->AddComponent<BossFireMarker>()->marker = marker;
        target->AddComponent<MarkerActivator>();
        return target;
    }
    static bool Shown(const Ref<GameObject>& target) {
        return target->GetComponent<BossFireMarker>()->marker->activeSelf();
    }
    // The turret matters only as an identity to compare, so the transform of a bare object will
    // do. The same Ref has to be passed again to count as the same turret.
    Ref<platform::Component> Turret(const std::string& name) { return &GameObject::Create(name)->transform(); }
};

// One message does two jobs: naming B shows B's marker, and it tells A's activator that the turret
// it was holding now aims elsewhere.
TEST_F(FireMarkerTest, ATurretMovingFromAToBSwitchesBOnAndAOff) {
    auto a = MakeTarget("A");
    auto b = MakeTarget("B");
    EXPECT_FALSE(Shown(a));
    const auto turret = Turret("Turret");
    Publish(&a->transform(), turret);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));
    Publish(&b->transform(), turret);
    EXPECT_TRUE(Shown(b));
    EXPECT_FALSE(Shown(a));
    Publish({}, turret);
    EXPECT_FALSE(Shown(b)) << "losing the target hides its marker";
}

// Switching off takes two messages here. The first from another turret clears A's `controller` but
// leaves its marker on; the second, arriving with no turret held, hides it. Changing this order
// changes what the player sees when two turrets pick targets in turn.
TEST_F(FireMarkerTest, AnotherTurretsMessageMakesTheActivatorForgetItsTurret) {
    auto a = MakeTarget("A");
    auto b = MakeTarget("B");
    const auto first = Turret("First");
    const auto second = Turret("Second");
    Publish(&a->transform(), first);
    Publish(&b->transform(), second);
    EXPECT_TRUE(Shown(a)) << "another turret's message leaves the marker on";
    EXPECT_FALSE(a->GetComponent<MarkerActivator>()->controller);
    Publish(&b->transform(), second);
    EXPECT_FALSE(Shown(a)) << "the next message that does not aim here switches it off";
}

// The parts have no activator of their own, so the group alone switches their markers. Unlike a
// single activator, it keeps its turret when another one reports a target elsewhere.
TEST_F(FireMarkerTest, AGroupShowsEveryMarkerWhileItsTurretAimsAtAnyOfThem) {
    // Woken once its markers are listed, as an authored group is.
    auto group = GameObject::Create("Bus");
    group->SetActive(false);
    std::vector<Ref<GameObject>> parts;
    auto markers = group->AddComponent<MarkerGroup>();
    for (const char* name : {"Front", "Back"}) {
        auto part = GameObject::Create(name);
        auto marker = GameObject::Create(std::string(name) + "Marker");
        auto fire = part->AddComponent<BossFireMarker>();
        fire->marker = marker;
        markers->markers.push_back(fire);
        parts.push_back(part);
    }
    group->SetActive(true);
    const auto first = Turret("First");
    const auto second = Turret("Second");
    // Counts the markers that are on, so 0 and 2 mean none and the whole group, and 1 would reveal
    // a half-switched group.
    const auto shown = [&] {
        int count = 0;
        for (const auto& part : parts) count += Shown(part) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    // Aiming at the back part alone has to light the front marker too.
    Publish(&parts[1]->transform(), first);
    EXPECT_EQ(shown(), 2);
    Publish(&GameObject::Create("Elsewhere")->transform(), second);
    EXPECT_EQ(shown(), 2) << "another turret aiming elsewhere changes nothing";
    Publish({}, first);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(markers->turret);
}

// A road of 40 m pieces along -x under the level's camera, 12.6 behind and 15.4 above the vehicle.
class BossRoadTest : public test::EngineFixture {
protected:
    static constexpr float kLength = 40.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        auto cameraObject = GameObject::Create("Main Camera");
        // Pitched downwards and turned to face -x, the direction in which the road runs.
        cameraObject->transform().SetRotation(Quaternion::Euler(45.0f, -90.0f, 0.0f));
        camera = cameraObject->AddComponent<platform::Camera>();
        // Needs `camera` to be assigned already, as it moves the camera's transform.
        MoveVehicleTo(100.0f);
    }

    // There is no vehicle object in this fixture. The vehicle is just the number `vehicleX`, and
    // what the road notices is the camera: x = 100 puts it at 112.6.
    void MoveVehicleTo(float x) {
        vehicleX = x;
        camera->transform().SetPosition({x + 12.6f, 15.4f, 0.0f});
    }
    // One metre a frame, as a vehicle drives.
    void Drive(float metres) {
        // Each metre gets its own frame, so the road can move pieces along the way. A distance
        // with a fraction is rounded up to the next whole metre.
        for (float done = 0.0f; done < metres; done += 1.0f) {
            MoveVehicleTo(vehicleX - 1.0f);
            StepFrames(1);
        }
    }

    // The begin marker sits at the piece's origin and the end marker 40 further along -x, so a
    // piece beginning at 120 ends at 80. Both are children, hence moving the piece carries them
    // along.
    Ref<RoadPart> MakePart(const std::string& name, float beginX) {
        auto piece = GameObject::Create(name);
        piece->transform().SetPosition({beginX, 0.0f, 0.0f});
        auto begin = GameObject::Create("Begin");
        begin->transform().SetParent(&piece->transform(), false);
        auto end = GameObject::Create("End");
        end->transform().SetParent(&piece->transform(), false);
        end->transform().SetLocalPosition({-kLength, 0.0f, 0.0f});
        auto part = piece->AddComponent<RoadPart>();
        part->beginTransform = &begin->transform();
        part->endTransform = &end->transform();
        return part;
    }

    // `count` pieces, the first beginning 20 m behind the vehicle, and the finish far away.
    Ref<BossLevelController> MakeRoad(int count) {
        auto level = GameObject::Create("BossLevel");
        // Kept inactive until the camera, pieces and finish are assigned, so the controller wakes
        // with a complete road. With the vehicle at 100, four pieces begin at 120, 80, 40 and 0,
        // and the last one ends at -40.
        level->SetActive(false);
        auto controller = level->AddComponent<BossLevelController>();
        controller->mainCamera = camera;
        for (int i = 0; i < count; ++i)
            controller->roadParts.push_back(MakePart("Part" + std::to_string(i), vehicleX + 20.0f - kLength * i));
        controller->finish = MakePart("Finish", -1000.0f);
        level->SetActive(true);
        StepFrames(1);
        return controller;
    }

    static float BeginX(const Ref<RoadPart>& part) { return part->beginTransform->position().x; }
    static float EndX(const Ref<RoadPart>& part) { return part->endTransform->position().x; }

    // Walks the pieces in list order and expects each to begin where the one before it ends, which
    // also proves that the list is sorted along the road. A list with fewer than two pieces passes
    // without a check.
    static void ExpectContinuous(const BossLevelController& road) {
        const RoadPart* previous = nullptr;
        for (const auto& part : road.runtimeParts) {
            if (previous) {
                EXPECT_NEAR(part->beginTransform->position().x, previous->endTransform->position().x, 1e-3f);
            }
            previous = part.get();
        }
    }

    // The message alone stands in for the boss. The road takes note of it at once but is
    // rearranged in the next frame.
    static void KillBoss() { platform::rx::MessageBroker::Default().Publish(BossDeadMessage{}); }

    Ref<platform::Camera> camera;
    float vehicleX = 0.0f;
};

// Four pieces cover 160 m while the drive covers 500, so the road lasts only if pieces are reused.
// After each stretch the first piece must begin behind the vehicle and the last must end more than
// 40 m ahead.
TEST_F(BossRoadTest, PiecesLeavingTheBottomMoveAheadAndTheRoadStaysUnderTheVehicle) {
    auto road = MakeRoad(4);
    EXPECT_FALSE(road->finish->gameObject().activeSelf());
    for (int stretch = 0; stretch < 10; ++stretch) {
        Drive(50.0f);
        ExpectContinuous(*road);
        ASSERT_EQ(road->runtimeParts.size(), 4u);
        EXPECT_GT(BeginX(road->runtimeParts.front()), vehicleX) << "the vehicle stands on the road";
        EXPECT_LT(EndX(road->runtimeParts.back()), vehicleX - 40.0f) << "and the road reaches on ahead";
        EXPECT_FALSE(road->runtimeParts.front()->IsPassed(*camera));
    }
}

TEST_F(BossRoadTest, TheBosssDeathDropsThePiecesBeyondTheTopAndPutsTheFinishAfterTheLastVisible) {
    auto road = MakeRoad(4);
    // Copies the authored list, so the pieces can still be reached after the controller has
    // dropped some from `runtimeParts`.
    const auto parts = road->roadParts;
    ASSERT_TRUE(parts[1]->IsVisible(*camera));
    ASSERT_FALSE(parts[2]->IsVisible(*camera));
    KillBoss();
    EXPECT_TRUE(road->CheckFinishCondition());
    StepFrames(1);
    EXPECT_TRUE(road->IsFinal());
    // The two visible pieces remain and the finish joins them. It begins where the second piece
    // ends, at x = 40.
    ASSERT_EQ(road->runtimeParts.size(), 3u);
    EXPECT_EQ(road->runtimeParts.back(), road->finish);
    EXPECT_FALSE(parts[2]->gameObject().activeSelf());
    EXPECT_FALSE(parts[3]->gameObject().activeSelf());
    EXPECT_TRUE(road->finish->gameObject().activeSelf());
    EXPECT_NEAR(BeginX(road->finish), EndX(parts[1]), 1e-3f);

    const float firstBegin = BeginX(parts[0]);
    // The vehicle ends at -20, far past the first piece at 120 to 80. Before the death that piece
    // would have been moved ahead by now.
    Drive(120.0f);
    EXPECT_EQ(BeginX(parts[0]), firstBegin) << "once the finish is on the road nothing moves";
    EXPECT_EQ(road->runtimeParts.back(), road->finish);
}

// The finish needs a piece to attach to, so one is kept even when none is visible; an empty road
// leaves the finish at -1000.
TEST_F(BossRoadTest, ShortAndUnseenRoadsKeepAPieceForTheFinish) {
    struct Case {
        const char* name;
        int pieces;
        float driveBeforeDeath; // metres
        float vehicleAtDeath;   // a jump of the camera before the boss dies; 0 keeps it
        std::size_t piecesLeft;
    };
    const Case cases[] = {
        {"one piece hops on by its own length", 1, 150.0f, 0.0f, 1},
        {"every piece beyond the top", 4, 0.0f, 300.0f, 1},
        {"no piece at all", 0, 10.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left the camera anywhere, and MakeRoad lays the pieces
        // relative to the vehicle.
        MoveVehicleTo(100.0f);
        auto road = MakeRoad(c.pieces);
        Drive(c.driveBeforeDeath);
        if (c.pieces == 1) {
            const auto& piece = road->runtimeParts.front();
            EXPECT_GT(BeginX(piece), vehicleX - kLength) << "the lone piece keeps up with the vehicle";
        }
        // No frame is stepped between the jump and the death, so the road handles the death with
        // the camera already at 300 and the nearest piece beginning 180 m ahead.
        if (c.vehicleAtDeath != 0.0f) MoveVehicleTo(c.vehicleAtDeath);
        const float finishWas = BeginX(road->finish);
        KillBoss();
        StepFrames(1);
        ASSERT_TRUE(road->IsFinal());
        ASSERT_EQ(road->runtimeParts.size(), c.piecesLeft + 1);
        EXPECT_TRUE(road->finish->gameObject().activeSelf());
        if (c.piecesLeft == 0) {
            EXPECT_EQ(BeginX(road->finish), finishWas) << "with no piece the finish stays where it stands";
        } else {
            EXPECT_NEAR(BeginX(road->finish), EndX(road->runtimeParts.front()), 1e-3f);
        }
        // The old level must be gone before the next case, or it would receive that case's death
        // message as well.
        platform::Destroy(Ref<GameObject>(&road->gameObject()));
        StepFrames(1);
    }
}

} // namespace
} // namespace rr::gameplay
