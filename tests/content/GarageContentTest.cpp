/*
 * Boots the game's content and checks it along two paths. The first test walks vehicle, part and
 * level down to the individual view pieces, then feeds the same vehicles to a selector built from
 * its resource. The second buys upgrades through the vehicles controller and compares the names of
 * the views under the vehicle before the purchase, right after it and in the level that follows.
 * Both need Boot() first, because the game manager and the vehicle are read straight after it, and
 * both end by requiring an error-free log.
 */
#include "game/IGameManager.h"
#include "game/resources/IGameResourceController.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehicleItemTypeValue.h"
#include "gameplay/parts/CarElementAssembleController.h"
#include "gameplay/parts/CarModiferPickup.h"
#include "gameplay/parts/PartMover.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "platform/fsm/GlobalVariables.h"
#include "tests/content/GameBootFixture.h"
#include "ui/selectors/LineSelectorView.h"
#include "ui/selectors/VehicleSelectorView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using game::VehicleItemType;
using platform::GameObject;
using platform::LogLevel;
using platform::Ref;

using GarageContentTest = GameBootFixture;

// The names of the views shown under a part's attachment points.
std::vector<std::string> Shown(const gameplay::VehicleLinks& links, VehicleItemType type) {
    // Names follow the order of the parents and then of their children, and equal names are kept,
    // so a part with four attachment points gives four entries. Inactive children are left out.
    std::vector<std::string> names;
    for (const auto& parent : links.GetUpgradeParents(type))
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (parent->ChildAt(i).gameObject().activeSelf()) names.push_back(parent->ChildAt(i).gameObject().name());
    return names;
}

// Throws instead of asserting, since gtest's fatal assertions cannot be used in a function that
// returns a value; the test then fails with this message. The reference belongs to the car that is
// current at the call, so fetch it again after a level change.
const gameplay::VehicleLinks& LinksOfTheVehicle() {
    auto* car = gameplay::PlayerCar::instance().Value().get();
    if (!car || !car->vehicleLinksInstance.Value()) throw std::runtime_error("no vehicle in the level");
    return *car->vehicleLinksInstance.Value();
}

TEST_F(GarageContentTest, EveryPartLevelOfEveryVehicleHasViewsThatAssembleAndEveryVehicleACard) {
    Boot();
    auto map = game::IGameManager::Instance()->VehiclesMap();
    // Kept in the map's order, which the selector checks below rely on: the front entry starts
    // active and index 1 comes next. The map therefore has to hold at least two vehicles.
    std::vector<std::shared_ptr<game::IVehicleItemData>> vehicles;
    for (const auto& vehicle : map->Vehicles()) {
        SCOPED_TRACE(vehicle->VehicleName());
        vehicles.push_back(vehicle);
        const auto table = vehicle->UpgradesData();
        for (const auto part : game::VehicleItemTypeValue::Values()) {
            const auto* item = table->GetUpgrade(part);
            ASSERT_TRUE(item);
            for (const auto& level : item->Levels()) {
                // The default view goes through the same checks as the others: a level with three
                // views gives a list of four.
                std::vector<Ref<GameObject>> views{level.DefaultView().Value()};
                for (auto& view : level.Views())
                    views.push_back(view.Value());
                for (const auto& view : views) {
                    // The assertions in this loop are fatal because the lines after them
                    // dereference what was checked; back() likewise needs the non-empty list.
                    ASSERT_TRUE(view) << game::ToString(part);
                    auto controller = view->GetComponent<gameplay::CarElementAssembleController>();
                    ASSERT_TRUE(controller) << view->name();
                    ASSERT_FALSE(controller->readyParts.empty());
                    for (const auto& piece : controller->readyParts)
                        ASSERT_TRUE(piece) << view->name();
                    EXPECT_EQ(controller->readyParts.back()->contantParticles.size(), 1u);
                }
            }
        }
        ASSERT_TRUE(vehicle->VehicleSelectorView());
        EXPECT_TRUE(vehicle->VehicleSelectorView()->GetComponent<ui::VehicleSelectorItemView>());
    }

    // A selector instance has no vehicles until Initialize() hands them over, so items and the
    // active vehicle are read only after that call.
    auto selector = platform::Instantiate(platform::Resources::Load<GameObject>("UI/GarageVehicleSelector"))
                        ->GetComponent<ui::VehicleSelectorView>();
    ASSERT_TRUE(selector);
    ASSERT_TRUE(selector->levelSelector);
    selector->Initialize(vehicles);
    EXPECT_EQ(selector->items.size(), vehicles.size());
    EXPECT_EQ(selector->ActiveVehicle().Value(), vehicles.front());
    selector->Next();
    EXPECT_EQ(selector->ActiveVehicle().Value(), vehicles[1]);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(GarageContentTest, AnUpgradedPartSwapsItsViewUnderTheVehicleNowAndInTheLevelThatFollows) {
    Boot();
    const auto& first = LinksOfTheVehicle();
    // The number in a view's name matches the stored upgrade level, counted from 0: a new player's
    // engine is _0, and Level 1 below goes with _1.
    EXPECT_EQ(Shown(first, VehicleItemType::Engine), std::vector<std::string>{"PickupEngine_0(Clone)"});
    EXPECT_EQ(Shown(first, VehicleItemType::Wheels), std::vector<std::string>(4, "PickupWheel_0(Clone)"));
    EXPECT_EQ(Shown(first, VehicleItemType::Weapon), std::vector<std::string>{"Turret_0(Clone)"});
    EXPECT_FLOAT_EQ(first.suspension->localPosition().y, 0.5f);

    auto manager = game::IGameManager::Instance();
    // The gold is credited before the steps because each of them must succeed.
    ASSERT_TRUE(manager->ResourceController()->TryApplyResource({true, game::ResourceType::Gold, 10000}));
    auto vehicles = manager->VehiclesController();
    // Three steps fill the first level's bar, so the engine goes from level 0 to level 1.
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(vehicles->TryApplyUpgradeStep(0, VehicleItemType::Engine, false));
    ASSERT_EQ(vehicles->GetVehicleUpgrades(0, VehicleItemType::Engine).Level, 1);
    // Inside the level the new view is simply there, at rest.
    EXPECT_EQ(Shown(first, VehicleItemType::Engine), std::vector<std::string>{"PickupEngine_1(Clone)"});
    auto& engine = first.parentEngine->ChildAt(0);
    // No frame is stepped after the last upgrade, so the pieces must already be at startPosition
    // and cannot get there by moving.
    for (const auto& piece : engine.gameObject().GetComponent<gameplay::CarElementAssembleController>()->readyParts)
        EXPECT_EQ(piece->transform().localPosition(), piece->startPosition);

    // Writing this variable is what makes the game change levels; the second of stepping gives the
    // scenes time to swap.
    platform::fsm::GlobalVariables::SetString("NEXT LEVEL NAME", "Level_002");
    StepSeconds(1.0);
    ASSERT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "Level_002"}));
    const auto& next = LinksOfTheVehicle();
    // From here on `first` is only compared by address, never read, as its level has been
    // replaced. A different address shows that the engine view below was built for a new vehicle
    // from the stored upgrade.
    EXPECT_NE(&next, &first);
    EXPECT_EQ(Shown(next, VehicleItemType::Engine), std::vector<std::string>{"PickupEngine_1(Clone)"});
    // The body was not upgraded and must still show its level 0 view.
    EXPECT_EQ(Shown(next, VehicleItemType::Body), std::vector<std::string>{"PickupBody_0(Clone)"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
} // namespace rr::content
