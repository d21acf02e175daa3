/*
 * Drives a real vehicles controller's upgrade level and checks how the advertised free upgrade
 * opens, closes and moves on. Build stores the starting levels, constructs the offer and vehicles
 * controllers and binds them; from then on a change of the upgrade level flows through the binder
 * into the offer. Results are read from the shared offer record, the offer's active flag and the
 * upgrade status a vehicle reports. A test that needs another vehicles record or a saved offer
 * prepares it before Build, where the controllers receive those objects.
 */
#include "game/upgrades/AdsUpgradeController.h"

#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/upgrades/AdsUpgradeDataBinder.h"
#include "game/vehicles/VehiclesController.h"
#include "platform/core/Engine.h"
#include "tests/game/vehicles/VehiclesFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::game {
namespace {

using T = VehicleItemType;
constexpr std::int32_t kActive = 5;

// The offer controller, bound to a vehicles controller over one owned vehicle whose parts have room
// for many steps; upgrade levels are set on the record directly.
struct AdsUpgradeTest : ::testing::Test {
    void SetUp() override { platform::Engine::Reset(); }

    // The levels are stored first because the offer's constructor reads the record (a stored 0
    // becomes the start level) and binding acts on the current upgrade level at once. Build(0, 7)
    // therefore ends with the offer already open.
    void Build(std::int32_t storedOfferLevel, std::int32_t storedUpgradeLevel) {
        offerRecord->level = storedOfferLevel;
        vehicles->upgradeLevel.SetValue(storedUpgradeLevel);
        // Twenty levels of one step keep both parts below their last level, so the maximum does
        // not mask the locked and offer statuses.
        map->vehicles = {test::MakeVehicle(
            kActive, false,
            test::MakeTable({{T::Engine, std::vector<int>(20, 1)}, {T::Body, std::vector<int>(20, 1)}}))};
        offer = std::make_shared<AdsUpgradeController>(offerRecord, configuration);
        controller = std::make_shared<VehiclesController>(vehicles, map, offer, resources);
        AdsUpgradeDataBinder(offer, controller).Bind(lifeTime.LifeTime());
    }
    void ReachUpgradeLevel(std::int32_t level) { vehicles->upgradeLevel.SetValue(level); }

    std::shared_ptr<AdsUpgradeModel> offerRecord = std::make_shared<AdsUpgradeModel>();
    std::shared_ptr<AdsUpgradeConfiguration> configuration = std::make_shared<AdsUpgradeConfiguration>();
    std::shared_ptr<UserVehiclesModel> vehicles = test::OwnedRecord({kActive}, kActive);
    std::shared_ptr<VehiclesMapConfiguration> map = std::make_shared<VehiclesMapConfiguration>();
    std::shared_ptr<test::FakeResources> resources = std::make_shared<test::FakeResources>();
    std::shared_ptr<AdsUpgradeController> offer;
    std::shared_ptr<VehiclesController> controller;
    framework::LifeTimeDefinition lifeTime;
};

TEST_F(AdsUpgradeTest, OfferComesAtTheStartLevelAndEveryPeriodAfter) {
    struct Row {
        std::int32_t upgradeLevel;
        std::int32_t wantOfferLevel;
        bool wantOpen;
    };
    // Start 7, period 7; the level after an open offer (a paid step) closes it and moves it on.
    const Row rows[] = {{1, 7, false},   {6, 7, false},  {7, 7, true},   {8, 14, false},
                        {13, 14, false}, {14, 14, true}, {15, 21, false}};
    // The rows share one record and depend on their order: reaching 8 closes the offer of level 7
    // and moves it to 7 + 7 = 14, which the later rows build on.
    Build(0, 1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.upgradeLevel);
        ReachUpgradeLevel(row.upgradeLevel);
        EXPECT_EQ(offerRecord->level, row.wantOfferLevel);
        EXPECT_EQ(offerRecord->isActive, row.wantOpen);
        EXPECT_EQ(offer->IsUpgradeActive().Value(), row.wantOpen);
        EXPECT_FALSE(offerRecord->isComplete);
        if (row.wantOpen) {
            EXPECT_EQ(offerRecord->vehicleId, kActive);
        }
        // No resources are granted here, so the part would be locked; the open offer alone turns
        // that into an ads upgrade.
        EXPECT_EQ(controller->GetUpgradeStatus(kActive, T::Engine),
                  row.wantOpen ? UpgradeStatus::UpgradeAds : UpgradeStatus::UpgradeLocked);
    }
}

TEST_F(AdsUpgradeTest, TakingTheOfferCompletesItAndTheFreeStepMovesItOn) {
    Build(0, 7);
    ASSERT_TRUE(offerRecord->isActive);
    int notices = 0;
    auto sub = offer->AdsUpgradeData().Skip(1).Subscribe(
        [&](const std::shared_ptr<IAdsUpgradeData>&) { ++notices; });

    offer->Complete();
    EXPECT_TRUE(offerRecord->isComplete);
    EXPECT_FALSE(offer->IsUpgradeActive().Value());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(controller->GetUpgradeStatus(kActive, T::Body), UpgradeStatus::UpgradeLocked);

    // The free step raises the upgrade level from 7 to 8; the binder passes that on, and the offer
    // goes to 14 with its complete mark cleared.
    ASSERT_TRUE(controller->TryApplyUpgradeStep(kActive, T::Body, true));
    EXPECT_EQ(controller->UpgradeLevel().Value(), 8);
    EXPECT_EQ(offerRecord->level, 14);
    EXPECT_FALSE(offerRecord->isComplete);
    EXPECT_FALSE(offerRecord->isActive);

    ReachUpgradeLevel(14);
    EXPECT_TRUE(offerRecord->isActive);
    EXPECT_EQ(notices, 2);
    sub->Dispose();
}

TEST_F(AdsUpgradeTest, OfferFarBehindCatchesUpOnePeriodPerUpdate) {
    // Binding performs one update itself: 30 is past 14, so the offer goes to 21, not straight
    // beyond 30. Two more updates bring 28 and 35, and the offer opens when the upgrade level
    // equals 35.
    Build(14, 30);
    EXPECT_EQ(offerRecord->level, 21);
    ReachUpgradeLevel(31);
    EXPECT_EQ(offerRecord->level, 28);
    ReachUpgradeLevel(32);
    EXPECT_EQ(offerRecord->level, 35);
    EXPECT_FALSE(offerRecord->isActive);
    ReachUpgradeLevel(35);
    EXPECT_TRUE(offerRecord->isActive);
}

TEST_F(AdsUpgradeTest, StartLevelAndPeriodRules) {
    struct Case {
        const char* name;
        std::int32_t storedLevel, startLevel, period;
        std::int32_t wantBuiltLevel;
    };
    const Case cases[] = {
        {"new record takes the start level", 0, 7, 7, 7},
        {"record above the start keeps its level", 20, 7, 7, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        offerRecord->level = c.storedLevel;
        configuration->startLevel = c.startLevel;
        configuration->upgradePeriod = c.period;
        AdsUpgradeController built(offerRecord, configuration);
        EXPECT_EQ(offerRecord->level, c.wantBuiltLevel);
        EXPECT_FALSE(built.IsUpgradeActive().Value());
    }

    // A period of 0: once passed, the offer level stays and no offer comes again.
    configuration->upgradePeriod = 0;
    // With period 0 the move is 7 + 0 = 7, so the offer stays behind an upgrade level that has
    // passed it.
    Build(0, 8);
    EXPECT_EQ(offerRecord->level, 7);
    for (const std::int32_t level : {9, 14, 21})
        ReachUpgradeLevel(level);
    EXPECT_EQ(offerRecord->level, 7);
    EXPECT_FALSE(offerRecord->isActive);

    // A period written later (remote settings) applies from the next update.
    configuration->upgradePeriod = 3;
    ReachUpgradeLevel(22);
    EXPECT_EQ(offerRecord->level, 10);
}

TEST_F(AdsUpgradeTest, OpenOfferIsMadeAgainWhenBindingAtItsLevel) {
    // Imitates a record saved with its offer open; it must be filled before Build so that the
    // binding finds it.
    offerRecord->isActive = true;
    offerRecord->vehicleId = kActive;
    Build(7, 7);
    EXPECT_TRUE(offer->IsUpgradeActive().Value());
    EXPECT_TRUE(offerRecord->isActive);

    // A binding that has ended no longer moves the offer.
    lifeTime.Terminate();
    ReachUpgradeLevel(8);
    EXPECT_EQ(offerRecord->level, 7);
}

TEST_F(AdsUpgradeTest, OfferGoesToTheVehicleActiveWhenItIsMade) {
    vehicles = test::OwnedRecord({kActive, kActive + 1}, kActive);
    Build(0, 6);
    // Build replaces the map's list, so the second vehicle has to be added afterwards.
    map->vehicles.push_back(test::MakeVehicle(kActive + 1, false, nullptr));
    controller->ActivateVehicle(kActive + 1);
    // The offer picks its vehicle as it opens, so the switch above has to come before level 7 is
    // reached.
    ReachUpgradeLevel(7);
    EXPECT_EQ(offerRecord->vehicleId, kActive + 1);
    EXPECT_EQ(controller->GetUpgradeStatus(kActive, T::Engine), UpgradeStatus::UpgradeLocked);
}

} // namespace
} // namespace rr::game
