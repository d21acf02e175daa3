/*
 * Drives the menu through a full boot of the game and checks what it shows, what it asks for and
 * what stays behind when it unloads. BootToMenu runs the game once, restarts it, subscribes to the
 * new run's message bus and boots again, which lands on the Menu scene. From then on the two
 * subscriptions fill screenViews and requests, which are compared as whole lists, so a repeated
 * message fails a test just as a missing one does. Menu objects are found by path in the loaded
 * scenes, so they must be looked up again after a scene change.
 */
#include "content/GameScenes.h"
#include "game/messages/GameMessages.h"
#include "game/profile/UserProfileModel.h"
#include "game/progress/IProgressController.h"
#include "game/resources/IGameResourceController.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/Fsm.h"
#include "platform/rx/MessageBroker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/content/GameBootFixture.h"
#include "ui/menu/GameMenuManager.h"
#include "ui/menu/MainMenuTapToPlayManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::Ref;
using Scenes = std::vector<std::string>;
using ui::MainMenuState;

// A returning player's game, booted to the menu, with the bus's screen and state messages counted.
class MenuRootTest : public GameBootFixture {
protected:
    // After the first run's end: the next process's bus.
    void CountMessages() {
        auto& bus = platform::rx::MessageBroker::Default();
        screens = bus.Receive<gameplay::ScreenViewMessage>().Subscribe([this](const gameplay::ScreenViewMessage& m) {
            screenViews.push_back(m.screen);
        });
        states = bus.Receive<game::ActivateGameStateMessage>().Subscribe(
            [this](const game::ActivateGameStateMessage& m) { requests.push_back(m.State); });
    }
    void TearDown() override {
        // Both handlers capture this, so they are disposed before the base class tears the game
        // down. The handles are still null when a test fails before CountMessages, hence the
        // checks.
        if (screens) screens->Dispose();
        if (states) states->Dispose();
        GameBootFixture::TearDown();
    }
    void BootToMenu() {
        Boot();
        Restart();
        CountMessages();
        Boot();
        // A failed ASSERT leaves this helper but not the calling test, so the tests that use
        // Root() assert its result themselves.
        ASSERT_EQ(LoadedScenes(), (Scenes{"Main", "Menu"}));
    }
    // Gives a null Ref when no "Menu" object is loaded, which is also how a test sees that the
    // menu has gone.
    static Ref<ui::MainMenuTapToPlayManager> Root() {
        auto menu = GameObject::Find("Menu");
        return menu ? menu->GetComponent<ui::MainMenuTapToPlayManager>() : Ref<ui::MainMenuTapToPlayManager>();
    }
    // A missing object or component reads as "(none)", so a wrong path shows up as a text mismatch
    // and not as a null dereference.
    static std::string Text(const std::string& path) {
        auto object = GameObject::Find(path);
        auto text = object ? object->GetComponent<platform::Text>() : Ref<platform::Text>();
        return text ? text->text() : "(none)";
    }

    platform::rx::DisposablePtr screens;
    platform::rx::DisposablePtr states;
    // Both lists start at CountMessages and so include what the second boot publishes. The tests
    // clear requests before a press whose messages they compare.
    std::vector<gameplay::ScreenType> screenViews;
    std::vector<game::GameState> requests;
};

TEST_F(MenuRootTest, TheMenuOpensOnTheMainWindowWithThePlayScreenFilled) {
    BootToMenu();
    auto root = Root();
    ASSERT_TRUE(root);
    const auto& machine = root->StateController();
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::Main);
    EXPECT_EQ(machine->PreviousState().Value(), MainMenuState::None);
    // Exactly one screen message may arrive during the boot; a second MenuScreen would make the
    // list longer and fail.
    EXPECT_EQ(screenViews, (std::vector<gameplay::ScreenType>{gameplay::ScreenType::MenuScreen}));
    EXPECT_EQ(Text("Canvas/Windows/MainWindow/Title"), "Outskirts");
    EXPECT_EQ(Text("Canvas/Windows/MainWindow/LevelName"), "Gas Station");
    EXPECT_EQ(Text("Canvas/Windows/MainWindow/Progress"), "LEVEL:1");
    // The camera rig heads for the main window's anchor.
    auto rig = GameObject::Find("Camera Rig");
    auto anchor = GameObject::Find("Camera Anchors/Main");
    ASSERT_TRUE(rig && anchor);
    // The rig needs time to travel, so its distance to the anchor is measured after 1.5 seconds
    // and may be up to 0.01.
    StepSeconds(1.5);
    EXPECT_LT((rig->transform().position() - anchor->transform().position()).magnitude(), 0.01f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(MenuRootTest, EachPlayPressAsksForTheLevelOnceAndTheLevelLoadsWhateverItsName) {
    BootToMenu();
    auto root = Root();
    ASSERT_TRUE(root);
    requests.clear();
    // The command is run on the model here and through the button further down; both routes have
    // to give a single Gameplay request.
    root->LevelsSelectorModel()->PlayCommand.Execute();
    // No frame has been stepped yet, so the request has to go out during Execute itself.
    EXPECT_EQ(requests, (std::vector<game::GameState>{game::GameState::Gameplay}));
    EXPECT_EQ(root->StateController()->ActiveState().Value(), MainMenuState::Main) << "the root changes no window";
    StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Level_001"}));

    // Failed and back to the menu: the same level again.
    platform::rx::MessageBroker::Default().Publish(game::ActivateGameStateMessage{game::GameState::Menu});
    // The return takes both the state message on the bus and this event to the state machines.
    platform::fsm::Fsm::Broadcast("MAIN/OPEN_MENU");
    StepSeconds(1.0);
    ASSERT_EQ(LoadedScenes(), (Scenes{"Main", "Menu"}));
    // The menu scene was loaded anew, so the button is looked up now; root still refers to the
    // menu that was unloaded.
    auto play = GameObject::Find("Canvas/Windows/MainWindow/PlayButton");
    ASSERT_TRUE(play);
    // The Menu request published above went to the recording handler too and would spoil the
    // comparison.
    requests.clear();
    EXPECT_TRUE(play->GetComponent<platform::Button>()->Click());
    EXPECT_EQ(requests, (std::vector<game::GameState>{game::GameState::Gameplay}));
    StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Level_001"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(MenuRootTest, TheMenuFollowsTheActiveEpisodeUntilItIsGone) {
    BootToMenu();
    auto root = Root();
    ASSERT_TRUE(root);
    // Kept in a local because Root() gives null once the menu unloads, and the model is read again
    // after that.
    const auto model = root->LevelsSelectorModel();
    auto levels = game::IGameManager::Instance()->UserProfile()->LevelsData();
    levels->UnlockEpisode(2);
    // Read without stepping a frame: unlocking episode 2 has to update the titles within the call.
    EXPECT_EQ(model->ChapterTitle.Value(), "Downtown");
    EXPECT_EQ(model->LevelTitle.Value(), "Main Street");
    EXPECT_EQ(model->TotalLevels.Value(), 5);
    EXPECT_FALSE(model->IsLocked.Value());

    // The menu unloads for the level; nothing reaches its models any more.
    root->LevelsSelectorModel()->PlayCommand.Execute();
    StepFrames(3);
    ASSERT_FALSE(Root());
    // A menu model that was still listening would move on to the third episode's title here;
    // "Downtown" shows that it is not.
    levels->UnlockEpisode(3);
    EXPECT_EQ(model->ChapterTitle.Value(), "Downtown");
    // A resource change is a second thing a leftover menu handler could react to, and it must
    // cause no error in the next two frames.
    game::IGameManager::Instance()->ResourceController()->TryApplyResource(
        game::ResourceData{true, game::ResourceType::Gold, 50});
    StepFrames(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(MenuRootTest, TheOlderMenuBuildsItsScreensAndIgnoresTheSettingsButton) {
    BootToMenu();
    platform::SceneManager::UnloadSceneAsync(GameScenes::kMenuScene);
    // Additive loading keeps the Main scene, and the game in it, running under the swapped menu.
    platform::SceneManager::LoadScene(GameScenes::kMenuClassicScene, platform::LoadSceneMode::Additive);
    StepFrames(3);
    auto menu = GameObject::Find("Menu");
    ASSERT_TRUE(menu);
    auto root = menu->GetComponent<ui::GameMenuManager>();
    ASSERT_TRUE(root);
    auto machine = GameObject::Find("Window Machine")->GetComponent<ui::MainMenuStateController>();
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::Main);
    EXPECT_EQ(Text("Canvas/Windows/MainWindow/Title"), "Outskirts");
    auto selector = GameObject::Find("Episode Selector")->GetComponent<ui::LevelSelectorView>();
    ASSERT_EQ(selector->items.size(), 3u);
    EXPECT_EQ(selector->ActiveChapter().Value()->Id(), 1);

    // Click reports true because the button took the press. The refusal comes later: the window
    // stays Main and an error is logged, which is why this test does not demand an error count of
    // zero.
    EXPECT_TRUE(GameObject::Find("Canvas/TopPanel/SettingsButton")->GetComponent<platform::Button>()->Click());
    EXPECT_EQ(machine->ActiveState().Value(), MainMenuState::Main);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No menu window handler for Settings"));

    requests.clear();
    EXPECT_TRUE(GameObject::Find("Canvas/Windows/MainWindow/PlayButton")->GetComponent<platform::Button>()->Click());
    EXPECT_EQ(requests, (std::vector<game::GameState>{game::GameState::Gameplay}));
}

} // namespace
} // namespace rr::content
