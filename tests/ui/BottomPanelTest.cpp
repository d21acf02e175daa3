/*
 * Drives the menu's bottom panel through its real controller, binder and view on top of the garage
 * services. Build wires the objects, binds them to `lifeTime` and lets a few frames run; the tests
 * then change upgrade lines or click buttons, step frames, and compare the models with what the
 * view shows. Assertions follow a step because the view is checked after the engine has had frames
 * to update.
 */
#include "framework/lifetime/LifeTimeDefinition.h"
#include "platform/core/GameObject.h"
#include "tests/ui/GarageFixture.h"
#include "ui/bottompanel/BottomPanelBinder.h"
#include "ui/bottompanel/MenuBottomPanelController.h"
#include "ui/bottompanel/MenuBottomPanelUiView.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"

#include <gtest/gtest.h>

namespace rr::ui {
namespace {

using game::UpgradeStatus;
using platform::GameObject;
using platform::Ref;

class BottomPanelTest : public test::GarageFixture {
protected:
    void TearDown() override {
        // Ends the bindings first, while the services they were bound to still exist; the base
        // class then disposes those services.
        lifeTime.Terminate();
        GarageFixture::TearDown();
    }
    Ref<MenuDownButton> MakeButton(const Ref<GameObject>& root, const char* name) {
        auto object = GameObject::Create(name);
        object->transform().SetParent(&root->transform());
        auto pair = object->AddComponent<MenuDownButton>();
        // Both looks are separate child objects, so the view can show one and hide the other by
        // toggling activity, which is what On reads.
        for (auto* look : {&pair->onButton, &pair->offButton}) {
            auto child = GameObject::Create(look == &pair->onButton ? "On" : "Off");
            child->transform().SetParent(&object->transform());
            *look = child->AddComponent<platform::Button>();
        }
        return pair;
    }
    void Build() {
        // The upgrade panel is built over panelModel before the bottom panel's controller receives
        // the same model, so the badge has real lines to count.
        BuildPanel();
        controller = std::make_shared<MenuBottomPanelController>(model, panelModel);
        auto root = GameObject::Create("BottomPanel");
        view = root->AddComponent<MenuBottomPanelUiView>();
        view->buttonGame = MakeButton(root, "Game");
        view->buttonVehicle = MakeButton(root, "Vehicle");
        view->buttonShop = MakeButton(root, "Shop");
        auto badge = GameObject::Create("Badge");
        badge->transform().SetParent(&root->transform());
        view->notificationUiView = badge->AddComponent<NotifyUIView>();
        view->notificationUiView->upgradeNotifyImage = badge->AddComponent<platform::Image>();
        view->notificationUiView->upgradeNotifyCount = badge->AddComponent<platform::Text>();
        // The buttons and badge parts are assigned before Initialize, which gets the view ready to
        // follow the model.
        view->Initialize(model);
        BottomPanelBinder(controller, offer, vehicles, wallet, windows).Bind(lifeTime.LifeTime());
        StepFrames(3);
    }
    bool On(const Ref<MenuDownButton>& pair) const { return pair->onButton->gameObject().activeSelf(); }

    framework::LifeTimeDefinition lifeTime;
    // The window controller needs none of its five collaborators for these tests, which look at
    // its active state alone.
    std::shared_ptr<MainMenuTapToPlayStateController> windows =
        std::make_shared<MainMenuTapToPlayStateController>(nullptr, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<MenuBottomPanelUiModel> model = std::make_shared<MenuBottomPanelUiModel>();
    std::shared_ptr<MenuBottomPanelController> controller;
    Ref<MenuBottomPanelUiView> view;
};

// A part counts when its step can be paid for or taken for an advertisement. In the second case
// two available parts and one advertised part give 3, while the maxed part adds nothing. A zero
// count must hide the image and clear the text rather than show "0".
TEST_F(BottomPanelTest, TheBadgeCountsThePartsThatCanTakeAStepNow) {
    struct Case {
        const char* name;
        UpgradeStatus statuses[4];
        std::int32_t want;
    };
    const Case cases[] = {
        {"none", {UpgradeStatus::UpgradeLocked, UpgradeStatus::UpgradeMax, UpgradeStatus::UpgradeLocked,
                  UpgradeStatus::UpgradeProgress}, 0},
        {"paid and free", {UpgradeStatus::UpgradeAvailable, UpgradeStatus::UpgradeAds, UpgradeStatus::UpgradeMax,
                           UpgradeStatus::UpgradeAvailable}, 3},
    };
    Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Statuses are written straight into the lines, bypassing gold and levels, and the recount
        // is then requested by hand.
        for (std::size_t i = 0; i < 4; ++i) Line(i).upgradeCommand->status.SetValue(c.statuses[i]);
        controller->UpdateUpgradeNotification();
        StepFrames(3);
        EXPECT_EQ(model->notificationModel->availableUpgradesCount.Value(), c.want);
        const auto& badge = *view->notificationUiView;
        EXPECT_EQ(badge.upgradeNotifyImage->enabled(), c.want > 0);
        EXPECT_EQ(badge.upgradeNotifyCount->text(), c.want > 0 ? std::to_string(c.want) : "");
    }
}

TEST_F(BottomPanelTest, TheBadgeFollowsAStepOnceThePanelShowsIt) {
    Gold(20);
    Build();
    // The weapon is already at its last level, so the three remaining parts can take a step.
    EXPECT_EQ(model->notificationModel->availableUpgradesCount.Value(), 3);
    // Two steps at 10 gold each use up the 20, so the count falls from 3 to 0 and not to 1.
    Line(0).upgradeCommand->apply.Execute();
    Line(1).upgradeCommand->apply.Execute();
    StepSeconds(0.3);
    EXPECT_EQ(model->notificationModel->availableUpgradesCount.Value(), 0) << "no gold left for a third step";
}

TEST_F(BottomPanelTest, WindowButtonsAskForTheirWindowAndShowTheirOnLookWhileItIsShown) {
    Build();
    EXPECT_FALSE(On(view->buttonGame));
    EXPECT_FALSE(On(view->buttonVehicle));
    // The shop button shows its on look even before a window is chosen, which is why the test
    // later clicks its on button.
    EXPECT_TRUE(On(view->buttonShop));

    view->buttonVehicle->offButton->Click();
    StepFrames(3);
    EXPECT_EQ(windows->ActiveState().Value(), MainMenuState::Garage);
    EXPECT_TRUE(On(view->buttonVehicle));
    EXPECT_FALSE(On(view->buttonGame));

    view->buttonShop->onButton->Click();
    StepFrames(3);
    EXPECT_EQ(windows->ActiveState().Value(), MainMenuState::Shop);
    EXPECT_FALSE(On(view->buttonVehicle));
    EXPECT_FALSE(On(view->buttonGame));
    EXPECT_TRUE(On(view->buttonShop));

    view->ToMenu();
    StepFrames(3);
    EXPECT_TRUE(On(view->buttonGame));
}

} // namespace
} // namespace rr::ui
