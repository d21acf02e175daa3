/*
 * Plays the garage as a player would: the fixture boots to the menu, builds the controllers and
 * binders around one shared screen model and opens the garage window, and the test then taps buy
 * buttons at their screen positions. A purchase is followed through the vehicles controller, the
 * gold balance, the panel's model and finally the saved records. The wiring order in SetUp() and
 * the release order in TearDown() both matter, since the bindings live on a lifetime owned by the
 * fixture.
 */
#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/profile/VehicleUpgradeModel.h"
#include "game/resources/IGameResourceController.h"
#include "game/vehicles/IVehiclesController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "tests/content/GameBootFixture.h"
#include "ui/garage/UpgradePanelBinder.h"
#include "ui/garage/UpgradePanelUiController.h"
#include "ui/garage/UpgradesScreenUiModel.h"
#include "ui/garage/VehicleShopBinder.h"
#include "ui/garage/VehicleShopUiController.h"
#include "ui/garage/VehicleUpgradeScreenUiView.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rr::content {
namespace {

using game::ResourceType;
using game::VehicleItemType;
using platform::GameObject;
using platform::Ref;

// A returning player's menu with the garage wired to the game's services as the menu root wires it.
class GaragePlayTest : public GameBootFixture {
protected:
    // Boots twice because a first boot leads into a level; only a restart that finds the earlier
    // run's save opens the menu, where the windows are. A fatal assertion in here makes gtest skip
    // the test body, while TearDown() still runs.
    void SetUp() override {
        GameBootFixture::SetUp();
        Boot();
        Restart();
        Boot();
        // The services are taken after the second Boot(), so they belong to the running game and
        // not to the one that Restart() ended.
        auto manager = game::IGameManager::Instance();
        vehicles = manager->VehiclesController();
        resources = manager->ResourceController();
        // Hidden windows are not found by name from the scene's roots.
        const auto windowsRoot = GameObject::Find("Canvas/Windows");
        ASSERT_TRUE(windowsRoot);
        // Gives an empty Ref when no child has that name.
        const auto window = [windowsRoot](const char* name) {
            const auto found = windowsRoot->transform().Find(name);
            return found ? Ref<GameObject>(&found->gameObject()) : Ref<GameObject>();
        };
        windows = std::make_shared<ui::MainMenuTapToPlayStateController>(window("MainWindow"), window("GarageWindow"),
                                                                         window("ShopWindow"), window("SettingsWindow"),
                                                                         nullptr);
        // The panel controller, the card controller and the view all work on parts of the same
        // `screen`, so what the controllers write there is what the view shows and what the test
        // reads.
        panel = std::make_shared<ui::UpgradePanelUiController>(screen->upgradePanel, manager->AdsController(),
                                                               manager->AdsUpgradeController(), resources, vehicles,
                                                               manager->ProgressController());
        const auto garage = window("GarageWindow")->transform().Find("GarageScreen");
        ASSERT_TRUE(garage);
        view = garage->GetComponent<ui::VehicleUpgradeScreenUiView>();
        ASSERT_TRUE(view);
        view->Initialize(screen);
        card = std::make_shared<ui::VehicleShopUiController>(screen->shopModel, vehicles, manager->ProgressController());
        // The binder is a temporary that is gone after this statement. What it binds is tied to
        // the lifetime passed to Bind() and lasts until TearDown() terminates it.
        ui::VehicleShopBinder(card, screen->shopModel, nullptr, screen, windows->ActiveState(), vehicles)
            .Bind(lifeTime.LifeTime());
        ui::UpgradePanelBinder(panel, windows, manager->AdsUpgradeController(), resources, vehicles, nullptr)
            .Bind(lifeTime.LifeTime());
        // The garage is opened last, when both binders are already attached, so they meet the
        // switch to this window as they would in play. The half second lets the screen settle
        // before a test looks for buttons.
        windows->ActivateState(ui::MainMenuState::Garage);
        StepSeconds(0.5);
    }
    // The bindings end first, then the panel is released, and only then does the base fixture take
    // the game down. Members would otherwise be destroyed after TearDown(), so the panel would
    // outlive the game it refers to.
    void TearDown() override {
        lifeTime.Terminate();
        panel.reset();
        GameBootFixture::TearDown();
    }
    // The screen point at the centre of an object's rectangle.
    static platform::Vector2 Centre(const Ref<GameObject>& object) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and
        // (300, 100) give (200, 70).
        platform::Vector3 corners[4];
        object->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // The buy button of the part line that shows `type`.
    Ref<GameObject> BuyButtonOf(VehicleItemType type) const {
        // Lines are matched to the model by index: entry i of the panel model is shown by line i
        // of the view. An entry without a line, or a type that is not listed, gives a null Ref,
        // which the caller has to check.
        const auto& lines = view->upgradePanelView->upgradeLines;
        for (std::size_t i = 0; i < screen->upgradePanel->Count(); ++i)
            if (screen->upgradePanel->At(i).type.Value() == type && i < lines.size())
                return Ref<GameObject>(&lines[i]->upgradeButton->buttonUpgradeOn->gameObject());
        return nullptr;
    }

    // Owns the duration of both bindings; terminating it is the first step of TearDown().
    framework::LifeTimeDefinition lifeTime;
    std::shared_ptr<game::IVehiclesController> vehicles;
    std::shared_ptr<game::IGameResourceController> resources;
    std::shared_ptr<ui::MainMenuTapToPlayStateController> windows;
    // Created together with the fixture, before SetUp() runs, because the controllers and the view
    // are built from its parts.
    std::shared_ptr<ui::UpgradesScreenUiModel> screen = std::make_shared<ui::UpgradesScreenUiModel>();
    std::shared_ptr<ui::UpgradePanelUiController> panel;
    std::shared_ptr<ui::VehicleShopUiController> card;
    Ref<ui::VehicleUpgradeScreenUiView> view;
};

TEST_F(GaragePlayTest, APlayerWithEnoughGoldBuysTheStepsOfALevelByTapping) {
    const std::int32_t active = vehicles->ActiveVehicle().Value();
    ASSERT_EQ(screen->shopModel->status.Value(), ui::VehicleShopState::Active);
    ASSERT_EQ(screen->upgradePanel->Count(), 4u) << "one line per part";
    // A default-constructed model stands for a part with nothing bought yet.
    ASSERT_EQ(vehicles->GetVehicleUpgrades(active, VehicleItemType::Engine), (game::VehicleUpgradeModel{}));
    resources->TryApplyResource({true, ResourceType::Gold, 5000});
    StepSeconds(0.5);
    // Read after the credit, so the later difference consists of spending alone.
    const std::int32_t before = resources->GetResource(ResourceType::Gold).Count;

    std::int32_t spent = 0;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // The price is asked for before every tap, since a purchase moves the part on to its next
        // step, which may cost something else. Only gold is summed: steps of 100, 150 and 200
        // would make `spent` 450, and a balance of 5200 would have to end at 4750.
        const auto cost = vehicles->GetVehicleUpgradeCost(active, VehicleItemType::Engine);
        ASSERT_TRUE(cost);
        for (const auto& resource : *cost)
            if (resource.Type == ResourceType::Gold) spent += resource.Count;
        // Looked up anew for each step, so the tap goes to the button that currently belongs to
        // the engine's line.
        const auto button = BuyButtonOf(VehicleItemType::Engine);
        ASSERT_TRUE(button && button->activeInHierarchy()) << "the part can be bought";
        ASSERT_TRUE(platform::UiEvents::TapAt(Centre(button)));
        StepSeconds(0.5);
    }
    EXPECT_EQ(vehicles->GetVehicleUpgrades(active, VehicleItemType::Engine),
              (game::VehicleUpgradeModel{VehicleItemType::Engine, 1, 0}))
        << "the level rises at the end of its bar";
    EXPECT_EQ(resources->GetResource(ResourceType::Gold).Count, before - spent);
    // The label counts from 1 while the stored level counts from 0, so Level 1 reads "2 LVL".
    EXPECT_EQ(screen->upgradePanel->At(0).description.Value(), "2 LVL");
    EXPECT_EQ(screen->upgradePanel->At(0).progress.Value(), -1);

    app::SaveGame();
    const auto saved = Saved();
    // Each record is stored as a string that itself contains JSON, hence the second parse.
    const auto vehiclesRecord = nlohmann::ordered_json::parse(saved["VEHICLE_DATA"].get<std::string>());
    const auto resourcesRecord = nlohmann::ordered_json::parse(saved["USER_RESOURCE"].get<std::string>());
    // The text search needs the keys side by side in their saved order. ordered_json keeps that
    // order, whereas the library's default type would sort them. "Porgress" is the key as it is
    // saved, so the spelling here must match it.
    EXPECT_NE(vehiclesRecord.dump().find(R"("Type":0,"Level":1,"Porgress":0)"), std::string::npos) << vehiclesRecord.dump();
    // Searching for the balance as text keeps the check independent of how the record is laid out.
    EXPECT_NE(resourcesRecord.dump().find(std::to_string(before - spent)), std::string::npos) << resourcesRecord.dump();
}

} // namespace
} // namespace rr::content
