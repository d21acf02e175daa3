/*
 * Boots the whole game and checks how its levels end, on a boss road or in a finish camp, and how
 * the menu's backdrop moves. Load only writes the name of the next level into a global variable,
 * so a test must step frames afterwards before the level's objects can be found. Boss and Road
 * look those objects up by name on each call and give null when they are absent, which is why
 * tests assert them before use. One test inspects every level as built, another lets the autopilot
 * play level 5 to its end, and the last boots twice to reach the menu.
 */
#include "app/Autopilot.h"
#include "app/LevelOutcome.h"
#include "content/LevelScenes.h"
#include "content/boss/BossLevel.h"
#include "gameplay/boss/BossController.h"
#include "gameplay/boss/BossFireMarker.h"
#include "gameplay/boss/BossLevelController.h"
#include "gameplay/health/HealthDealers.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/utility/CampDoorOpen.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/world/MenuWorldGenerate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/fsm/StateMachine.h"
#include "tests/content/GameBootFixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace rr::content {
namespace {

using platform::GameObject;
using platform::Ref;

class BossLevelsTest : public GameBootFixture {
protected:
    static void Load(std::int32_t id) {
        platform::fsm::GlobalVariables::SetString("NEXT LEVEL NAME", LevelScenes::SceneName(id));
    }
    // Null when either the object or its component is missing, so a null result is also how a test
    // shows that a level has no boss.
    static Ref<gameplay::BossController> Boss() {
        auto boss = GameObject::Find("Boss(Clone)");
        return boss ? boss->GetComponent<gameplay::BossController>() : nullptr;
    }
    static Ref<gameplay::BossLevelController> Road() {
        auto road = GameObject::Find(BossLevel::kRoot);
        return road ? road->GetComponent<gameplay::BossLevelController>() : nullptr;
    }
};

TEST_F(BossLevelsTest, EachEpisodeEndsInABossLevelAndEveryOtherLevelInAFinishCamp) {
    Boot();
    for (std::int32_t id = 1; id <= LevelScenes::kLevelCount; ++id) {
        SCOPED_TRACE(id);
        Load(id);
        StepFrames(3);
        // Every fifth level is a boss level: 4 % 5 is 4, so level 4 ends in a camp, while 5 and 10
        // give 0 and have a boss.
        const bool bossLevel = id % 5 == 0;
        EXPECT_EQ(BossLevel::IsBossLevel(id), bossLevel);
        if (!bossLevel) {
            auto camp = GameObject::Find("FinishCamp(Clone)");
            ASSERT_TRUE(camp);
            EXPECT_TRUE(camp->GetComponent<gameplay::CampDoorOpen>());
            EXPECT_FALSE(Boss());
            continue;
        }
        auto road = Road();
        ASSERT_TRUE(road);
        EXPECT_TRUE(road->mainCamera);
        EXPECT_EQ(road->runtimeParts.size(), static_cast<std::size_t>(BossLevel::kPieces));
        ASSERT_TRUE(road->finish);
        // The finish is already built but inactive while the boss lives, so the child search on
        // the next line passes true to include inactive objects.
        EXPECT_FALSE(road->finish->gameObject().activeSelf());
        EXPECT_TRUE(road->finish->GetComponentInChildren<gameplay::CampDoorOpen>(true));
        auto boss = Boss();
        ASSERT_TRUE(boss);
        EXPECT_TRUE(boss->onDeathMachine);
        EXPECT_EQ(boss->health->Health().Value(), BossLevel::BossHealth(id));
        auto* car = gameplay::PlayerCar::instance().Value().get();
        ASSERT_TRUE(car);
        std::vector<Ref<gameplay::HealthSystemComponentProxy>> targets;
        car->GetComponentsInChildren(targets, true);
        ASSERT_EQ(targets.size(), 2u) << "the cabin and the cargo";
        // Both targets must lead to the car's one health system, so a hit on the cabin or the
        // cargo drains the same health.
        for (const auto& target : targets) EXPECT_EQ(target->target, car->healthSystem.As<gameplay::HealthSystemComponent>());
    }
    // Read once after the loop, so an error logged by any of the levels fails the test.
    for (const auto& l : log.Lines())
        if (l.level == platform::LogLevel::Error) ADD_FAILURE() << l.text;
}

TEST_F(BossLevelsTest, TheFirstBossLevelIsPlayedToTheFinishThatFollowsTheBosssDeath) {
    Boot();
    Load(5);
    std::optional<app::Autopilot> autopilot;
    autopilot.emplace();
    const app::LevelOutcome outcome;
    StepSeconds(3.0);
    auto boss = Boss();
    ASSERT_TRUE(boss);
    ASSERT_EQ(boss->turretControllers.size(), 1u);
    bool marked = false;
    bool keptAhead = true;
    // The limit is in game time and starts after the three seconds already stepped, so a run that
    // never ends still stops.
    const double end = platform::Time::time() + 120.0;
    while (!outcome.Ended() && platform::Time::time() < end) {
        StepFrames(1);
        auto* car = gameplay::PlayerCar::instance().Value().get();
        if (!car) continue;
        std::vector<Ref<gameplay::BossFireMarker>> markers;
        car->GetComponentsInChildren(markers, true);
        // Latched over the run: the marker need only be active in one frame, since the boss does
        // not aim all the time.
        for (const auto& marker : markers) marked = marked || marker->marker->activeSelf();
        // Travel is towards smaller x, so a boss at -30 is ahead of a car at -20, and a car at -35
        // has passed it. Frames where the boss is dead or its movement is disabled do not count.
        if (boss->health->Alive().Value() && boss->movementComponent->enabled() &&
            car->transform().position().x < boss->transform().position().x)
            keptAhead = false;
    }
    nlohmann::ordered_json line;
    outcome.Describe(line);
    EXPECT_EQ(line["outcome"], "finish") << line.dump();
    EXPECT_FALSE(boss->health->Alive().Value()) << "the vehicle's turret brought the boss down";
    EXPECT_EQ(boss->onDeathMachine->ActiveStateName(), "Dead");
    EXPECT_TRUE(Road()->IsFinal());
    EXPECT_TRUE(marked) << "the boss's turret aimed at the vehicle's targets";
    EXPECT_TRUE(keptAhead) << "the living boss keeps ahead of the vehicle";
    EXPECT_GT(line["health"].get<double>(), 0.0) << line.dump();
    for (const auto& l : log.Lines())
        if (l.level == platform::LogLevel::Error) ADD_FAILURE() << l.text;
}

TEST_F(BossLevelsTest, TheMenuWorldScrollsBehindTheMenusVehicle) {
    Boot();
    // The first boot of a new folder opens a level, so the menu needs a saved run and a second
    // boot.
    Restart();
    Boot();
    ASSERT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "Menu"}));
    auto world = GameObject::Find("Menu World");
    ASSERT_TRUE(world);
    auto generate = world->GetComponent<gameplay::MenuWorldGenerate>();
    ASSERT_TRUE(generate);
    EXPECT_TRUE(GameObject::Find("Menu World/Menu Vehicle"));
    const float before = generate->controlTemplateRoad[1]->localPosition().x;
    StepSeconds(1.0);
    // The road tile should move about 10 units in one second, with half a unit of slack for frame
    // timing.
    EXPECT_NEAR(generate->controlTemplateRoad[1]->localPosition().x, before + 10.0f, 0.5f);
    StepSeconds(20.0);
    // After 20 more seconds, about 200 units at that speed, no slot of the world may be left
    // without a tile.
    for (const auto& tile : generate->controlTemplateWorld) EXPECT_TRUE(tile);
}

} // namespace
} // namespace rr::content
