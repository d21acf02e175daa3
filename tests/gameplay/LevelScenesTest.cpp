/*
 * Plays whole levels in a booted game and checks how they end, how far the car strayed and what
 * state it was left in. The driving tests name a scene through a global variable, step single
 * frames until an outcome is recorded or time runs out, and assert on the outcome's JSON line.
 * Positions seen on the way are gathered in the fixture. To play a level a second time, a test
 * first passes through another scene so that the level loads again. The remaining tests check the
 * level's state machine, its camera, road layout parsing and the vehicle templates without driving
 * to a finish.
 */
#include "content/LevelScenes.h"

#include "app/Autopilot.h"
#include "app/LevelOutcome.h"
#include "content/levels/RoadGenerator.h"
#include "game/resources/IGameResourceController.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "gameplay/health/HealthDealers.h"
#include "gameplay/health/HealthMessages.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/vehicle/CameraFollow.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rx/MessageBroker.h"
#include "tests/content/GameBootFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace rr::gameplay {
namespace {

class LevelScenesTest : public content::GameBootFixture {
protected:
    // Plays the level from its start until it ends or `limit` seconds pass; the outcome's line.
    nlohmann::ordered_json Play(std::int32_t id, bool steered, double limit = 120.0) {
        // Writing this variable is the whole request for the level; no load call follows here.
        platform::fsm::GlobalVariables::SetString("NEXT LEVEL NAME", content::LevelScenes::SceneName(id));
        // Stays empty for an unsteered run, so nothing here steers the car and offCentre is not
        // updated.
        std::optional<app::Autopilot> autopilot;
        if (steered) autopilot.emplace();
        const app::LevelOutcome outcome;
        const double end = platform::Time::time() + limit;
        while (!outcome.Ended() && platform::Time::time() < end) {
            StepFrames(1);
            // Looked up again on each frame because loading a scene can replace the car. A missing
            // or disabled car is not measured.
            if (auto* car = PlayerCar::instance().Value().get(); car && car->enabled()) {
                const auto at = car->transform().position();
                widest = std::max(widest, std::fabs(at.z));
                // Measured from the road's centre at the car's x, so following a bend does not
                // count as drift. The widest value above is taken from z = 0 and does include the
                // bend.
                if (autopilot) offCentre = std::max(offCentre, std::fabs(at.z - autopilot->CentreZ(at.x)));
            }
        }
        nlohmann::ordered_json line;
        outcome.Describe(line);
        // The start time is recovered from the deadline: starting at 30 with a limit of 120 gives
        // an end of 150, and finishing at 75 yields 75 - (150 - 120) = 45.
        line["seconds"] = platform::Time::time() - (end - limit);
        return line;
    }
    // Both maxima run on across the Play calls of one test and are not reset between levels.
    float widest = 0.0f;
    float offCentre = 0.0f;
};

TEST_F(LevelScenesTest, EveryLevelOfTheFirstEpisodeIsDrivenToItsFinish) {
    Boot();
    // The level's machines see the vehicle's health.
    auto* car = PlayerCar::instance().Value().get();
    ASSERT_TRUE(car);
    // The global variables hold whole numbers, so fractional health is expected rounded up: 99.2
    // becomes 100.
    const auto health = static_cast<std::int32_t>(std::ceil(car->vehicleParameters->health));
    EXPECT_EQ(platform::fsm::GlobalVariables::GetInt("GAMEPLAY/PLAYER_HEALTH"), health);
    EXPECT_EQ(platform::fsm::GlobalVariables::GetInt("GAMEPLAY/PLAYER_MAX_HEALTH"), health);
    // The fifth is the episode's boss level, played to its finish in its own test.
    for (std::int32_t id = 1; id <= 4; ++id) {
        const auto line = Play(id, true);
        EXPECT_EQ(line["outcome"], "finish") << "level " << id << ": " << line.dump();
        EXPECT_GT(line["health"].get<double>(), 0.0) << id;
        EXPECT_LT(line["seconds"].get<double>(), 60.0) << id;
    }
    // The autopilot keeps to its lanes, clear of the borders.
    EXPECT_LT(offCentre, app::Autopilot::kLaneReach + 1.0f);
}

TEST_F(LevelScenesTest, EveryVehicleOfTheShopDrivesTheFirstLevel) {
    Boot();
    auto manager = game::IGameManager::Instance();
    auto vehicles = manager->VehiclesController();
    // One grant has to cover the unlocks of the whole loop, as no gold is added between vehicles.
    manager->ResourceController()->TryApplyResource({true, game::ResourceType::Gold, 1000000});
    for (const std::int32_t id : vehicles->VehiclesIds()) {
        ASSERT_TRUE(vehicles->UnlockVehicle(id)) << id;
        vehicles->ActivateVehicle(id);
        // Through another level, so the first one loads again with the new vehicle.
        platform::fsm::GlobalVariables::SetString("NEXT LEVEL NAME", content::LevelScenes::SceneName(2));
        StepFrames(2);
        const auto line = Play(1, true);
        EXPECT_EQ(line["outcome"], "finish") << id << ": " << line.dump();
        auto* car = PlayerCar::instance().Value().get();
        ASSERT_TRUE(car);
        // Ties the finished run to the vehicle just activated; a level still driven with the
        // previous one would show another title.
        EXPECT_EQ(car->vehicleParameters->title, vehicles->GetVehicle(id)->Parameters()->title);
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(LevelScenesTest, SteeringThroughAHazardousLevelPaysOff) {
    Boot();
    const auto steered = Play(3, true);
    // Through another level, so the third one loads afresh.
    platform::fsm::GlobalVariables::SetString("NEXT LEVEL NAME", content::LevelScenes::SceneName(2));
    StepFrames(2);
    const auto unsteered = Play(3, false);
    // The unsteered run is only a comparison and may end in any way, so the finish is demanded of
    // the steered run alone.
    ASSERT_EQ(steered["outcome"], "finish") << steered.dump();
    EXPECT_GT(steered["zombies_killed"].get<int>(), 0);
    // One advantage is enough: a steered run with less health but 12 kills against 5 still passes.
    const bool healthier = steered["health"].get<double>() > unsteered["health"].get<double>();
    const bool deadlier = steered["zombies_killed"].get<int>() > unsteered["zombies_killed"].get<int>();
    EXPECT_TRUE(healthier || deadlier) << steered.dump() << "\n" << unsteered.dump();
}

TEST_F(LevelScenesTest, TheLevelsMachineMarksTheLevelLoadedAndFollowsItsState) {
    Boot();
    EXPECT_TRUE(platform::fsm::GlobalVariables::GetBool("QD_LEVEL/LEVEL_LOADED_FLAG"));
    auto gameplay = platform::GameObject::Find("Gameplay");
    ASSERT_TRUE(gameplay);
    auto machine = platform::fsm::Fsm::FindMachine(gameplay, "Level");
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->ActiveStateName(), "Playing");
    // No frame is stepped between the damage, the message and the checks, so the machine has to
    // change state within these calls.
    DamageDealer().DealDamage(*PlayerCar::instance().Value()->healthSystem, 1000.0f);
    EXPECT_EQ(machine->ActiveStateName(), "Failed");
    // The leading 1 matches the identificator that the vehicle templates give their health
    // component.
    platform::rx::MessageBroker::Default().Publish(HealthInfluenceMessage(1, true, true, 1.0f));
    EXPECT_EQ(machine->ActiveStateName(), "Playing");
    EXPECT_TRUE(PlayerCar::instance().Value()->enabled());
}

TEST_F(LevelScenesTest, TheLevelsCameraIsTheVehiclesOwnFollowerAtItsOffset) {
    Boot();
    auto* camera = CameraFollow::instance().get();
    ASSERT_TRUE(camera);
    auto* car = PlayerCar::instance().Value().get();
    ASSERT_TRUE(car);
    EXPECT_EQ(camera->gameObject().name(), "Main Camera");
    // Compares addresses, so the camera has to follow this very transform and not another one at
    // the same place.
    EXPECT_EQ(camera->target.get(), &car->transform());
    EXPECT_TRUE(camera->camera);
    EXPECT_FLOAT_EQ(camera->offsetX, 12.6f);
    EXPECT_FLOAT_EQ(camera->offsetY, 15.4f);
    EXPECT_FLOAT_EQ(camera->offsetZ, 0.0f);
    StepFrames(5);
    // Both positions are read after the last frame, since the car may move while frames are
    // stepped. A car at (10, 0, 2) puts the camera at (22.6, 15.4, 2).
    const auto expected = car->transform().position() + platform::Vector3(12.6f, 15.4f, 0.0f);
    const auto at = camera->transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
}

TEST_F(LevelScenesTest, BordersKeepAnUnsteeredVehicleOnTheRoad) {
    Boot();
    // The widest swing of the first episode's ordinary levels.
    const auto line = Play(4, false);
    EXPECT_EQ(line["outcome"], "finish") << line.dump();
    // The road's half width, its swing and the border's depth.
    EXPECT_LT(widest, 4.0f + 6.0f + 3.0f);
}

TEST_F(LevelScenesTest, RoadLayoutsSkipWhatDoesNotReadAndCurveAsAuthored) {
    // Three of the five entries are broken: one lacks an id, one has a negative length and one has
    // a wall that is not numeric. Each is dropped with one error, which leaves two layouts and
    // three errors.
    const auto json = nlohmann::ordered_json::parse(R"({"roadHalfWidth": 5, "levels": [
        {"id": 1, "length": 200, "amplitude": 3, "bends": 1, "walls": [[150, 100, -4]]},
        {"length": 300},
        {"id": 3, "length": -1},
        {"id": 4, "walls": [["x"]]},
        {"id": 5}]})");
    const auto layouts = content::RoadLayout::ListFromJson(json, "test");
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);
    const auto& curved = layouts[0];
    EXPECT_FLOAT_EQ(curved.halfWidth, 5.0f);
    ASSERT_EQ(curved.walls.size(), 1u);
    // The authored -4 comes back as -1, so the side keeps the sign and not the size.
    EXPECT_EQ(curved.walls[0].side, -1);
    // Straight ends, the widest swing halfway.
    EXPECT_NEAR(curved.CentreZ(200.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(curved.CentreZ(0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(curved.CentreZ(100.0f), 3.0f, 1e-5f);
    // A zero slope shows that the 3 is the turning point of the curve and not a value passed on
    // the way up.
    EXPECT_NEAR(curved.Slope(100.0f), 0.0f, 1e-5f);
    // Layouts are indexed by their place among the entries that were read, not by id.
    EXPECT_EQ(layouts[1].id, 5);
    EXPECT_FLOAT_EQ(layouts[1].CentreZ(10.0f), 0.0f);

    // A bare array has no "levels" key and has to give an empty list instead of throwing.
    EXPECT_TRUE(content::RoadLayout::ListFromJson(nlohmann::ordered_json::array(), "test").empty());
}

TEST_F(LevelScenesTest, VehicleTemplatesCarryTheirParts) {
    // The game is not booted here; registering is enough to make the templates loadable.
    content::LevelScenes::Register();
    for (const char* name : {"Pickup", "Truck", "Bus"}) {
        auto vehicle =
            platform::Resources::Load<platform::GameObject>(content::LevelScenes::VehicleTemplatePath(name));
        ASSERT_TRUE(vehicle) << name;
        EXPECT_TRUE(vehicle->CompareTag("Player"));
        EXPECT_TRUE(vehicle->GetComponent<platform::Rigidbody>());
        auto health = vehicle->GetComponent<HealthSystemComponent>();
        ASSERT_TRUE(health);
        EXPECT_EQ(health->identificator, 1);
        auto car = vehicle->GetComponent<PlayerCar>();
        ASSERT_TRUE(car);
        EXPECT_TRUE(car->gc);
        EXPECT_EQ(car->engineForceMode, platform::ForceMode::VelocityChange);
        auto* links = car->vehicleLinksInstance.Value().get();
        ASSERT_TRUE(links) << name;
        // In a template both references name the same links. They differ once a model display
        // spawns a copy of the model for the car.
        EXPECT_EQ(car->vehicleLinks.Value(), car->vehicleLinksInstance.Value());
        ASSERT_TRUE(links->AliveCollider);
        ASSERT_TRUE(links->OnDeathCollider);
        EXPECT_TRUE(links->AliveCollider->gameObject().CompareTag("Player"));
        EXPECT_TRUE(links->body);
        EXPECT_EQ(links->GetWheels().size(), 4u);
    }
}

} // namespace
} // namespace rr::gameplay
