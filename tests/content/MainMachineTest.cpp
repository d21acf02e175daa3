#include "game/messages/GameMessages.h"
#include "game/progress/IProgressController.h"
#include "game/state/SceneTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/rx/MessageBroker.h"
#include "tests/content/GameBootFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using platform::LogLevel;
using platform::fsm::Fsm;
using Scenes = std::vector<std::string>;

class MainMachineTest : public GameBootFixture {
protected:
    static std::shared_ptr<game::IProgressController> Progress() {
        return game::IGameManager::Instance()->ProgressController();
    }
    // The menu's play request, and the frame in which its scene work is done.
    void RequestGameplay() {
        platform::rx::MessageBroker::Default().Publish(
            game::ActivateGameStateMessage{game::GameState::Gameplay});
        StepFrames(2);
    }
    void Broadcast(const char* event) {
        Fsm::Broadcast(event);
        StepFrames(2);
    }
    // The root object of a loaded level shell.
    static platform::Ref<platform::GameObject> LevelRoot(const std::string& scene) {
        std::vector<platform::Ref<platform::GameObject>> roots;
        platform::SceneManager::GetSceneByName(scene).GetRootGameObjects(roots);
        return roots.empty() ? platform::Ref<platform::GameObject>() : roots.front();
    }
    // A level ended and the menu asked for: what the level's screens do.
    void FinishLevelToMenu() {
        platform::rx::MessageBroker::Default().Publish(game::LevelCompleteMessage{});
        Broadcast("MAIN/OPEN_MENU");
    }
};

TEST_F(MainMachineTest, AnotherActiveLevelReplacesThePlayedOne) {
    Boot();
    ASSERT_EQ(LoadedScenes(), (Scenes{"Main", "Level_001"}));

    Progress()->ActivateLevel(Progress()->GetNextEpisodeLevel(2));
    StepFrames(2);

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Level_006"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(MainMachineTest, ARestartLoadsTheLevelAnewAndKeepsTheMainScene) {
    struct Case {
        const char* how;
        std::function<void()> restart;
        // The scene tools reload the level additively and leave the main scene active.
        const char* activeAfter;
    };
    const Case cases[] = {
        {"the machine's event", [] { Fsm::Broadcast("MAIN/RESTART_LEVEL"); }, "Level_001"},
        // The level's restart button: the machine keeps tracking the reloaded scene.
        {"the scene tools",
         [] {
             game::SceneTools::RestartScene(
                 [](std::string_view name) { return !game::SceneTools::IsMainScene(name); });
         },
         "Main"},
    };
    Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const auto before = LevelRoot("Level_001");
        ASSERT_TRUE(before);

        c.restart();
        StepFrames(2);

        EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Level_001"}));
        EXPECT_FALSE(before) << "the old level objects are gone";
        EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), c.activeAfter);
    }
    // Still the played level to the machine: the next one replaces it.
    Progress()->ActivateLevel(Progress()->GetNextEpisodeLevel(2));
    StepFrames(2);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Level_006"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(MainMachineTest, TheMenuReplacesTheLevelAndPlayLoadsTheNextLevel) {
    Boot();
    FinishLevelToMenu();
    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Menu"}));
    EXPECT_EQ(State(), game::GameState::Menu);

    RequestGameplay();

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Level_002"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(MainMachineTest, PlayingTheSameLevelAgainFromTheMenuLoadsItAnew) {
    Boot();
    // Back to the menu without finishing, as the failed level's menu button goes: the next level is
    // still the first, so its scene name does not change; the Gameplay state does.
    platform::rx::MessageBroker::Default().Publish(game::ActivateGameStateMessage{game::GameState::Menu});
    Broadcast("MAIN/OPEN_MENU");
    StepFrames(2);
    ASSERT_EQ(LoadedScenes(), (Scenes{"Main", "Menu"}));

    RequestGameplay();

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Level_001"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(MainMachineTest, AReturningPlayerPlaysFromTheMenu) {
    Boot();
    Restart();
    Boot();
    ASSERT_EQ(LoadedScenes(), (Scenes{"Main", "Menu"}));

    RequestGameplay();

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Level_001"}));
    EXPECT_EQ(platform::fsm::GlobalVariables::GetString("NEXT LEVEL NAME"), "Level_001");
}

TEST_F(MainMachineTest, ThePlayEventWithoutAnActiveLevelStaysInTheMenu) {
    Boot();
    Restart();
    Boot();

    Broadcast("MAIN/PLAY_LEVEL");

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "Menu"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no level is active"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
} // namespace rr::content
