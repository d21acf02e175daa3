/*
 * Checks the player's vehicle from its parameters to its death, along with its steering, its
 * links, the level border and the centre-of-mass helper. The fixture publishes a fake manager with
 * one vehicle, and Spawn builds a car that takes its parameters from there once it runs. Tests
 * then set speeds, angles or health directly, step frames and read the result back from the body
 * or the component. Death, revival and finish travel over the shared MessageBroker, so tests that
 * listen there dispose of their subscriptions at the end. The car faces -x throughout, which is
 * why forward speeds are negative.
 */
#include "gameplay/vehicle/PlayerCar.h"

#include "game/utils/EngineExtensions.h"
#include "gameplay/health/HealthMessages.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/level/LevelMessages.h"
#include "gameplay/vehicle/LevelBorder.h"
#include "gameplay/vehicle/RigidbodyCenterOverrider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rx/MessageBroker.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using platform::rx::MessageBroker;

class PlayerCarTest : public rr::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Expected speeds rely on this step: an engine power of 6 adds 6 x 0.02 = 0.12 per frame.
        SetFrameDelta(0.02); // one physics step per frame
        manager = GameObject::Create("Manager")->AddComponent<fakes::FakeManager>();
        // Comes before any Spawn, because Spawn hands the car no parameters of its own.
        manager->Publish();
        auto vehicle = std::make_shared<game::VehicleItemData>();
        // Its id must equal the active value set below, which selects the vehicle.
        vehicle->id = 2;
        vehicle->parameters = std::make_shared<game::VehicleParameters>();
        vehicle->parameters->health = 25.0f;
        vehicle->parameters->powerEngine = 6.0f;
        vehicle->parameters->maxSpeed = 25.0f;
        vehicle->upgradesConfig = std::make_shared<game::VehicleUpgradesData>();
        // Each number is what one level adds. Levels add up, so body level 3 gives 5 + 5 + 10 = 20
        // more health.
        AddPart(*vehicle->upgradesConfig, game::VehicleItemType::Body, {5.0f, 5.0f, 10.0f, 100.0f});
        AddPart(*vehicle->upgradesConfig, game::VehicleItemType::Engine, {10.0f, 20.0f, 40.0f});
        manager->vehicles->map = std::make_shared<game::VehiclesMapConfiguration>();
        manager->vehicles->map->vehicles.push_back(vehicle);
        manager->vehicles->active.SetValue(2);
        // The shared base record. Tests change it before Spawn, and compare it afterwards to show
        // that upgrades leave it alone.
        parameters = vehicle->parameters;
    }

    // The order of the influences is the order of the levels: the first one belongs to level 1,
    // and level 0 adds nothing.
    static void AddPart(game::VehicleUpgradesData& table, game::VehicleItemType type,
                        std::vector<float> influences) {
        game::VehicleUpgradableItem part;
        part.type = type;
        for (float influence : influences) {
            game::UpgradeLevelData level;
            level.influenceValue = influence;
            part.UpgradeLevels.push_back(level);
        }
        table.upgradables.push_back(part);
    }

    // The vehicle as a level holds it: the root tagged "Player" with body, health, steering and the
    // car; a model with its links, body, two front wheels and the two colliders.
    Ref<PlayerCar> Spawn(Vector3 at = {100.0f, 0.0f, 0.0f}) {
        auto root = GameObject::Create("Car");
        // Stays inactive until the links, steering, text and animator are assigned, so the car
        // does not wake up half built.
        root->SetActive(false);
        root->SetTag("Player");
        // A yaw of -90 degrees turns forward from +z to -x.
        root->transform().SetPositionAndRotation(at, platform::Quaternion::Euler(0.0f, -90.0f, 0.0f));
        auto body = root->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        // Without gravity or drag a speed changes only through what the car or the test does, so
        // the expected values can be exact.
        body->SetDrag(0.0f);
        // The body can slide in the x-z plane, but physics can neither lift it nor turn it. Death
        // removes these constraints.
        body->SetConstraints(platform::RigidbodyConstraints::FreezePositionY |
                             platform::RigidbodyConstraints::FreezeRotation);
        // Messages address health by this number; the revival tests publish with 1 to reach this
        // car.
        root->AddComponent<HealthSystemComponent>()->identificator = 1;
        auto steering = root->AddComponent<VehicleController>();
        auto model = GameObject::Create("Model");
        model->transform().SetParent(&root->transform(), false);
        auto links = model->AddComponent<VehicleLinks>();
        auto bodyModel = GameObject::Create("Body");
        bodyModel->transform().SetParent(&model->transform(), false);
        links->body = Ref<platform::Transform>(&bodyModel->transform());
        for (const char* name : {"WheelFL", "WheelFR"}) {
            auto wheel = GameObject::Create(name);
            wheel->transform().SetParent(&model->transform(), false);
            links->wheels.emplace_back(&wheel->transform());
        }
        // Both colliders sit on the same object; the car enables one while alive and the other
        // after death.
        links->AliveCollider = model->AddComponent<platform::BoxCollider>();
        links->OnDeathCollider = model->AddComponent<platform::BoxCollider>();
        auto text = GameObject::Create("HealthText");
        text->transform().SetParent(&root->transform(), false);
        auto car = root->AddComponent<PlayerCar>();
        car->gc = steering;
        // VelocityChange ignores mass, so the push does not depend on how heavy the body is.
        car->engineForceMode = platform::ForceMode::VelocityChange;
        car->healthLoseText = text->AddComponent<platform::Text>();
        car->animator = root->AddComponent<platform::Animator>();
        car->vehicleLinksInstance.SetValue(links);
        car->vehicleLinks.SetValue(links);
        root->SetActive(true);
        return car;
    }

    // Dereferences a member that the car itself fills in, so the tests step a frame after Spawn
    // before they call this.
    static IHealthSystem& Health(PlayerCar& car) { return *car.healthSystem; }
    static Vector3 Velocity(PlayerCar& car) { return car.rb->velocity(); }

    Ref<fakes::FakeManager> manager;
    std::shared_ptr<game::VehicleParameters> parameters;
};

// Body influence is added to health as it is. The engine's sum counts a tenth toward power and a
// hundredth toward top speed: level 2 gives 10 + 20 = 30, so power is 6 + 3 = 9 and top speed 25 +
// 0.3 = 25.3.
TEST_F(PlayerCarTest, UpgradeLevelsRaiseHealthEnginePowerAndTopSpeed) {
    struct Case {
        std::int32_t body, engine;
        float health, power, maxSpeed;
    };
    // Body level 9 lies beyond the four in the table, so all four count: 25 + 120 = 145.
    for (const Case c : {Case{0, 0, 25.0f, 6.0f, 25.0f}, Case{3, 2, 45.0f, 9.0f, 25.3f},
                         Case{1, 3, 30.0f, 13.0f, 25.7f}, Case{9, 0, 145.0f, 6.0f, 25.0f}}) {
        manager->vehicles->levels = {{game::VehicleItemType::Body, c.body},
                                     {game::VehicleItemType::Engine, c.engine}};
        auto car = Spawn();
        StepFrames(1);
        EXPECT_FLOAT_EQ(car->vehicleParameters->health, c.health) << c.body;
        EXPECT_FLOAT_EQ(car->vehicleParameters->powerEngine, c.power) << c.engine;
        EXPECT_FLOAT_EQ(car->vehicleParameters->maxSpeed, c.maxSpeed) << c.engine;
        EXPECT_FLOAT_EQ(Health(*car).Health().Value(), c.health);
        // The car works on its own copy and keeps a pointer to the base, whose health must still
        // be 25.
        EXPECT_EQ(car->vehicleParameters->original, parameters);
        EXPECT_FLOAT_EQ(parameters->health, 25.0f);
        EXPECT_EQ(PlayerCar::instance().Value(), car);
        // Destroyed at once, so the next round's car is the only one and can become the shared
        // instance.
        platform::DestroyImmediate(Ref<GameObject>(&car->gameObject()));
    }
}

// The switch is static and is set before the car exists, so the car must read it when it starts.
TEST_F(PlayerCarTest, ImmortalSwitchGivesTheLargestHealthUntilSwitchedOff) {
    manager->vehicles->levels = {{game::VehicleItemType::Body, 1}};
    PlayerCar::IsImmortal().SetValue(true);
    auto car = Spawn();
    StepFrames(1);
    EXPECT_EQ(Health(*car).Health().Value(), std::numeric_limits<float>::max());
    EXPECT_EQ(Health(*car).MaxHealth().Value(), std::numeric_limits<float>::max());
    // No frame is stepped after this, so the car must react to the change itself and return to its
    // upgraded 25 + 5 = 30.
    PlayerCar::IsImmortal().SetValue(false);
    EXPECT_FLOAT_EQ(Health(*car).Health().Value(), 30.0f);
    EXPECT_FLOAT_EQ(Health(*car).MaxHealth().Value(), 30.0f);
}

TEST_F(PlayerCarTest, EnginePushesOnlyBelowTopSpeedAndBrakesAbove) {
    struct Case {
        float speed;
        float after;
    };
    // VelocityChange: 6 × 0.02 per step; braking in the force mode over 1000 kg.
    for (const Case c :
         {Case{25.0f, 25.0f}, Case{20.0f, 20.12f}, Case{30.0f, 30.0f - 5.0f * 0.02f / 1000.0f}}) {
        auto car = Spawn();
        StepFrames(1);
        // Set after the first frame, since a frame of driving would already have changed the
        // speed.
        car->rb->SetVelocity({-c.speed, 0.0f, 0.0f});
        StepFrames(1);
        EXPECT_NEAR(Velocity(*car).x, -c.after, 1e-4f) << c.speed;
        EXPECT_NEAR(Velocity(*car).z, 0.0f, 1e-5f);
        platform::DestroyImmediate(Ref<GameObject>(&car->gameObject()));
    }
}

// Without a wall the speed is turned into the heading and keeps its length: (-5, 0, 3) becomes
// 5.83 along -x, plus 0.12. Inside a wall facing the same way the sideways 3 remains, and x gains
// 0.09, three quarters of the usual push.
TEST_F(PlayerCarTest, InsideAWallFacingAlongItTheEnginePushesAlongMinusX) {
    struct Case {
        bool wall;
        float wallYaw;
        Vector3 after;
    };
    const float flat = std::sqrt(5.0f * 5.0f + 3.0f * 3.0f);
    // A yaw of -30 is 60 degrees off the car's -90 and still counts as facing along; 90 is the
    // opposite way and does not.
    for (const Case c :
         {Case{false, 0.0f, {-flat - 0.12f, 0.0f, 0.0f}}, Case{true, -90.0f, {-5.09f, 0.0f, 3.0f}},
          Case{true, -30.0f, {-5.09f, 0.0f, 3.0f}}, Case{true, 90.0f, {-flat - 0.12f, 0.0f, 0.0f}}}) {
        auto car = Spawn();
        StepFrames(1);
        auto wall = GameObject::Create("Wall");
        wall->transform().SetRotation(platform::Quaternion::Euler(0.0f, c.wallYaw, 0.0f));
        // Assigned by hand: the wall has no collider, so no trigger could do it.
        if (c.wall) car->collidingwall = Ref<platform::Transform>(&wall->transform());
        car->rb->SetVelocity({-5.0f, 0.0f, 3.0f});
        StepFrames(1);
        const Vector3 v = Velocity(*car);
        EXPECT_NEAR(v.x, c.after.x, 1e-3f) << c.wallYaw;
        EXPECT_NEAR(v.z, c.after.z, 1e-3f) << c.wallYaw;
        platform::DestroyImmediate(Ref<GameObject>(&car->gameObject()));
    }
}

// Only a body on layer 20 is pushed aside; the same body on layer 0 is left where it is.
TEST_F(PlayerCarTest, ZombiesInTheWayArePushedAsideByTheVehiclesSpeed) {
    auto car = Spawn({0.0f, 0.0f, 0.0f});
    StepFrames(1);
    struct Case {
        int layer;
        bool pushed;
    };
    for (const Case c : {Case{20, true}, Case{0, false}}) {
        auto zombie = GameObject::Create("Zombie");
        zombie->SetLayer(c.layer);
        // Three metres ahead and 0.4 to the +z side, measured from the car because it has moved on
        // since the last round.
        zombie->transform().SetPosition(car->transform().position() + Vector3(-3.0f, 0.0f, 0.4f));
        auto body = zombie->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(false);
        // A trigger cannot be shoved by the car's solid collider, so any sideways speed comes from
        // the car's own push.
        zombie->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        car->rb->SetVelocity({-10.0f, 0.0f, 0.0f});
        // 0.4 seconds at 10 metres per second or more is about 4 metres, enough to reach the
        // zombie.
        StepFrames(20);
        const Vector3 v = body->velocity();
        EXPECT_EQ(v.z > 1.0f, c.pushed) << c.layer << " " << v.z;
        platform::DestroyImmediate(zombie);
    }
}

// Both volumes overlap the car, but only the one named as a wall is remembered, and leaving it
// clears the reference.
TEST_F(PlayerCarTest, WallTriggersAreTrackedByName) {
    auto car = Spawn({0.0f, 0.0f, 0.0f});
    for (const char* name : {"Fence", "LeftWall"}) {
        auto volume = GameObject::Create(name);
        volume->transform().SetPosition({-1.0f, 0.0f, 0.0f});
        volume->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    }
    StepFrames(2);
    // An assertion, not an expectation, because the next line dereferences the wall.
    ASSERT_TRUE(car->collidingwall);
    EXPECT_EQ(car->collidingwall->gameObject().name(), "LeftWall");
    car->transform().SetPosition({50.0f, 0.0f, 0.0f});
    StepFrames(2);
    EXPECT_FALSE(car->collidingwall);
}

// Drives VehicleController alone, with scripted touches on a screen 1000 pixels wide, so a drag of
// 0.1 is 100 pixels.
class SteeringTest : public rr::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = std::make_shared<platform::ScriptedInput>();
        platform::Input::SetSource(input);
        // Set before the controller is created, because the controller keeps a screenWidth of its
        // own.
        platform::Screen::SetResolution(1000, 2000);
        auto object = GameObject::Create("Steering");
        steering = object->AddComponent<VehicleController>();
        steering->cp = std::make_shared<game::VehicleParameters>();
        StepFrames(1);
    }
    // Takes fractions of the screen width. The seven frames cover the four-step drag and its
    // release, so the finger is up on return.
    void Drag(float from, float to) {
        input->Drag(0, {from * 1000.0f, 500.0f}, {to * 1000.0f, 500.0f}, 4);
        StepFrames(7);
    }
    std::shared_ptr<platform::ScriptedInput> input;
    Ref<VehicleController> steering;
};

TEST_F(SteeringTest, DragFractionTimesSensitivityClampedToMaxAngle) {
    struct Case {
        float from, to, angle;
    };
    for (const Case c : {Case{0.6f, 0.4f, 30.0f}, Case{0.6f, 0.1f, 60.0f}, Case{0.3f, 0.6f, -45.0f}}) {
        // A drag starts from the previous angle, so it is cleared to keep the cases independent.
        steering->prevAngle = 0.0f;
        Drag(c.from, c.to);
        EXPECT_NEAR(steering->angle, c.angle, 1e-3f) << c.from << " -> " << c.to;
        EXPECT_FALSE(steering->pressedOnScreen.Value());
    }
}

// Two drags of 0.1 give 15 + 15 = 30; starting afresh would leave 15.
TEST_F(SteeringTest, ANewDragContinuesFromTheLastAngle) {
    Drag(0.6f, 0.5f);
    Drag(0.6f, 0.5f);
    EXPECT_NEAR(steering->angle, 30.0f, 1e-3f);
    EXPECT_NEAR(steering->prevAngle, 30.0f, 1e-3f);
}

TEST_F(SteeringTest, AZeroScreenWidthLeavesTheAngleAlone) {
    Drag(0.6f, 0.5f);
    // The drag is divided by this width. At zero the angle must stay at the 15 of the first drag,
    // and the stored position must remain finite.
    steering->screenWidth = 0.0f;
    Drag(0.6f, 0.1f);
    EXPECT_NEAR(steering->angle, 15.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(steering->curMousePos));
}

// Both changes happen within the message calls, with no frame stepped between the damage and the
// last check. Death releases the body and swaps the colliders; revival undoes this and keeps only
// the x position.
TEST_F(PlayerCarTest, DeathThenRevivalPlacesTheVehicleOnTheRoadFacingMinusX) {
    auto car = Spawn({40.0f, 0.0f, 3.5f});
    StepFrames(1);
    std::vector<std::string> heard;
    auto& bus = MessageBroker::Default();
    auto a = bus.Receive<LevelFailedMessage>().Subscribe(
        [&](const LevelFailedMessage&) { heard.push_back("failed"); });
    auto b = bus.Receive<PlayerDiedMessage>().Subscribe(
        [&](const PlayerDiedMessage&) { heard.push_back("died"); });
    auto c = bus.Receive<PlayerRevivedMessage>().Subscribe(
        [&](const PlayerRevivedMessage&) { heard.push_back("revived"); });
    auto d =
        bus.Receive<ActivateGameplayStateMessage>().Subscribe([&](const ActivateGameplayStateMessage& m) {
            heard.push_back(std::string(ToString(m.GameplayState)));
        });
    // Non-zero on both sides, so the zeros expected after revival prove a reset.
    car->gc->angle = 25.0f;
    car->curAngle = 20.0f;

    DamageDealer().DealDamage(Health(*car), 1000.0f);
    EXPECT_FALSE(car->enabled());
    EXPECT_FALSE(car->movement());
    EXPECT_EQ(car->rb->constraints(), platform::RigidbodyConstraints::None);
    EXPECT_FALSE(car->gameCollider()->enabled());
    EXPECT_TRUE(car->onDeathCollider()->enabled());

    car->rb->SetVelocity({0.0f, 0.0f, 0.0f});
    const float x = car->transform().position().x;
    bus.Publish(HealthInfluenceMessage(1, true, true, 1.0f));
    EXPECT_TRUE(car->enabled());
    EXPECT_EQ(car->ReviveCounter, 1);
    const Vector3 at = car->transform().position();
    EXPECT_FLOAT_EQ(at.x, x);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    // The car was at z = 3.5, so revival has moved it sideways to 2.
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    EXPECT_NEAR(car->transform().forward().x, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(car->gc->angle, 0.0f);
    EXPECT_FLOAT_EQ(car->curAngle, 0.0f);
    EXPECT_TRUE(car->gameCollider()->enabled());
    EXPECT_FALSE(car->onDeathCollider()->enabled());
    // Lower-case words are added by the handlers above and capitalised ones are state names. The
    // order matters: the failure and the death are announced before the Failed state, and the
    // revival before Info.
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "died", "Failed", "revived", "Info"}));
    // The broker is shared and the handlers write to a local vector, so they must be gone before
    // it is.
    for (auto& s : {a, b, c, d})
        s->Dispose();
}

// With no engine power the car never gets going. In 5 seconds a warning time of 2 runs out at
// about 2 and 4, which makes two objects.
TEST_F(PlayerCarTest, StallingSpawnsTheAutoDeathObjectEveryWarningTime) {
    // Changed before Spawn, because the car copies its parameters when it starts.
    parameters->powerEngine = 0.0f;
    parameters->warningAppearTime = 2.0f;
    parameters->spawnOnAutoDeath = GameObject::CreateTemplate("Warning");
    Spawn();
    StepSeconds(5.0);
    int spawned = 0;
    for (const char* name : {"Warning(Clone)"})
        for (auto object = GameObject::Find(name); object; object = GameObject::Find(name)) {
            ++spawned;
            // Renaming lets the next Find return another clone; without it the loop would find the
            // same object for ever.
            object->SetName("seen");
        }
    EXPECT_EQ(spawned, 2);
}

// spawnOnAutoDeath stays unset here, and a stalled car must accept that without logging an error.
TEST_F(PlayerCarTest, StallingWithNothingToSpawnIsQuiet) {
    parameters->powerEngine = 0.0f;
    Spawn();
    StepSeconds(5.0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

// A loss of 2.6 is shown as -3. A gain shows nothing, and neither does a drop from infinity, whose
// size is not a finite number.
TEST_F(PlayerCarTest, HealthLossShowsTheRoundedFiniteLoss) {
    struct Case {
        float from, to;
        std::string text;
        bool animated;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c :
         {Case{20.0f, 17.4f, "-3", true}, Case{17.4f, 20.0f, "", false}, Case{inf, 10.0f, "", false}}) {
        auto car = Spawn();
        StepFrames(1);
        // A cast to a reference throws if the health system is of another type, so the test cannot
        // go on with a null.
        auto& health = dynamic_cast<HealthSystemComponent&>(Health(*car));
        health.InitializeHealth(c.from, 100.0f);
        // Clears whatever the initial health may have shown, so the checks see only the change
        // made by SetHealth.
        car->healthLoseText->SetText("");
        car->animator->ResetTrigger("animateHealth");
        health.SetHealth(c.to);
        EXPECT_EQ(car->healthLoseText->text(), c.text) << c.from << " -> " << c.to;
        EXPECT_EQ(car->animator->IsTriggerSet("animateHealth"), c.animated);
        platform::DestroyImmediate(Ref<GameObject>(&car->gameObject()));
    }
}

// Once the finish state is announced the car is disabled, and neither a deadly hit nor a revival
// message has any effect on it.
TEST_F(PlayerCarTest, AfterTheFinishDeathIsNotHandled) {
    auto car = Spawn();
    StepFrames(1);
    std::vector<GameplayState> states;
    auto watch = MessageBroker::Default().Receive<ActivateGameplayStateMessage>().Subscribe(
        [&](const ActivateGameplayStateMessage& m) { states.push_back(m.GameplayState); });
    MessageBroker::Default().Publish(ActivateGameplayStateMessage{GameplayState::FinishPoint});
    EXPECT_FALSE(car->enabled());
    DamageDealer().DealDamage(Health(*car), 1000.0f);
    MessageBroker::Default().Publish(HealthInfluenceMessage(1, true, true, 1.0f));
    // The single entry is the message published by the test itself; a handled death would add
    // Failed.
    EXPECT_EQ(states, (std::vector<GameplayState>{GameplayState::FinishPoint}));
    EXPECT_FALSE(log.Contains("Car Death"));
    EXPECT_FALSE(car->enabled());
    watch->Dispose();
}

// Destroying the car must not pass for a death, even though its health system goes with it.
TEST_F(PlayerCarTest, AVehicleThatGoesAwayDoesNotDie) {
    auto car = Spawn();
    StepFrames(1);
    std::vector<GameplayState> states;
    auto watch = MessageBroker::Default().Receive<ActivateGameplayStateMessage>().Subscribe(
        [&](const ActivateGameplayStateMessage& m) { states.push_back(m.GameplayState); });
    platform::DestroyImmediate(Ref<GameObject>(&car->gameObject()));
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(log.Contains("Car Death"));
    watch->Dispose();
}

// The same rule on two slower routes: destruction put off to the end of the frame, and the
// unloading of the scene that holds the car.
TEST_F(PlayerCarTest, AVehicleDestroyedAtTheEndOfTheFrameOrWithItsSceneDoesNotDie) {
    std::vector<GameplayState> states;
    auto watch = MessageBroker::Default().Receive<ActivateGameplayStateMessage>().Subscribe(
        [&](const ActivateGameplayStateMessage& m) { states.push_back(m.GameplayState); });
    auto car = Spawn();
    StepFrames(1);
    platform::Destroy(Ref<GameObject>(&car->gameObject()));
    StepFrames(1);
    // The reference turns empty once its object is destroyed, which proves that the destruction
    // took place before the states are checked.
    EXPECT_FALSE(car);

    auto level = platform::SceneManager::CreateScene("PlayerCarTest_Level");
    auto unloaded = Spawn();
    // If the move failed, unloading would not touch the car and the checks below would prove
    // nothing.
    ASSERT_TRUE(
        platform::SceneManager::MoveGameObjectToScene(Ref<GameObject>(&unloaded->gameObject()), level));
    StepFrames(1);
    platform::SceneManager::UnloadSceneAsync(level);
    StepFrames(1);
    EXPECT_FALSE(unloaded);
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(log.Contains("Car Death"));
    watch->Dispose();
}

// Unlike destruction, deactivation counts as a death, and it is announced once: activating the car
// again neither revives it nor sends a second Failed.
TEST_F(PlayerCarTest, AVehicleDeactivatedAtZeroHealthDiesAndStaysDeadWhenActivatedAgain) {
    auto car = Spawn();
    StepFrames(1);
    std::vector<GameplayState> states;
    auto watch = MessageBroker::Default().Receive<ActivateGameplayStateMessage>().Subscribe(
        [&](const ActivateGameplayStateMessage& m) { states.push_back(m.GameplayState); });
    auto& root = car->gameObject();
    root.SetActive(false); // its health drops to the floor with it
    EXPECT_FALSE(Health(*car).Alive().Value());
    EXPECT_EQ(states, (std::vector<GameplayState>{GameplayState::Failed}));
    EXPECT_TRUE(log.Contains("Car Death"));

    root.SetActive(true);
    // Several frames, so that a car which started driving or dying again would show it.
    StepFrames(3);
    EXPECT_FALSE(car->enabled()) << "no driving on at zero health";
    EXPECT_FALSE(car->movement());
    EXPECT_EQ(states, (std::vector<GameplayState>{GameplayState::Failed}));
    watch->Dispose();
}

TEST_F(PlayerCarTest, LayersAreSetOnTheWholeHierarchy) {
    auto car = Spawn();
    PlayerCar::SetLayerRecursively(car->transform(), 12);
    std::vector<std::string> visited;
    // The last argument leaves out the starting object, so the first name is the child "Model" and
    // not "Car".
    game::EngineExtensions::DoForAllChilds(
        car->transform(), [&](platform::Transform& t) { visited.push_back(t.gameObject().name()); }, false);
    // Stops the test here if nothing was visited, since front() on an empty vector is undefined.
    ASSERT_FALSE(visited.empty());
    EXPECT_EQ(visited.front(), "Model");
    EXPECT_EQ(car->gameObject().layer(), 12);
    EXPECT_EQ(car->body()->gameObject().layer(), 12);
    EXPECT_EQ(car->wheelFR()->gameObject().layer(), 12);
}

// The volume spans z from -7 to -4. The border acts on the heading of a car steering into it, and
// on the velocity of any body inside it.
TEST_F(PlayerCarTest, ABorderLimitsTheHeadingIntoItAndPushesBack) {
    auto border = GameObject::Create("BorderL");
    border->transform().SetPosition({0.0f, 0.0f, -5.5f});
    auto volume = border->AddComponent<platform::BoxCollider>();
    volume->SetSize({40.0f, 4.0f, 3.0f});
    volume->SetIsTrigger(true);
    auto steer = border->AddComponent<LevelBorder>();
    // With 1, positive angles lead into this border, so 40 is limited while -20 is left alone.
    steer->direction = 1.0f;
    // Maps distance from the border's middle to the largest allowed angle: 1 metre gives 10
    // degrees, and the middle itself gives 0.
    steer->carRotationCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.5f, 15.0f);
    steer->forceCurve = platform::AnimationCurve::Constant(0.0f, 1.5f, 5000.0f);
    // The value 1 is bit 0, so the mask covers layer 0.
    steer->carLayerMask = platform::LayerMask(1);

    // Half a metre into the border: the vehicle's near face is 1 m from the border's middle.
    auto car = Spawn({10.0f, 0.0f, -3.5f});
    StepFrames(1);
    car->rb->SetVelocity({-5.0f, 0.0f, 0.0f});
    car->gc->angle = 40.0f;
    car->curAngle = 40.0f;
    StepFrames(2);
    // The limit for 1 metre is 10 degrees; the range leaves room for the car's movement during the
    // two frames.
    EXPECT_LT(car->curAngle, 15.0f);
    EXPECT_GT(car->curAngle, 5.0f);
    // Both angles must be limited together, or the steering would turn the car back to the old
    // one.
    EXPECT_FLOAT_EQ(car->gc->angle, car->curAngle);

    // Heading away from the border is left alone.
    car->gc->angle = -20.0f;
    car->curAngle = -20.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(car->gc->angle, -20.0f);

    // Anything with a body is pushed back toward the road, vehicle or not.
    auto crate = GameObject::Create("Crate");
    // Its box reaches from z = -5 to -4, entirely inside the border and 20 metres from where the
    // car started.
    crate->transform().SetPosition({-10.0f, 0.0f, -4.5f});
    auto body = crate->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    crate->AddComponent<platform::BoxCollider>();
    body->SetVelocity({-1.0f, 0.0f, 0.0f});
    StepFrames(3);
    EXPECT_GT(body->velocity().z, 0.0f);
}

// A marker takes precedence over the local point. It is given in world space and converted: (4,
// 0.5, 0) lies at (-1, -0.5, 0) from the body, which for a body facing -x is (0, -0.5, 1).
TEST_F(PlayerCarTest, CentreOfMassAtAMarkerOrALocalPoint) {
    struct Case {
        bool onAwake;
        bool marker;
        Vector3 centre;
    };
    for (const Case c : {Case{true, true, {0.0f, -0.5f, 1.0f}}, Case{true, false, {0.0f, 0.2f, 0.0f}}}) {
        auto object = GameObject::Create("Body");
        // The helper acts when it wakes, so its fields must be filled in before the object is
        // activated.
        object->SetActive(false);
        object->transform().SetPositionAndRotation({5.0f, 1.0f, 0.0f},
                                                   platform::Quaternion::Euler(0.0f, -90.0f, 0.0f));
        object->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        object->AddComponent<platform::BoxCollider>();
        auto overrider = object->AddComponent<RigidbodyCenterOverrider>();
        overrider->enableOnAwake = c.onAwake;
        overrider->newCenterLocalPos = {0.0f, 0.2f, 0.0f};
        if (c.marker) {
            auto marker = GameObject::Create("Centre");
            // One metre ahead of the body (it faces -x) and half a metre down.
            marker->transform().SetPosition({4.0f, 0.5f, 0.0f});
            overrider->newCenter = Ref<platform::Transform>(&marker->transform());
        }
        object->SetActive(true);
        // Read straight after activation, with no frame stepped: the centre must already be in
        // place.
        const Vector3 centre = object->GetComponent<platform::Rigidbody>()->centerOfMass();
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4f) << c.marker;
        EXPECT_NEAR(centre.y, c.centre.y, 1e-4f) << c.marker;
        EXPECT_NEAR(centre.z, c.centre.z, 1e-4f) << c.marker;
    }
}

// With no wheels linked, both a negative index and one past the end give an empty reference. A
// known type without parents gives an empty list, while an unknown type throws.
TEST_F(PlayerCarTest, LinksAnswerWheelsAndUpgradeParents) {
    auto& links = *GameObject::Create("Model")->AddComponent<VehicleLinks>();
    EXPECT_FALSE(links.GetWheelAtIndex(-1));
    EXPECT_FALSE(links.GetWheelAtIndex(0));
    EXPECT_EQ(links.GetUpgradeParents(game::VehicleItemType::Engine).size(), 1u);
    EXPECT_TRUE(links.GetUpgradeParents(game::VehicleItemType::Wheels).empty());
    try {
        links.GetUpgradeParents(static_cast<game::VehicleItemType>(9));
        // Reached only if the call did not throw. The catch is written out so that the message can
        // be compared as well as the type.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "upgradeType");
    }
}

} // namespace
} // namespace rr::gameplay
