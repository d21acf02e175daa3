/*
 * Drives the shop card from its inputs to its visible state: a fake selector, the window state
 * machine and button clicks go in, and the tests read back the card model, the buttons'
 * visibility, the vehicles controller and the gold. SetUp wires one controller and one binder to
 * the screen's shop model, and a test that needs buttons puts a view over that same model. The
 * view's look is checked only after frames have been stepped, while model values are read straight
 * after a change.
 */
#include "framework/lifetime/LifeTimeDefinition.h"
#include "platform/core/GameObject.h"
#include "tests/ui/GarageFixture.h"
#include "ui/garage/UpgradesScreenUiModel.h"
#include "ui/garage/VehicleShopBinder.h"
#include "ui/garage/VehicleShopUiController.h"
#include "ui/garage/VehicleShopUiView.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"

#include <gtest/gtest.h>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::Ref;

class VehicleShopTest : public test::GarageFixture {
protected:
    // The base goes first because the controller and the binder take the vehicles it provides. The
    // binder is a temporary that is gone after its statement, so what it binds hangs on lifeTime.
    void SetUp() override {
        GarageFixture::SetUp();
        selector = GameObject::Create("Selector")->AddComponent<fakes::FakeSelector>();
        card = std::make_shared<VehicleShopUiController>(screen->shopModel, vehicles, nullptr);
        VehicleShopBinder(card, screen->shopModel, selector, screen, windows->ActiveState(), vehicles)
            .Bind(lifeTime.LifeTime());
    }
    void TearDown() override {
        // The bindings end before the base takes its own objects down.
        lifeTime.Terminate();
        GarageFixture::TearDown();
    }
    VehicleShopUiModel& Card() { return *screen->shopModel; }
    // A card view with its four buttons, bound to the card.
    Ref<VehicleShopUiView> MakeView() {
        auto root = GameObject::Create("Card");
        auto view = root->AddComponent<VehicleShopUiView>();
        // Takes root by reference, so it must not outlive this call. Each button gets an object of
        // its own, because the tests read activeSelf per button.
        const auto button = [&root](const char* name) {
            auto object = GameObject::Create(name);
            object->transform().SetParent(&root->transform());
            return object->AddComponent<platform::Button>();
        };
        view->buy = button("Buy");
        view->activate = button("Activate");
        view->lockedButton = button("Locked");
        // The buttons are assigned first, so the view already has them when it receives the model.
        view->Initialize(screen->shopModel);
        StepFrames(3);
        return view;
    }

    framework::LifeTimeDefinition lifeTime;
    std::shared_ptr<UpgradesScreenUiModel> screen = std::make_shared<UpgradesScreenUiModel>();
    std::shared_ptr<MainMenuTapToPlayStateController> windows =
        std::make_shared<MainMenuTapToPlayStateController>(nullptr, nullptr, nullptr, nullptr, nullptr);
    Ref<fakes::FakeSelector> selector;
    std::shared_ptr<VehicleShopUiController> card;
};

TEST_F(VehicleShopTest, TheCardShowsEachVehiclesStateAndItsUnlockLevel) {
    struct Case {
        std::int32_t id;
        VehicleShopState status;
        const char* lockTitle;
        bool buy, activate, locked;
    };
    // The active vehicle is authored as locked too: it never shows so.
    map->vehicles[0]->isLocked = true;
    const auto view = MakeView();
    // At most one button shows per state: none for the active vehicle, buy for one on sale, and
    // the dead locked button with its level text for a locked one.
    for (const auto& c : {Case{kOwned, VehicleShopState::Active, "", false, false, false},
                          Case{kForSale, VehicleShopState::Available, "", true, false, false},
                          Case{kLocked, VehicleShopState::Locked, "5 LEVEL", false, false, true}}) {
        SCOPED_TRACE(c.id);
        card->UpdateVehicleShopView(c.id);
        StepFrames(3);
        EXPECT_EQ(Card().status.Value(), c.status);
        EXPECT_EQ(Card().lockTitle.Value(), c.lockTitle);
        EXPECT_EQ(view->buy->gameObject().activeSelf(), c.buy);
        EXPECT_EQ(view->activate->gameObject().activeSelf(), c.activate);
        EXPECT_EQ(view->lockedButton->gameObject().activeSelf(), c.locked);
        // Holds in all three cases, also while the button is hidden.
        EXPECT_FALSE(view->lockedButton->interactable());
    }
    // No frames are stepped here, since title and price are read from the model and not from the
    // view.
    card->UpdateVehicleShopView(kForSale);
    EXPECT_EQ(Card().title.Value(), "Truck");
    EXPECT_EQ(Card().price.Value(), "100") << "the price shown";
}

TEST_F(VehicleShopTest, TheCardFollowsTheSelectorUntilAWindowChangeShowsTheActiveVehicle) {
    selector->vehicle.SetValue(map->vehicles[1]);
    EXPECT_EQ(Card().id.Value(), kForSale);
    // Entering a window puts the active vehicle back on the card although the selector still holds
    // the one for sale. The next selector change takes the card over again.
    windows->ActivateState(MainMenuState::Garage);
    EXPECT_EQ(Card().id.Value(), kOwned);
    selector->vehicle.SetValue(map->vehicles[2]);
    EXPECT_EQ(Card().id.Value(), kLocked);

    // The screen's two commands must each reach the selector exactly once; a double binding would
    // count 2.
    screen->next.Execute();
    screen->previous.Execute();
    EXPECT_EQ(selector->nexts, 1);
    EXPECT_EQ(selector->previous, 1);
}

TEST_F(VehicleShopTest, BuyingAnAffordableVehicleMakesItActiveAndAShortWalletChangesNothing) {
    const auto view = MakeView();
    selector->vehicle.SetValue(map->vehicles[1]);
    StepFrames(3);
    // The first click comes with too little gold, so the vehicle stays locked and on sale.
    view->buy->Click();
    EXPECT_FALSE(vehicles->IsVehicleUnlocked(kForSale));
    EXPECT_EQ(Card().status.Value(), VehicleShopState::Available);

    Gold(100);
    view->buy->Click();
    EXPECT_EQ(vehicles->ActiveVehicle().Value(), kForSale);
    EXPECT_EQ(Card().status.Value(), VehicleShopState::Active);
    // The price is 100, so a wallet of exactly 100 is enough and ends at 0.
    EXPECT_EQ(Gold(), 0);

    // The first vehicle is now owned and not in use: activating it goes back.
    card->UpdateVehicleShopView(kOwned);
    StepFrames(3);
    ASSERT_TRUE(view->activate->gameObject().activeSelf());
    view->activate->Click();
    EXPECT_EQ(vehicles->ActiveVehicle().Value(), kOwned);
}

TEST_F(VehicleShopTest, AnUpgradeShowsTheUpgradedVehicle) {
    // Puts another vehicle on the card first, so that the step on the owned one has to bring the
    // card back to it.
    selector->vehicle.SetValue(map->vehicles[1]);
    Gold(10);
    vehicles->TryApplyUpgradeStep(kOwned, game::VehicleItemType::Engine, false);
    EXPECT_EQ(Card().id.Value(), kOwned);
}

} // namespace
} // namespace rr::ui
