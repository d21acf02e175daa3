/*
 * Moves a parked vehicle from zone to zone and checks what happens to the people waiting there.
 * SpawnVehicle and SpawnSurvivor build the scene, DriveTo makes the colliders meet, and the
 * physics steps inside it let a zone react. Results are read from two sides: the messages the
 * fixture collects while it is subscribed, and the state of seats, drag, icons and passenger
 * display. The tests that drive create the vehicle first, and messages are collected from SetUp
 * on.
 */
#include "gameplay/level/CounterAnimation.h"
#include "gameplay/level/LevelMessages.h"
#include "gameplay/poses/PoseInfo.h"
#include "gameplay/survivors/CarSurvivorsManager.h"
#include "gameplay/survivors/PeopleInCar.h"
#include "gameplay/survivors/SavePeople.h"
#include "gameplay/survivors/SavePeopleManager.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/rx/MessageBroker.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;
using platform::rx::MessageBroker;

// Stands in for the HUD's counter: remembers where its bursts start.
class TestCounter final : public CounterAnimation {
    RR_COMPONENT(TestCounter)

public:
    std::vector<Vector3> starts;
    void CreateAnimation(const Vector3& worldStartPoint) override { starts.push_back(worldStartPoint); }
};

// Listens on the shared broker for the whole test and keeps what it hears in saved, added and
// registered. The test framework builds a new fixture for each test, so these start empty.
class SurvivorsTest : public rr::test::EngineFixture {
protected:
    static constexpr float kDefaultDrag = 0.05f;

    void SetUp() override {
        EngineFixture::SetUp();
        // Frame counts below rest on this step: 3 frames are 0.06 s and 40 frames 0.8 s.
        SetFrameDelta(0.02);
        auto& bus = MessageBroker::Default();
        subscriptions.push_back(bus.Receive<PeopleSavedMessage>().Subscribe(
            [this](const PeopleSavedMessage& m) { saved.push_back(m); }));
        subscriptions.push_back(bus.Receive<PeopleAddToCar>().Subscribe(
            [this](const PeopleAddToCar& m) { added += m.peopleAdd; }));
        subscriptions.push_back(bus.Receive<RegisterUnsavedPeopleMessage>().Subscribe(
            [this](const RegisterUnsavedPeopleMessage& m) { registered += m.Count; }));
    }
    void TearDown() override {
        // The handlers capture this, and the default broker is shared, so they are disposed before
        // the fixture goes away; a later message would otherwise call into a destroyed object.
        for (auto& s : subscriptions) s->Dispose();
        EngineFixture::TearDown();
    }

    static Ref<GameObject> Child(const Ref<GameObject>& parent, const char* name, Vector3 at = {}) {
        auto child = GameObject::Create(name);
        child->transform().SetParent(&parent->transform(), false);
        child->transform().SetLocalPosition(at);
        return child;
    }

    // The vehicle, parked: a "Player" root with its body, the car (switched off, so it does not
    // drive), seats, a vanishing point, the puff and a passenger display of three figures.
    void SpawnVehicle(int seats) {
        car = GameObject::Create("Car");
        // Kept inactive while parts are attached, so that the components wake with their children
        // and references in place.
        car->SetActive(false);
        car->SetTag("Player");
        car->transform().SetRotation(Quaternion::Euler(0, -90, 0));
        auto body = car->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        body->SetDrag(kDefaultDrag);
        // After the -90 degree turn the 4-unit length lies along x. With a zone 3 wide, contact
        // begins at a distance of 2 + 1.5 = 3.5 along x and holds up to 1 + 1.5 = 2.5 along z, so
        // a zone at z = 2 is still hit from the middle of the road.
        car->AddComponent<platform::BoxCollider>()->SetSize({2, 2, 4});
        carBody = body;
        auto playerCar = car->AddComponent<PlayerCar>();
        auto rig = Child(car, "Survivors");
        manager = rig->AddComponent<CarSurvivorsManager>();
        for (int i = 0; i < seats; ++i) {
            auto seat = Child(rig, "Seat", {0.6f * static_cast<float>(i), 1.0f, -1.0f});
            auto pose = Child(seat, "Pose")->AddComponent<PoseInfo>();
            pose->lerpIK = false;
            manager->survivorJumpPlaces.push_back({Ref<Transform>(&seat->transform()), pose, {}});
        }
        manager->disapearPlace = Ref<Transform>(&Child(rig, "Away", {0, 3, -4})->transform());
        puff = GameObject::Create("Puff");
        // The template stays inactive, so a search for active particle systems finds just the
        // spawned puff.
        puff->SetActive(false);
        puff->AddComponent<platform::ParticleSystem>();
        manager->disapearFX = puff;
        auto display = Child(car, "Passengers");
        for (int i = 0; i < 3; ++i) Child(display, "Figure");
        passengers = display->AddComponent<PeopleInCar>();
        car->SetActive(true);
        playerCar->SetEnabled(false);
        StepFrames(1);
    }

    // A survivor's zone at (x, 0, z) with its character, sign, marker and side icons.
    Ref<SavePeople> SpawnSurvivor(float x, float z) {
        auto zone = GameObject::Create("Zone");
        zone->SetActive(false);
        zone->transform().SetPosition({x, 0, z});
        auto box = zone->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({3, 3, 3});
        auto people = zone->AddComponent<SavePeople>();
        auto character = Child(zone, "Character", {0, 0, 1});
        character->AddComponent<platform::Animator>();
        Child(character, "Hips");
        people->characterSave = character;
        people->spriteSos = Child(zone, "SOS");
        people->zone = Child(zone, "Marker");
        people->iconL = Child(zone, "IconL");
        people->iconR = Child(zone, "IconR");
        // A flat curve at 1 keeps the added drag at its full value for the whole slow-down, so
        // tests can compare exact numbers.
        people->applyDrag = platform::AnimationCurve::Constant(0, 1, 1);
        zone->SetActive(true);
        return people;
    }

    // Puts the vehicle at x (on the road's middle) and lets a few physics steps run.
    void DriveTo(float x, int frames = 3) {
        // This is a jump, not a drive: clearing the velocity stops drift, and zones between the
        // old and the new place are not touched.
        carBody->SetVelocity(Vector3::zero());
        car->transform().SetPosition({x, 0, 0});
        StepFrames(frames);
    }

    Ref<GameObject> car;
    Ref<GameObject> puff;
    Ref<platform::Rigidbody> carBody;
    Ref<CarSurvivorsManager> manager;
    Ref<PeopleInCar> passengers;
    std::vector<PeopleSavedMessage> saved;
    int added = 0;
    int registered = 0;
    std::vector<platform::rx::DisposablePtr> subscriptions;
};

TEST_F(SurvivorsTest, ThreeSeatsFourSurvivorsTheFourthVanishesWithThePuff) {
    SpawnVehicle(3);
    std::vector<Ref<SavePeople>> survivors;
    for (int i = 0; i < 4; ++i) survivors.push_back(SpawnSurvivor(20.0f * static_cast<float>(i + 1), 0.5f));
    StepFrames(1);
    EXPECT_EQ(registered, 4);
    for (int i = 0; i < 4; ++i) {
        DriveTo(20.0f * static_cast<float>(i + 1));
        DriveTo(200.0f, 40); // away, while the jump plays
    }
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(added, 4);
    // Seats fill in order and each survivor sits exactly on its seat, whatever the curves left.
    for (int i = 0; i < 3; ++i) {
        const auto& seat = manager->survivorJumpPlaces[static_cast<std::size_t>(i)];
        const auto& character = survivors[static_cast<std::size_t>(i)]->characterSave;
        EXPECT_EQ(seat.currentSurvivor.get(), &character->transform()) << i;
        EXPECT_EQ(character->transform().parent().get(), seat.jumpTo.get()) << i;
        // Exact equality, not a tolerance: the final pose has to be set outright at the end of the
        // jump instead of being the last interpolated value.
        EXPECT_EQ(character->transform().localPosition(), Vector3::zero()) << i;
        EXPECT_EQ(character->transform().localRotation(), Quaternion::identity()) << i;
        EXPECT_FALSE(character->GetComponent<platform::Animator>()->enabled()) << i;
    }
    // The fourth found no seat: gone, with a puff above where it vanished.
    const auto& last = survivors[3]->characterSave;
    EXPECT_FALSE(last->activeSelf());
    int puffs = 0;
    std::vector<Ref<GameObject>> roots;
    platform::SceneManager::GetActiveScene().GetRootGameObjects(roots);
    for (const auto& root : roots)
        root->transform().ForEachInHierarchy([&](Transform& t) {
            GameObject& object = t.gameObject();
            if (!object.GetComponent<platform::ParticleSystem>() || !object.activeInHierarchy()) return;
            ++puffs;
            EXPECT_NEAR(object.transform().position().y, last->transform().position().y + 1.5f, 1e-4f);
        });
    EXPECT_EQ(puffs, 1);
    // The display shows three passengers and has counted four.
    int shown = 0;
    for (const auto& figure : passengers->peoples) shown += figure->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(passengers->peopleNumber, 4);
}

TEST_F(SurvivorsTest, DrivingThroughTheSameZoneTwiceSavesOnce) {
    SpawnVehicle(3);
    auto survivor = SpawnSurvivor(20.0f, 0.0f);
    DriveTo(20.0f);
    DriveTo(60.0f);
    // The vehicle has left the zone in between, so this is a fresh entry and a second save has to
    // be refused.
    DriveTo(20.0f);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(survivor->seat);
    EXPECT_FLOAT_EQ(survivor->timeSeatNow, survivor->carStopAnimationLength);
    EXPECT_FALSE(survivor->spriteSos->activeSelf());
    EXPECT_FALSE(survivor->zone->activeSelf());
}

TEST_F(SurvivorsTest, TheSideOfTheRoadPicksTheIconAndTheMessage) {
    struct Case {
        float z;
        bool right;
    };
    // Zero belongs to the right side, and -0.01 pins the switch directly below it.
    for (const Case c : {Case{0.0f, true}, Case{2.0f, true}, Case{-0.01f, false}}) {
        SCOPED_TRACE(c.z);
        // The three cases share one fixture, so the log is emptied each time. Zones from earlier
        // cases also stay at x = 20; already saved, they add no message, which keeps the count at
        // one.
        saved.clear();
        SpawnVehicle(1);
        auto survivor = SpawnSurvivor(20.0f, c.z);
        EXPECT_EQ(survivor->sideR, c.right);
        EXPECT_EQ(survivor->iconR->activeSelf(), c.right);
        EXPECT_EQ(survivor->iconL->activeSelf(), !c.right);
        DriveTo(20.0f);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].PeopleSaved, 1);
        EXPECT_EQ(saved[0].RightSide, std::optional<bool>(c.right));
        // Removed at once, so the next case does not have two vehicles tagged Player.
        platform::DestroyImmediate(car);
    }
}

TEST_F(SurvivorsTest, TwoOverlappingSlowDownsRestoreTheDefaultDrag) {
    SpawnVehicle(3);
    SpawnSurvivor(20.0f, 0.0f);
    SpawnSurvivor(40.0f, 0.0f);
    DriveTo(20.0f, 1);
    EXPECT_FLOAT_EQ(carBody->drag(), kDefaultDrag + 8.0f);
    StepSeconds(1.0);
    DriveTo(40.0f, 1); // the second starts while the first still runs
    // Ends about 2.5 s after the first entry and 1.5 s after the second. The drag must be 8.05,
    // not 16.05 from stacking and not the 0.05 the first one put back, so the running slow-down
    // has to write its value again.
    StepSeconds(1.5);
    // The first has ended and put the default back; the second still slows.
    EXPECT_FLOAT_EQ(carBody->drag(), kDefaultDrag + 8.0f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(carBody->drag(), kDefaultDrag);
}

TEST_F(SurvivorsTest, ThePeopleCounterGetsABurstFromTheZoneOrAWarning) {
    SpawnVehicle(3);
    {
        // The capture lasts for this block, and the block comes first because the warning depends
        // on the counter object not existing yet.
        rr::test::LogCapture log;
        SpawnSurvivor(20.0f, 1.0f);
        DriveTo(20.0f);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Can't find People Counter"));
    }
    auto hud = GameObject::Create("People Counter");
    auto counter = hud->AddComponent<TestCounter>();
    SpawnSurvivor(40.0f, 1.0f);
    DriveTo(40.0f);
    ASSERT_EQ(counter->starts.size(), 1u);
    // The burst starts at the zone's own origin; the character stands one unit further, at z = 2.
    EXPECT_EQ(counter->starts[0], Vector3(40.0f, 0.0f, 1.0f));
    // Both rescues are announced, so a missing counter costs the animation but not the save.
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(SurvivorsTest, AManagerGroupsItsDirectChildren) {
    auto group = GameObject::Create("Group");
    group->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        auto zone = GameObject::Create("Zone");
        zone->transform().SetParent(&group->transform(), false);
        // The middle child carries no SavePeople. It still counts and leaves a null at index 1, so
        // list index and child index stay the same.
        if (i != 1) zone->AddComponent<SavePeople>();
    }
    auto managerOfGroup = group->AddComponent<SavePeopleManager>();
    group->SetActive(true);
    EXPECT_EQ(managerOfGroup->peopleCount, 3);
    ASSERT_EQ(managerOfGroup->savePeople.size(), 3u);
    EXPECT_TRUE(managerOfGroup->savePeople[0]);
    EXPECT_FALSE(managerOfGroup->savePeople[1]);
}

} // namespace
} // namespace rr::gameplay
