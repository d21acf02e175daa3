/*
 * Checks how authored vehicle data is looked up, validated, copied and loaded. Lookups go from the
 * map to a vehicle, its upgrade table, a part, a level and a step cost, and a miss answers null or
 * an empty optional instead of failing. Validation acts in editor mode, so tests call it once with
 * the mode off and once with it on. The last test loads the same kinds of object from JSON and
 * follows that path down to a price.
 */
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "tests/game/vehicles/VehiclesFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace rr::game {
namespace {

using T = VehicleItemType;

struct VehiclesConfigurationTest : ::testing::Test {
    void SetUp() override { platform::Engine::Reset(); }
    // Tests here switch editor mode on; switching it off again keeps it from reaching later tests.
    void TearDown() override { platform::Application::SetEditor(false); }
};

TEST_F(VehiclesConfigurationTest, LevelsClampAndStepCostsDoNot) {
    // The numbers are step counts by level: five levels for the engine, none for the body.
    const auto table = test::MakeTable({{T::Engine, {1, 2, 3, 1, 1}}, {T::Body, {}}});
    const auto* engine = table->GetUpgrade(T::Engine);
    ASSERT_NE(engine, nullptr);
    struct LevelCase {
        std::int32_t asked;
        std::int32_t wantSteps; // the levels differ by their step counts
    };
    // 7 is held to index 4 and -1 to index 0, both with one step; 2 and 1 are in range and give 3
    // and 2.
    for (const auto& c : {LevelCase{7, 1}, LevelCase{-1, 1}, LevelCase{2, 3}, LevelCase{1, 2}}) {
        SCOPED_TRACE(c.asked);
        const auto* level = engine->GetLevel(c.asked);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->ProgressLimit(), c.wantSteps);
    }
    // Levels 0, 3 and 4 have equal step counts, so comparing the pointers is what proves that 7
    // lands on the last.
    EXPECT_EQ(engine->GetLevel(7), engine->GetLevel(4));
    // A part without levels has nothing to clamp to and answers null.
    EXPECT_EQ(table->GetUpgrade(T::Body)->GetLevel(0), nullptr);
    EXPECT_EQ(table->GetUpgradeLevel(T::Body, 0), nullptr);

    // Steps count from 0, so three steps accept 0 to 2; an index outside has no cost instead of
    // the nearest one.
    const auto* three = engine->GetLevel(2);
    for (const std::int32_t step : {0, 2})
        EXPECT_TRUE(three->GetStepUpgradeCost(step).has_value()) << step;
    for (const std::int32_t step : {3, -1})
        EXPECT_FALSE(three->GetStepUpgradeCost(step).has_value()) << step;

    // Four parts, whatever the number of levels of each.
    EXPECT_EQ(test::MakeTable(
                  {{T::Engine, std::vector<int>(10, 1)}, {T::Body, {1}}, {T::Weapon, {}}, {T::Wheels, {1}}})
                  ->LevelsCount(),
              4);
}

TEST_F(VehiclesConfigurationTest, MissingPartWarnsAndAnswersNone) {
    const auto table = test::MakeTable({{T::Engine, {1}}});
    rr::test::LogCapture log;
    EXPECT_EQ(table->GetUpgrade(T::Wheels), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "UPGRADE NOT FOUND type: Wheels"));
    EXPECT_EQ(table->GetUpgradeLevel(T::Wheels, 0), nullptr);
}

TEST_F(VehiclesConfigurationTest, MapLooksVehiclesUpAndLogsEveryRequest) {
    // Id 5 occurs twice; lookup returns the first entry, and validation reports the pair later.
    VehiclesMapConfiguration map;
    map.vehicles = {test::MakeVehicle(5, false, nullptr), test::MakeVehicle(6, false, nullptr),
                    test::MakeVehicle(5, true, nullptr)};
    rr::test::LogCapture log;
    EXPECT_EQ(map.GetVehicle(5), map.vehicles[0]);
    EXPECT_EQ(map.GetVehicle(6), map.vehicles[1]);
    EXPECT_EQ(map.GetVehicle(7), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Info), 3u);
    EXPECT_TRUE(log.Contains("Requesting id :: 7"));

    map.OnValidate();
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "Duplicated"));
    platform::Application::SetEditor(true);
    map.OnValidate();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Duplicated id in vehicle map :: 5"));
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "Duplicated id in vehicle map :: 6"));
}

TEST_F(VehiclesConfigurationTest, CopiesPointBackAtTheAuthoredParameters) {
    auto authored = std::make_shared<VehicleParameters>();
    authored->health = 40.0f;
    authored->Price = {{false, ResourceType::Gold, 300}};
    const auto copy = authored->CreateInstance();
    const auto copyOfCopy = copy->CreateInstance();
    EXPECT_EQ(copy->original, authored);
    // A copy of a copy points at the authored object, not at the copy it came from, so one step
    // leads back to the source.
    EXPECT_EQ(copyOfCopy->original, authored);
    EXPECT_EQ(copyOfCopy->health, 40.0f);
    EXPECT_EQ(copyOfCopy->Price, authored->Price);
    EXPECT_EQ(authored->original, nullptr);

    // A copy returns itself, while the authored object makes a new copy, so the authored object
    // itself is not handed out.
    EXPECT_EQ(copy->ReturnInstance(), copy);
    const auto fresh = authored->ReturnInstance();
    EXPECT_NE(fresh, authored);
    EXPECT_EQ(fresh->original, authored);
}

TEST_F(VehiclesConfigurationTest, EditorKeepsPartViewsUnderTheVehiclesFolder) {
    auto vehicle = test::MakeVehicle(1, false, test::MakeTable({{T::Engine, {1, 1}}, {T::Weapon, {1}}}));
    vehicle->vehicleName = "Truck";
    vehicle->vehicleTemplateResource.location.clear();
    auto& engine = vehicle->upgradesConfig->upgradables[0].UpgradeLevels;
    // The custom flag exempts a level: its location must survive validation, while level 0 gets
    // one made from the vehicle name.
    engine[1].useCustomLocation = true;
    engine[1].templateResource.location = "Custom";

    vehicle->OnValidate(); // not in the editor: nothing
    EXPECT_EQ(engine[0].templateResource.location, "");

    platform::Application::SetEditor(true);
    vehicle->OnValidate();
    EXPECT_EQ(vehicle->vehicleTemplateResource.location, "VehiclesPrefabs/Vehicles");
    EXPECT_EQ(vehicle->viewResource.location, "VehiclesSelectorViews");
    EXPECT_EQ(engine[0].templateResource.location, "VehiclesPrefabs/Truck");
    EXPECT_EQ(engine[1].templateResource.location, "Custom");
    // The weapon level is left without a location, although the test gives it no custom flag.
    EXPECT_EQ(vehicle->upgradesConfig->upgradables[1].UpgradeLevels[0].templateResource.location, "");
}

TEST_F(VehiclesConfigurationTest, UpgradeTablesLoadFromAuthoredJson) {
    // Enumerations are stored as numbers: part type 0 is read back as Engine and resource type 5
    // as Gold.
    platform::Resources::RegisterAssetJson("Test/Vehicles", R"({
      "type": "VehiclesMapConfiguration", "name": "Vehicles", "fields": {"vehicles": [
        {"type": "VehicleItemData", "name": "Van", "fields": {"id": 4, "vehicleName": "Van",
          "upgradesConfig": {"type": "VehicleUpgradesData", "name": "VanUpgrades", "fields": {
            "upgradables": [{"title": "Motor", "type": 0, "UpgradeLevels": [
              {"influenceValue": 1.5, "upgradeSteps": [{"resourceItems": [{"Increase": false, "Type": 5, "Count": 30}]}],
               "templateResource": {"location": "VehiclesPrefabs/Van", "resource": "VehiclesPrefabs/Van/Motor0"}}]}],
            "wheelsUpgradesSettings": [{"bodyComYOffset": 0.25, "suspensionYOffset": -0.5}]}}}}]}})");
    const auto map = platform::Resources::Load<VehiclesMapConfiguration>("Test/Vehicles");
    ASSERT_TRUE(map);
    const auto vehicle = map->GetVehicle(4);
    ASSERT_TRUE(vehicle);
    const auto table = vehicle->UpgradesData();
    ASSERT_TRUE(table);
    const auto* level = table->GetUpgradeLevel(T::Engine, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(table->VehicleUpgrades()[0].Title(), "Motor");
    EXPECT_EQ(level->InfluenceValue(), 1.5f);
    const auto cost = level->GetStepUpgradeCost(0);
    ASSERT_TRUE(cost.has_value());
    EXPECT_EQ((*cost)[0], (ResourceData{false, ResourceType::Gold, 30}));
    EXPECT_EQ(level->DefaultView().resource, "VehiclesPrefabs/Van/Motor0");
    ASSERT_EQ(table->WheelsUpgradeSettings().size(), 1u);
    EXPECT_EQ(table->WheelsUpgradeSettings()[0].suspensionYOffset, -0.5f);
}

} // namespace
} // namespace rr::game
