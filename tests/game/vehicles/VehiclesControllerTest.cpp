/*
 * Checks upgrades, purchase, activation and unlock levels of vehicles on a real controller with
 * fake resources and a fake ads offer. The controller works on a shared user record, which says
 * what the player owns and how far parts are upgraded, and on a configuration map, which says what
 * exists, what steps cost and how many levels there are. Tests prepare state directly in the
 * record, call the controller, then read back the record, the gold held and the controller's
 * observable values. The controller keeps the objects given at construction, so a test that swaps
 * the record builds it again.
 */
#include "game/vehicles/VehiclesController.h"

#include "platform/core/Engine.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmDefinition.h"
#include "tests/game/vehicles/VehiclesFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::game {
namespace {

using test::FakeAdsUpgrade;
using test::FakeResources;
using test::MakeTable;
using test::MakeVehicle;
using test::OwnedRecord;
using T = VehicleItemType;

constexpr std::int32_t kOwned = 1;
constexpr std::int32_t kForSale = 2;
constexpr std::int32_t kLocked = 3;
constexpr std::int32_t kUnknown = 99;

// Vehicle 1 is owned and active (its configuration says locked); 2 is for sale; 3 is locked.
// The table has four parts, so LevelsCount is 4, whatever the number of levels of each part.
struct VehiclesTest : ::testing::Test {
    void SetUp() override {
        platform::Engine::Reset();
        map->vehicles = {
            MakeVehicle(kOwned, true,
                        MakeTable({{T::Engine, std::vector<int>(10, 2)},
                                   {T::Body, {3, 3, 3}},
                                   {T::Weapon, {3, 3, 0, 3, 3}},
                                   {T::Wheels, {3, 3, 3, 3, 3}}})),
            MakeVehicle(kForSale, false, MakeTable({{T::Engine, {1, 1}}})),
            MakeVehicle(kLocked, true, MakeTable({{T::Engine, {1, 1}}})),
        };
        Build();
    }
    void Build() { controller = std::make_shared<VehiclesController>(record, map, ads, resources); }
    // Writes straight into the record, past the controller's clamping and charging. The vehicle
    // must be owned, since the result of GetVehicle is used unchecked; table-driven tests ask
    // Contains first.
    void SetPart(T type, std::int32_t level, std::int32_t progress, std::int32_t id = kOwned) {
        record->GetVehicle(id)->UpdateUpgrade({type, level, progress});
    }

    std::shared_ptr<UserVehiclesModel> record = OwnedRecord({kOwned}, kOwned);
    std::shared_ptr<VehiclesMapConfiguration> map = std::make_shared<VehiclesMapConfiguration>();
    std::shared_ptr<FakeAdsUpgrade> ads = std::make_shared<FakeAdsUpgrade>();
    std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
    std::shared_ptr<VehiclesController> controller;
};

TEST_F(VehiclesTest, AppliedStepRollsProgressIntoTheNextLevelWithinThePartsOwnLevels) {
    // The add fields are the arguments of the call and the want fields the state after it.
    // addLevel counts just when progress fills the level: the first step goes from progress 0 to 1
    // of 3 and stays on level 0.
    struct Case {
        const char* name;
        T part;
        std::int32_t level, progress, addProgress, addLevel;
        std::int32_t wantLevel, wantProgress;
    };
    const Case cases[] = {
        {"first step", T::Wheels, 0, 0, 1, 1, 0, 1},
        {"last step of a level of 3", T::Wheels, 2, 2, 1, 1, 3, 0},
        {"into the last level", T::Wheels, 3, 2, 1, 1, 4, 0},
        {"level without steps rolls at once", T::Weapon, 2, 0, 1, 1, 3, 0},
        {"ten-level part goes past the number of parts", T::Engine, 4, 1, 1, 1, 5, 0},
        {"three-level part stops at its last level", T::Body, 2, 2, 1, 1, 2, 0},
        {"progress never goes below zero", T::Wheels, 1, 1, -5, 1, 1, 0},
        {"several levels at once are clamped", T::Wheels, 1, 2, 1, 10, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPart(c.part, c.level, c.progress);
        const auto before = controller->UpgradeLevel().Value();
        // Wheels at level 2 with progress 2 reach 3 of 3 and roll to level 3, progress 0. Adding
        // ten levels from level 1 would give 11 and is held to 4, the last index of five. Body at
        // its last index 2 stays there with progress back at 0.
        controller->ApplyUpgrade(kOwned, c.part, c.addProgress, c.addLevel);
        const VehicleUpgradeModel want{c.part, c.wantLevel, c.wantProgress};
        EXPECT_EQ(controller->GetVehicleUpgrades(kOwned, c.part), want);
        EXPECT_EQ(controller->LastVehicleUpgrade().Value(), (VehicleUpgradeData{kOwned, want}));
        // The total goes up by one per call, whatever was added, also for the negative progress
        // and for the part that stays on its last level.
        EXPECT_EQ(controller->UpgradeLevel().Value(), before + 1);
    }
}

// The cases fix the order of the checks. Body at level 2, the last of three, answers the maximum
// even with an open offer; Body at level 1 without gold answers the offer, not the lack of gold.
// An offer counts when both its vehicle and its level match.
TEST_F(VehiclesTest, UpgradeStatusFollowsMaxThenOfferThenResources) {
    struct Case {
        const char* name;
        std::int32_t vehicle;
        T part;
        std::int32_t level;
        std::int32_t gold;
        std::int32_t offerVehicle;    // -1: no offer
        std::int32_t offerLevelDelta; // offer level minus the upgrade level
        UpgradeStatus want;
    };
    const Case cases[] = {
        {"enough gold", kOwned, T::Wheels, 1, 10, -1, 0, UpgradeStatus::UpgradeAvailable},
        {"not enough gold", kOwned, T::Wheels, 1, 9, -1, 0, UpgradeStatus::UpgradeLocked},
        {"ten-level part at level 4 is not frozen", kOwned, T::Engine, 4, 10, -1, 0,
         UpgradeStatus::UpgradeAvailable},
        {"ten-level part at its last level", kOwned, T::Engine, 9, 10, -1, 0, UpgradeStatus::UpgradeMax},
        {"three-level part at its last level", kOwned, T::Body, 2, 10, -1, 0, UpgradeStatus::UpgradeMax},
        {"open offer for this vehicle, any part", kOwned, T::Body, 1, 0, kOwned, 0,
         UpgradeStatus::UpgradeAds},
        {"open offer does not hide the maximum", kOwned, T::Body, 2, 0, kOwned, 0, UpgradeStatus::UpgradeMax},
        {"offer for another vehicle", kOwned, T::Wheels, 1, 10, kForSale, 0, UpgradeStatus::UpgradeAvailable},
        {"offer of another upgrade level", kOwned, T::Wheels, 1, 10, kOwned, 1,
         UpgradeStatus::UpgradeAvailable},
        {"vehicle not owned", kForSale, T::Engine, 0, 10, -1, 0, UpgradeStatus::UpgradeLocked},
        {"unknown vehicle", kUnknown, T::Engine, 0, 10, -1, 0, UpgradeStatus::UpgradeLocked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads->record->isActive = false;
        if (c.offerVehicle >= 0)
            ads->Open(c.offerVehicle, controller->UpgradeLevel().Value() + c.offerLevelDelta);
        // A step costs 10 gold, so 10 is enough and 9 is not.
        resources->held[ResourceType::Gold] = c.gold;
        if (record->Contains(c.vehicle)) SetPart(c.part, c.level, 0, c.vehicle);
        EXPECT_EQ(controller->GetUpgradeStatus(c.vehicle, c.part), c.want);
    }
}

TEST_F(VehiclesTest, LastLevelTakesNoStepAndHasNoCost) {
    // Index 2 is the last of three levels. The part counts as finished there, although that
    // level's own three steps were not taken.
    SetPart(T::Body, 2, 0);
    EXPECT_FALSE(controller->IsUpgradeAvailable(kOwned, T::Body, false));
    EXPECT_FALSE(controller->GetVehicleUpgradeCost(kOwned, T::Body).has_value());
    // Free waives the price, not the limit.
    EXPECT_FALSE(controller->TryApplyUpgradeStep(kOwned, T::Body, true));
    EXPECT_EQ(controller->GetVehicleUpgrades(kOwned, T::Body), (VehicleUpgradeModel{T::Body, 2, 0}));

    SetPart(T::Body, 1, 2);
    const auto cost = controller->GetVehicleUpgradeCost(kOwned, T::Body);
    ASSERT_TRUE(cost.has_value());
    ASSERT_EQ(cost->size(), 1u);
    EXPECT_EQ((*cost)[0], (ResourceData{false, ResourceType::Gold, 10}));
}

// The charge and the step happen together: 25 gold less 10 leaves 15. A refusal leaves gold, part
// state and total level as they were.
TEST_F(VehiclesTest, UpgradeStepChargesTheStepCostOrNothing) {
    struct Case {
        const char* name;
        std::int32_t vehicle;
        T part;
        std::int32_t level;
        bool free;
        std::int32_t gold;
        bool wantApplied;
        std::int32_t wantGold;
    };
    const Case cases[] = {
        {"paid with enough", kOwned, T::Wheels, 0, false, 25, true, 15},
        {"paid without enough", kOwned, T::Wheels, 0, false, 9, false, 9},
        {"free with nothing held", kOwned, T::Wheels, 0, true, 0, true, 0},
        {"paid step of a level without a cost list", kOwned, T::Weapon, 2, false, 0, true, 0},
        {"at the last level, even free", kOwned, T::Wheels, 4, true, 25, false, 25},
        {"vehicle not owned", kForSale, T::Engine, 0, false, 25, false, 25},
        {"vehicle not owned, free", kForSale, T::Engine, 0, true, 25, false, 25},
        {"unknown vehicle", kUnknown, T::Engine, 0, true, 25, false, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (record->Contains(c.vehicle)) SetPart(c.part, c.level, 0, c.vehicle);
        resources->held[ResourceType::Gold] = c.gold;
        const auto level = controller->UpgradeLevel().Value();
        const auto state = controller->GetVehicleUpgrades(c.vehicle, c.part);
        EXPECT_EQ(controller->TryApplyUpgradeStep(c.vehicle, c.part, c.free), c.wantApplied);
        EXPECT_EQ(resources->held[ResourceType::Gold], c.wantGold);
        EXPECT_EQ(controller->UpgradeLevel().Value(), level + (c.wantApplied ? 1 : 0));
        if (!c.wantApplied) {
            EXPECT_EQ(controller->GetVehicleUpgrades(c.vehicle, c.part), state);
        }
    }
    // The refused free step on the vehicle for sale must not have added it to the record.
    EXPECT_FALSE(record->Contains(kForSale));
}

TEST_F(VehiclesTest, NotificationsInsideAnAppliedStepComeInOrder) {
    // The machine serves as a witness: its global transition moves it to Upgraded when the upgrade
    // event arrives, so its state tells whether the event has been sent yet.
    auto machine = platform::fsm::Fsm::Create(platform::fsm::FsmDefinition::Parse(
        R"({"name": "Garage", "globalTransitions": [{"event": "GAMEPLAY/VEHICLE_UPGRADE", "to": "Upgraded"}],
            "states": [{"name": "Idle"}, {"name": "Upgraded"}]})",
        "test"));
    machine->Start();
    // Progress 2 plus the step fills level 1 of three steps, so both callbacks expect level 2,
    // progress 0.
    SetPart(T::Wheels, 1, 2);
    // This and stateBefore are captured by reference, so assigning them again below changes what
    // the callbacks expect in the second round.
    auto previous = controller->LastVehicleUpgrade().Value();
    std::string stateBefore = "Idle";
    std::vector<std::string> seen;

    auto a = controller->UpgradeLevel().Skip(1).Subscribe([&](std::int32_t) {
        seen.push_back("level");
        // The part's new state is stored; the last-upgrade record is still the previous one.
        EXPECT_EQ(record->GetVehicleUpgrade(kOwned, T::Wheels), (VehicleUpgradeModel{T::Wheels, 2, 0}));
        EXPECT_EQ(controller->LastVehicleUpgrade().Value(), previous);
        EXPECT_EQ(machine->ActiveStateName(), stateBefore);
    });
    auto b = controller->LastVehicleUpgrade().Skip(1).Subscribe([&](const VehicleUpgradeData& data) {
        seen.push_back("last");
        EXPECT_EQ(data, (VehicleUpgradeData{kOwned, {T::Wheels, 2, 0}}));
        EXPECT_EQ(machine->ActiveStateName(), stateBefore);
    });
    ASSERT_TRUE(controller->TryApplyUpgradeStep(kOwned, T::Wheels, true));
    EXPECT_EQ(seen, (std::vector<std::string>{"level", "last"}));
    EXPECT_EQ(machine->ActiveStateName(), "Upgraded");

    // Two equal steps in a row still notify the last-upgrade record twice.
    SetPart(T::Wheels, 1, 2);
    // The last-upgrade record already holds the very value the next step will store, so a
    // notification that skipped equal values would leave seen without its second entry.
    previous = controller->LastVehicleUpgrade().Value();
    // The machine is already in Upgraded and has no way back, so this round tests just the order
    // of the two notifications.
    stateBefore = "Upgraded";
    seen.clear();
    ASSERT_TRUE(controller->TryApplyUpgradeStep(kOwned, T::Wheels, true));
    EXPECT_EQ(seen, (std::vector<std::string>{"level", "last"}));
    // The callbacks hold references to local variables, while the controller lives on in the
    // fixture; the subscriptions must end here.
    a->Dispose();
    b->Dispose();
}

TEST_F(VehiclesTest, UnlockLevelsSumTheStepsOfTheVehiclesBefore) {
    // Steps add up over the parts and levels of the earlier entries: 2 + 3 + 5 + 0 + 4 = 14 for
    // the second vehicle, 14 + 5 + 5 + 10 = 34 for the third, 34 + 7 = 41 for the fourth.
    map->vehicles = {
        MakeVehicle(10, false,
                    MakeTable({{T::Engine, {2, 3}}, {T::Body, {5}}, {T::Weapon, {0}}, {T::Wheels, {4}}})),
        MakeVehicle(20, false, MakeTable({{T::Engine, {5, 5}}, {T::Body, {10}}})),
        MakeVehicle(30, false, MakeTable({{T::Engine, {7}}})),
        MakeVehicle(40, false, nullptr),
    };
    Build();
    EXPECT_EQ(controller->GetVehicleUnlockLevel(10), 0);
    EXPECT_EQ(controller->GetVehicleUnlockLevel(20), 14);
    EXPECT_EQ(controller->GetVehicleUnlockLevel(30), 34);
    EXPECT_EQ(controller->GetVehicleUnlockLevel(40), 41);
    // An unknown id gets the total of the whole list; the vehicle without a table adds nothing to
    // it.
    EXPECT_EQ(controller->GetVehicleUnlockLevel(kUnknown), 41);
    // -1 is what GetNextUnlockedVehicle answers when nothing is left; it comes back as it is
    // instead of as a sum.
    EXPECT_EQ(controller->GetVehicleUnlockLevel(-1), -1);
}

// The price is 100: 150 gold leaves 50 and 99 buys nothing. A vehicle already owned succeeds
// without a charge, and a purchase that goes through also makes the vehicle active.
TEST_F(VehiclesTest, BuyingChargesThePriceOrChangesNothing) {
    struct Case {
        const char* name;
        std::int32_t vehicle;
        std::int32_t gold;
        bool want;
        std::int32_t wantGold;
        std::int32_t wantActive;
        std::int32_t wantUnlocked;
    };
    const Case cases[] = {
        {"enough", kForSale, 150, true, 50, kForSale, kForSale},
        {"not enough", kForSale, 99, false, 99, kOwned, 0},
        {"already owned", kOwned, 150, true, 150, kOwned, 0},
        {"locked flag is not consulted", kLocked, 100, true, 0, kLocked, kLocked},
        {"unknown vehicle", kUnknown, 150, false, 150, kOwned, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record undoes the purchase of the previous case; Build follows because the old
        // controller still holds the old record.
        record = OwnedRecord({kOwned}, kOwned);
        Build();
        resources->held[ResourceType::Gold] = c.gold;
        EXPECT_EQ(controller->UnlockVehicle(c.vehicle), c.want);
        EXPECT_EQ(resources->held[ResourceType::Gold], c.wantGold);
        EXPECT_EQ(record->Contains(c.vehicle), c.want);
        EXPECT_EQ(record->activeVehicle.Value(), c.wantActive);
        EXPECT_EQ(controller->ActiveVehicle().Value(), c.wantActive);
        EXPECT_EQ(controller->VehicleUnlocked().Value(), c.wantUnlocked);
    }
}

TEST_F(VehiclesTest, OwnershipStates) {
    // The active vehicle is never locked; an owned one is Owned whatever its flag.
    EXPECT_FALSE(controller->IsVehicleLocked(kOwned));
    EXPECT_EQ(controller->GetVehicleState(kOwned), VehicleState::Owned);
    EXPECT_EQ(controller->GetVehicleState(kForSale), VehicleState::Available);
    EXPECT_EQ(controller->GetVehicleState(kLocked), VehicleState::Locked);
    EXPECT_EQ(controller->GetNextUnlockedVehicle(), kForSale);

    {
        rr::test::LogCapture log;
        // An unknown vehicle counts as locked, and the error names its id.
        EXPECT_EQ(controller->GetVehicleState(kUnknown), VehicleState::Locked);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "99"));
    }

    // Bought after the controller was built: owned now, not in the snapshot.
    resources->held[ResourceType::Gold] = 100;
    ASSERT_TRUE(controller->UnlockVehicle(kForSale));
    EXPECT_TRUE(controller->IsVehicleUnlocked(kForSale));
    // Availability answers from the state at construction, so the purchase does not show in it,
    // while IsVehicleUnlocked does see the purchase.
    EXPECT_FALSE(controller->IsVehicleAvailable(kForSale));
    EXPECT_TRUE(controller->IsVehicleAvailable(kOwned));
    EXPECT_EQ(controller->GetNextUnlockedVehicle(), -1);
    EXPECT_EQ(controller->GetActiveVehicle()->Id(), kForSale);
}

TEST_F(VehiclesTest, ActivatingFollowsTheRecordAndRefusesVehiclesNotOwned) {
    record = OwnedRecord({kOwned, kForSale}, kOwned);
    Build();
    rr::test::LogCapture log;
    controller->ActivateVehicle(kLocked);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "NULL VEHICLE ITEM WITH ID 3"));
    EXPECT_EQ(controller->ActiveVehicle().Value(), kOwned);

    controller->ActivateNextVehicle(1);
    EXPECT_EQ(controller->ActiveVehicle().Value(), kForSale);
    controller->ActivateNextVehicle(1); // past the end: stays
    EXPECT_EQ(controller->ActiveVehicle().Value(), kForSale);
    controller->ActivateNextVehicle(-1);
    EXPECT_EQ(controller->ActiveVehicle().Value(), kOwned);

    // Disposal ends the mirror only.
    controller->Dispose();
    // The record still accepts the change; the disposed controller keeps the last value it saw.
    record->activeVehicle.SetValue(kForSale);
    EXPECT_EQ(controller->ActiveVehicle().Value(), kOwned);
}

TEST_F(VehiclesTest, RecordAnswersDefaultsForVehiclesAndPartsItDoesNotHold) {
    // The controller fills in the part that was asked for, while the record itself answers a
    // default entry of the Engine part for a vehicle it does not hold.
    EXPECT_EQ(controller->GetVehicleUpgrades(kForSale, T::Wheels), (VehicleUpgradeModel{T::Wheels, 0, 0}));
    EXPECT_EQ(record->GetVehicleUpgrade(kForSale, T::Wheels), (VehicleUpgradeModel{T::Engine, 0, 0}));
    EXPECT_EQ(record->GetVehicleUpgrade(kOwned, T::Body), (VehicleUpgradeModel{T::Body, 0, 0}));

    // A damaged record with two entries of one part reads and writes the first.
    auto owned = std::static_pointer_cast<UserVehicleModel>(record->GetVehicle(kOwned));
    owned->upgrades = {{T::Body, 1, 1}, {T::Body, 2, 2}};
    owned->UpdateUpgrade({T::Body, 1, 2});
    EXPECT_EQ(owned->GetUpgradeStatus(T::Body), (VehicleUpgradeModel{T::Body, 1, 2}));
    EXPECT_EQ(owned->lastUpgradeValue.Value(), kOwned);

    record->AddVehicle(kForSale);
    // Adding a vehicle twice leaves one entry, so the count is 2 with the one from the fixture.
    record->AddVehicle(kForSale);
    EXPECT_EQ(record->Vehicles().size(), 2u);
    EXPECT_EQ(record->VehicleUpdates().Value(), kForSale);
}

} // namespace
} // namespace rr::game

namespace rr::game {
namespace {

// The check is a static function, so no controller is built. The saved active id is looked up in
// the map, and 0 is passed as the vehicle to fall back on: 77 becomes 0 while 77 stays in the
// owned list, and with nothing owned 0 is added as well.
TEST(VehiclesFallBackTest, AnActiveVehicleTheConfigurationDoesNotKnowBecomesTheConfiguredOne) {
    struct Case {
        std::int32_t savedActive;
        std::vector<std::int32_t> owned;
        std::int32_t active; // after the check
        std::vector<std::int32_t> ownedAfter;
        bool logged;
    };
    const Case cases[] = {
        {1, {0, 1}, 1, {0, 1}, false}, // known: left as saved
        {77, {0, 77}, 0, {0, 77}, true},
        {-5, {}, 0, {0}, true}, // the configured vehicle is owned too, so it can be driven
    };
    VehiclesMapConfiguration map;
    map.vehicles = {test::MakeVehicle(0, false, test::MakeTable({})),
                    test::MakeVehicle(1, false, test::MakeTable({}))};
    for (const auto& c : cases) {
        rr::test::LogCapture log;
        auto record = test::OwnedRecord(c.owned, c.savedActive);
        VehiclesController::FallBackToKnownVehicle(*record, map, 0);
        EXPECT_EQ(record->activeVehicle.Value(), c.active) << c.savedActive;
        std::vector<std::int32_t> owned;
        for (const auto& v : record->vehicles)
            owned.push_back(v->id);
        EXPECT_EQ(owned, c.ownedAfter) << c.savedActive;
        EXPECT_EQ(log.Contains(platform::LogLevel::Warning, "not in the vehicles configuration"), c.logged)
            << c.savedActive;
    }
}

} // namespace
} // namespace rr::game
