/*
 * Checks which action the garage's upgrade button offers and what a press on it does. Build wires
 * the panel, the button controller and its binder over the fixture's wallet and vehicles; a press
 * is model->upgrade.Execute(), and the message it sends lands in `messages`. The tests pin an
 * order of choice: the ad offer, then an affordable part, then a part short of gold, then a
 * vehicle. Gold and part levels are set before Build, or changed later and followed by
 * button->Update(), which recomputes the choice without waiting for the delayed refresh.
 */
#include "framework/lifetime/LifeTimeDefinition.h"
#include "platform/rx/MessageBroker.h"
#include "tests/ui/GarageFixture.h"
#include "ui/garage/UpgradeButtonBinder.h"
#include "ui/garage/UpgradeButtonUiController.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::ui {
namespace {

using game::UpgradeSource;
using T = game::VehicleItemType;

class UpgradeButtonTest : public test::GarageFixture {
protected:
    void TearDown() override {
        // The subscriptions go first, since the message callback captures this fixture and the
        // binder was given the button. The base class then takes down the wallet, vehicles and
        // panel they worked on.
        lifeTime.Terminate();
        button.reset();
        GarageFixture::TearDown();
    }
    void Build() {
        BuildPanel();
        // BuildPanel has to run before this line, because the controller is handed the panel it
        // makes.
        button = std::make_shared<UpgradeButtonUiController>(model, panelModel, panel, wallet, vehicles,
                                                             [this] { ++shopOpened; });
        UpgradeButtonBinder(model, wallet, button, vehicles, ads).Bind(lifeTime.LifeTime());
        lifeTime.LifeTime()->AddDispose(platform::rx::MessageBroker::Default()
                                            .Receive<game::UpgradeButtonActionMessage>()
                                            .Subscribe([this](const game::UpgradeButtonActionMessage& m) {
                                                messages.push_back(m.UpgradeSource);
                                            }));
        // Refreshes are delayed, so time must pass before the model holds its first choice; the
        // tests read it straight after Build.
        StepSeconds(0.3);
    }
    // Held, needed (0 when affordable) of the first cost line.
    std::pair<std::int32_t, std::int32_t> FirstCost() const {
        // Needs at least one cost line. With 1000 gold and a step priced 10 the pair is {10, 0},
        // so the first number is then the price; with 50 gold against a price of 500 it is {50,
        // 500}.
        const auto& line = (*model->resources)[0];
        return {line->Amount().Value(), line->Limit().Value()};
    }

    framework::LifeTimeDefinition lifeTime;
    std::shared_ptr<UpgradeSourceUiModel> model = std::make_shared<UpgradeSourceUiModel>();
    std::shared_ptr<UpgradeButtonUiController> button;
    std::vector<UpgradeSource> messages;
    int shopOpened = 0;
};

// 1000 gold would pay for a part, yet the source is Ads, so the offer is looked at before the
// wallet.
TEST_F(UpgradeButtonTest, TheOfferComesFirstForTheFirstPartLineWhateverIsAffordable) {
    Gold(1000);
    OpenOffer();
    Build();
    EXPECT_EQ(model->source.Value(), UpgradeSource::Ads);
    EXPECT_EQ(model->upgradeProgress.Value(), panelModel->UpgradeModels()[0]);
}

// A later line replaces the current best when it has both a lower level and a higher step. In the
// first case body {0, 1} beats engine {1, 0}; wheels {0, 2} then tie with body on level, so their
// higher step does not help. In the second case body has the lower level but step 0 against 2, and
// engine stays.
TEST_F(UpgradeButtonTest, APartOfLowerLevelFurtherAlongItsBarIsOfferedFirst) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> levelAndStep; // engine, body, wheels
        std::size_t wantLine;
    };
    const Case cases[] = {
        {"lower level, higher step wins", {{1, 0}, {0, 1}, {0, 2}}, 1},
        {"lower level alone is not enough", {{1, 2}, {0, 0}, {1, 2}}, 0},
        {"equal values keep the earlier line", {{0, 1}, {0, 1}, {0, 1}}, 0},
    };
    Gold(1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPart(T::Engine, c.levelAndStep[0].first, c.levelAndStep[0].second);
        SetPart(T::Body, c.levelAndStep[1].first, c.levelAndStep[1].second);
        SetPart(T::Wheels, c.levelAndStep[2].first, c.levelAndStep[2].second);
        Build();
        EXPECT_EQ(model->source.Value(), UpgradeSource::UpgradePart);
        EXPECT_EQ(model->upgradeProgress.Value(), panelModel->UpgradeModels()[c.wantLine]);
        EXPECT_EQ(FirstCost(), (std::pair<std::int32_t, std::int32_t>{10, 0}));
        // Release, not Terminate, because the next round binds to the same lifeTime again. Without
        // it the previous button's bindings would stay alive beside the new ones on the shared
        // model.
        lifeTime.Release();
        button.reset();
    }
}

TEST_F(UpgradeButtonTest, ATooDearFirstVehicleIsNotPassedOverForALaterOne) {
    // Set before Build so that the first refresh already sees the price of 500.
    map->vehicles[1]->parameters->Price = {{false, game::ResourceType::Gold, 500}};
    // Every part of the active vehicle at its top: no part source applies.
    for (const T part : {T::Engine, T::Body, T::Wheels}) SetPart(part, 2, 0);
    Gold(50);
    Build();
    EXPECT_EQ(model->source.Value(), UpgradeSource::NotEnoughPurchaseResources);
    EXPECT_EQ(FirstCost(), (std::pair<std::int32_t, std::int32_t>{50, 500})) << "held of needed";
    // The button is about a vehicle here, so no part line is linked to it.
    EXPECT_FALSE(model->upgradeProgress.Value());

    // A part short of gold comes before the vehicle.
    SetPart(T::Engine, 0, 0);
    button->Update();
    EXPECT_EQ(model->source.Value(), UpgradeSource::UpgradePart);
    // Takes the remaining 50 gold. The engine step that was affordable at 10 now shows 0 held of
    // 10 needed.
    wallet->TryApplyResource({false, game::ResourceType::Gold, 50});
    button->Update();
    EXPECT_EQ(model->source.Value(), UpgradeSource::NotEnoughResources);
    EXPECT_EQ(FirstCost(), (std::pair<std::int32_t, std::int32_t>{0, 10}));

    // A press that cannot be paid for opens the shop once and still sends its message, with the
    // source that was showing.
    model->upgrade.Execute();
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(messages, std::vector<UpgradeSource>{UpgradeSource::NotEnoughResources});
}

TEST_F(UpgradeButtonTest, AnAffordableVehicleIsBoughtByThePress) {
    for (const T part : {T::Engine, T::Body, T::Wheels}) SetPart(part, 2, 0);
    Gold(100);
    Build();
    EXPECT_EQ(model->source.Value(), UpgradeSource::Purchase);
    model->upgrade.Execute();
    EXPECT_TRUE(vehicles->IsVehicleUnlocked(kForSale));
    // The whole 100 goes, which makes 100 the fixture's price for this vehicle.
    EXPECT_EQ(Gold(), 0);
}

// The second press comes 0.1 seconds after the first and buys nothing: gold goes from 100 to 90,
// one step of 10. Messages are not held back in the same way, so both presses are reported.
TEST_F(UpgradeButtonTest, TwoPressesInsideTheWindowMakeOneStepAndTwoMessages) {
    Gold(100);
    Build();
    ASSERT_EQ(model->source.Value(), UpgradeSource::UpgradePart);
    const std::int32_t before = vehicles->UpgradeLevel().Value();
    model->upgrade.Execute();
    StepSeconds(0.1);
    model->upgrade.Execute();
    EXPECT_EQ(vehicles->UpgradeLevel().Value(), before + 1);
    EXPECT_EQ(Gold(), 90);
    EXPECT_EQ(messages, (std::vector<UpgradeSource>{UpgradeSource::UpgradePart, UpgradeSource::UpgradePart}));
}

TEST_F(UpgradeButtonTest, ABurstOfChangesRefreshesOnceAfterItsLast) {
    Build();
    int refreshes = 0;
    // Skip(1) drops the value delivered on subscribing, so the counter starts from changes made
    // after Build.
    auto counted = model->source.Skip(1).Subscribe([&refreshes] { ++refreshes; });
    for (int i = 0; i < 3; ++i) {
        Gold(5);
        StepSeconds(0.1);
    }
    // The grants fall at 0, 0.1 and 0.2 seconds, and at 0.3 nothing has refreshed yet, because a
    // new change restarts the wait. The next step reaches 0.25 seconds after the last grant, and
    // the single refresh has run by then.
    EXPECT_EQ(refreshes, 0);
    StepSeconds(0.15);
    EXPECT_EQ(refreshes, 1);
    // The callback writes to a local variable, while the model belongs to the fixture and outlives
    // the test body, so the subscription must end here.
    counted->Dispose();
}

TEST_F(UpgradeButtonTest, ThePartIsPricedAndBoughtOnTheActiveVehicleWhateverThePanelShows) {
    record->vehicles.push_back(std::make_shared<game::UserVehicleModel>());
    record->vehicles.back()->id = kForSale;
    // The panel shows the second vehicle, whose engine is at its top.
    SetPart(T::Engine, 1, 0, kForSale);
    // Exactly one step's price, so the final balance of 0 shows that a single step was charged.
    Gold(10);
    Build();
    panel->UpdateVehicleUpgrades(kForSale);
    // Recomputes while the panel shows kForSale. A choice based on that vehicle would find a
    // finished engine; the active one, kOwned, still has a step to buy.
    button->Update();
    ASSERT_EQ(model->source.Value(), UpgradeSource::UpgradePart);
    model->upgrade.Execute();
    EXPECT_EQ(vehicles->GetVehicleUpgrades(kOwned, T::Engine).Porgress, 1);
    EXPECT_EQ(vehicles->GetVehicleUpgrades(kForSale, T::Engine), (game::VehicleUpgradeModel{T::Engine, 1, 0}));
    EXPECT_EQ(Gold(), 0);
}

} // namespace
} // namespace rr::ui
