/*
 * Assembles the garage's controllers over in-memory records and a hand-made vehicle map, for UI
 * tests that need real upgrade rules. SetUp fills the configuration, then builds the offer and
 * wallet, and last the vehicles controller that uses both. Tests change the records through the
 * helpers and call BuildPanel when they want the upgrade panel. TearDown takes things apart in the
 * opposite direction.
 */
#pragma once

#include "game/profile/UserResourcesModel.h"
#include "game/resources/GameResourceController.h"
#include "game/upgrades/AdsUpgradeConfiguration.h"
#include "game/upgrades/AdsUpgradeController.h"
#include "game/vehicles/VehiclesController.h"
#include "platform/core/Behaviour.h"
#include "tests/game/vehicles/VehiclesFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/ui/LevelScreensFixture.h"
#include "ui/garage/UpgradePanelUiController.h"
#include "ui/selectors/IVehicleSelectorView.h"

#include <memory>
#include <vector>

namespace rr::ui::fakes {

// A selector the test moves by hand.
class FakeSelector final : public platform::Behaviour, public IVehicleSelectorView {
    RR_COMPONENT(FakeSelector)

public:
    platform::rx::ReactiveProperty<VehiclePtr>& ActiveVehicle() override { return vehicle; }
    // Only counts the call; the selected vehicle stays put until the test assigns `vehicle`.
    void Next() override { ++nexts; }
    void Previous() override { ++previous; }
    void MoveTo(int) override {}

    platform::rx::ReactiveProperty<VehiclePtr> vehicle;
    int nexts = 0;
    int previous = 0;
};

} // namespace rr::ui::fakes

namespace rr::ui::test {

using game::VehicleItemType;

// The garage's real services over a small map: vehicle 1 owned and active, 2 for sale (100 gold),
// 3 locked until upgrade level 4. Vehicle 1's parts have three levels of three steps (10 gold a
// step) except the weapon, which is at its last level from the start.
class GarageFixture : public rr::test::EngineFixture {
protected:
    static constexpr std::int32_t kOwned = 1;
    static constexpr std::int32_t kForSale = 2;
    static constexpr std::int32_t kLocked = 3;

    void SetUp() override {
        EngineFixture::SetUp();
        using game::test::MakeTable;
        using game::test::MakeVehicle;
        // Filled before the vehicles controller is constructed, since that controller receives the
        // map. The order matters below: index 1 is kForSale and index 2 is kLocked.
        map->vehicles = {
            MakeVehicle(kOwned, false,
                        MakeTable({{VehicleItemType::Engine, {3, 3, 3}},
                                   {VehicleItemType::Body, {3, 3, 3}},
                                   {VehicleItemType::Weapon, {3}},
                                   {VehicleItemType::Wheels, {3, 3, 3}}})),
            MakeVehicle(kForSale, false, MakeTable({{VehicleItemType::Engine, {2, 2}}, {VehicleItemType::Body, {2, 2}}})),
            MakeVehicle(kLocked, true, MakeTable({{VehicleItemType::Engine, {1, 1}}})),
        };
        map->vehicles[2]->unlockAtLevel = 4;
        map->vehicles[1]->parameters->title = "Truck";
        map->vehicles[1]->parameters->carPrice = 100;
        // Level zero leaves no starting threshold to reach before an offer can be made.
        offerConfig->startLevel = 0;
        offer = std::make_shared<game::AdsUpgradeController>(offerRecord, offerConfig);
        // The wallet works on `resources`, so gold placed in that model by a test is what the
        // controllers can spend.
        wallet = std::make_shared<game::GameResourceController>(resources);
        vehicles = std::make_shared<game::VehiclesController>(record, map, offer, wallet);
    }
    void TearDown() override {
        // The panel holds the services, so it goes before they are disposed; the vehicles
        // controller in turn goes before the wallet and offer it was given. A subclass with its
        // own bindings should end them before calling this.
        panel.reset();
        vehicles->Dispose();
        wallet->Dispose();
        offer->Dispose();
        EngineFixture::TearDown();
    }

    // Left out of SetUp so that a test can first set gold, part levels or an offer and have the
    // panel start from that state.
    void BuildPanel() {
        panel = std::make_shared<UpgradePanelUiController>(panelModel, ads, offer, wallet, vehicles, nullptr);
    }
    void Gold(std::int32_t amount) { resources->ApplyResource(game::ResourceData{true, game::ResourceType::Gold, amount}); }
    // Reads through the wallet, the way the screens do, while the overload with an amount writes
    // to the underlying model.
    std::int32_t Gold() { return wallet->GetResource(game::ResourceType::Gold).Count; }
    // Writes the record directly, with no payment and no check against the table; `level` and
    // `progress` must therefore fit the part's table. For the engine that means three levels of
    // three steps.
    void SetPart(VehicleItemType type, std::int32_t level, std::int32_t progress, std::int32_t id = kOwned) {
        record->GetVehicle(id)->UpdateUpgrade({type, level, progress});
    }
    // The offer of a free step for vehicle 1, due at the current upgrade level.
    void OpenOffer() {
        // The record's level is matched to the current upgrade level before the update, which
        // makes the offer due now and not at a later level.
        offerRecord->level = vehicles->UpgradeLevel().Value();
        offer->UpdateAdsUpgrade(vehicles->UpgradeLevel().Value(), kOwned);
    }
    UpgradeItemUiModel& Line(std::size_t i) { return panelModel->At(i); }

    // The record starts with vehicle 1 as both the owned and the active one.
    std::shared_ptr<game::UserVehiclesModel> record = game::test::OwnedRecord({kOwned}, kOwned);
    std::shared_ptr<game::VehiclesMapConfiguration> map = std::make_shared<game::VehiclesMapConfiguration>();
    std::shared_ptr<game::AdsUpgradeModel> offerRecord = std::make_shared<game::AdsUpgradeModel>();
    std::shared_ptr<game::AdsUpgradeConfiguration> offerConfig = std::make_shared<game::AdsUpgradeConfiguration>();
    std::shared_ptr<game::AdsUpgradeController> offer;
    std::shared_ptr<game::UserResourcesModel> resources = std::make_shared<game::UserResourcesModel>();
    std::shared_ptr<game::GameResourceController> wallet;
    std::shared_ptr<game::VehiclesController> vehicles;
    std::shared_ptr<fakes::ScriptedAds> ads = std::make_shared<fakes::ScriptedAds>();
    std::shared_ptr<UpgradesUiModel> panelModel = std::make_shared<UpgradesUiModel>();
    std::shared_ptr<UpgradePanelUiController> panel;
};

} // namespace rr::ui::test
