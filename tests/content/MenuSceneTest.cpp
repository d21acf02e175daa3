/*
 * Loads the menu scene without a running game and checks its authored content: which windows show,
 * whether taps reach the right buttons and whether the camera rig reaches an anchor for each
 * window. SetUp registers the content and loads the scene afresh for each test. Taps and raycasts
 * are aimed at the centre of an object's rectangle, so they depend on the layout and on what lies
 * on top. The camera test brings its own state machine and binds it to the rig's mover.
 */
#include "content/GameContent.h"
#include "content/GameScenes.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"
#include "tests/support/EngineFixture.h"
#include "ui/menu/MainMenuCameraMover.h"
#include "ui/menu/MainMenuStateBinder.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"
#include "ui/toppanel/TopPanelUiView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rr::content {
namespace {

using platform::GameObject;
using platform::Ref;
using ui::MainMenuState;

// The authored menu scene on its own.
class MenuSceneTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The content is registered before the scene is requested, and one frame then lets the
        // scene come up.
        GameContent::Register();
        platform::SceneManager::LoadScene(GameScenes::kMenuScene);
        StepFrames(1);
    }
    static Ref<GameObject> Find(const std::string& path) {
        auto found = GameObject::Find(path);
        // EXPECT reports a missing path but does not stop, so the caller still receives the null.
        EXPECT_TRUE(found) << path;
        return found;
    }
    // The screen point at the centre of an object's rectangle.
    static platform::Vector2 Centre(const Ref<GameObject>& object) {
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        platform::Vector3 corners[4];
        object->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
};

TEST_F(MenuSceneTest, TheSceneLoadsCleanlyWithTheMainWindowShown) {
    // Only the complaints of what needs the game: no game runs under the scene here.
    const auto expected = [](const std::string& text) {
        return text == "GameManager is NULL" ||
               text.find("MainMenuTapToPlayManager: no game; the menu is not built") != std::string::npos ||
               text.find("VehicleInstantiater: no vehicles service") != std::string::npos;
    };
    // Any other line has to stay below Warning, so a new warning from the scene fails here with
    // its own text.
    for (const auto& line : log.Lines())
        if (!expected(line.text)) {
            EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
        }
    EXPECT_TRUE(Find("Canvas/Windows/MainWindow")->activeSelf());
    // GameObject::Find is called directly because null is the wanted answer, which the fixture's
    // Find would report as a failure.
    for (const char* hidden : {"GarageWindow", "ShopWindow", "SettingsWindow", "QuestLogWindow"})
        EXPECT_FALSE(GameObject::Find(std::string("Canvas/Windows/") + hidden)) << hidden << " is shown";

    auto panel = Find("Canvas/TopPanel")->GetComponent<ui::TopPanelUiView>();
    ASSERT_TRUE(panel);
    // One reference left unset in the scene makes the whole condition false.
    EXPECT_TRUE(panel->settings && panel->questsButton && panel->questsButtonLock && panel->QuestLockText &&
                panel->countMoney);
}

TEST_F(MenuSceneTest, APlayersTapOnTheTopPanelsButtonsReachesThem) {
    auto settings = Find("Canvas/TopPanel/SettingsButton");
    auto quests = Find("Canvas/TopPanel/QuestsButton");
    EXPECT_GT(Centre(settings).y, 1700.0f) << "the panel sits at the top of the screen";
    // The tap goes in by screen position, not through Click, so a graphic that covers the button
    // and blocks the pointer would fail the test.
    EXPECT_TRUE(platform::UiEvents::TapAt(Centre(settings)));
    EXPECT_EQ(settings->GetComponent<platform::Button>()->clickCount(), 1);
    // The lock over the quests button lets the finger through to the button.
    EXPECT_TRUE(platform::UiEvents::TapAt(Centre(quests)));
    EXPECT_EQ(quests->GetComponent<platform::Button>()->clickCount(), 1);
    // The blinking label lets the finger through to the play button under it.
    const auto hit = platform::UiRaycaster::Raycast(Centre(Find("Canvas/Windows/MainWindow/PlayButton/TapToPlay")));
    ASSERT_TRUE(hit);
    // The point is the centre of the TapToPlay label, yet the hit has to be its parent.
    EXPECT_EQ(hit->gameObject().name(), "PlayButton");
}

TEST_F(MenuSceneTest, EveryWindowHasACameraAnchorTheRigGlidesTo) {
    auto rig = Find("Camera Rig");
    auto mover = rig->GetComponent<ui::MainMenuCameraMover>();
    ASSERT_TRUE(mover);
    // The garage window is hidden, so its lookup gives null like the three arguments after it; the
    // states alone matter here.
    auto machine = std::make_shared<ui::MainMenuTapToPlayStateController>(
        Find("Canvas/Windows/MainWindow"), GameObject::Find("Canvas/Windows/GarageWindow"), nullptr, nullptr,
        nullptr);
    framework::LifeTimeDefinition lifeTime;
    // The binder is a temporary that dies at the end of this statement. The binding has to carry
    // on without it until lifeTime is terminated.
    ui::MainMenuStateBinder(Ref<ui::IStateCameraMover>(mover.get()), machine).Bind(lifeTime.LifeTime());
    // Main comes last, so the rig has to travel back to it from another window's anchor.
    for (MainMenuState window :
         {MainMenuState::Garage, MainMenuState::Shop, MainMenuState::Settings, MainMenuState::QuestLog,
          MainMenuState::Main}) {
        SCOPED_TRACE(ui::ToString(window));
        machine->ActivateState(window);
        // The whole glide has to fit into 1.1 seconds, as the positions are then compared with
        // EXPECT_EQ.
        StepSeconds(1.1);
        const platform::Transform* anchor = nullptr;
        // A window without an entry leaves anchor null and stops the test at the assertion below.
        for (const auto& entry : mover->transforms)
            if (entry.state == window) anchor = entry.transform.get();
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(rig->transform().position(), anchor->position());
    }
    lifeTime.Terminate();
}

} // namespace
} // namespace rr::content
