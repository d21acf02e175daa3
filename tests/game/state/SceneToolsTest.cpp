/*
 * Covers finding, restarting and tracking loaded scenes with two small registered scenes, a main
 * menu and a level. Builders count their runs, which tells a real reload from a scene that merely
 * stayed loaded. Asynchronous loads and restarts finish while frames are stepped, so the tests
 * step between a call and its checks. The last test follows the models a scene controller keeps
 * for loaded scenes, from load to unload and back into a shared pool.
 */
#include "game/state/SceneTools.h"

#include "framework/pools/ClassPool.h"
#include "game/state/SceneController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::game {
namespace {

using platform::LoadSceneMode;
using platform::SceneManager;

// Kept outside the fixture because the scene builders are registered once and outlive each test
// object.
int mainBuilds = 0;
int levelBuilds = 0;

class SceneToolsTest : public test::EngineFixture {
protected:
    // Registration outlasts the suite, so the check skips it when the suite runs again in the same
    // process.
    static void SetUpTestSuite() {
        if (SceneManager::IsRegistered("StatesMainMenu")) return;
        SceneManager::RegisterScene("StatesMainMenu", [](platform::Scene) {
            ++mainBuilds;
            platform::GameObject::Create("Menu");
        });
        SceneManager::RegisterScene("StatesLevel_001", [](platform::Scene) {
            ++levelBuilds;
            platform::GameObject::Create("Road");
        });
    }
    // Starts both counts from zero, since earlier tests in the process have raised them.
    void SetUp() override {
        EngineFixture::SetUp();
        mainBuilds = 0;
        levelBuilds = 0;
    }
    // Names come in the scene manager's order, which the tests compare exactly.
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i).name());
        return names;
    }
    // Picks the level in these tests, where the level is the one scene without "main" in its name.
    static bool NotMain(std::string_view name) { return !SceneTools::IsMainScene(name); }
};

TEST_F(SceneToolsTest, MainSceneIsAnyNameContainingMainInAnyCase) {
    // The whole word is needed, so "Mai" and an empty name do not count.
    const std::vector<std::pair<std::string_view, bool>> cases = {
        {"MainMenu", true},   {"MAIN", true}, {"the_mAiN_scene", true},
        {"Level_001", false}, {"", false},    {"Mai", false}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(SceneTools::IsMainScene(name), expected) << name;
}

TEST_F(SceneToolsTest, LevelLoadsOnTopOfTheMainSceneAndFindsByPredicate) {
    SceneManager::LoadScene("StatesMainMenu");
    SceneManager::LoadSceneAsync("StatesLevel_001", LoadSceneMode::Additive);
    // The additive load was merely requested above; it is complete after one frame.
    StepFrames(1);

    EXPECT_EQ(Loaded(), (std::vector<std::string>{"StatesMainMenu", "StatesLevel_001"}));
    EXPECT_EQ(SceneTools::GetLoadedSceneID(NotMain),
              SceneManager::GetSceneByName("StatesLevel_001").buildIndex());
    EXPECT_EQ(SceneTools::GetLoadedSceneID(SceneTools::IsMainScene),
              SceneManager::GetSceneByName("StatesMainMenu").buildIndex());
    EXPECT_TRUE(SceneTools::IsSceneLoaded(NotMain));
    // A predicate that matches no loaded scene must give a result that tests as false.
    EXPECT_FALSE(SceneTools::GetLoadedSceneID([](std::string_view n) { return n == "Nothing"; }));
}

TEST_F(SceneToolsTest, RestartReloadsTheLevelAdditivelyAndKeepsTheMainScene) {
    SceneManager::LoadScene("StatesMainMenu");
    SceneManager::LoadScene("StatesLevel_001", LoadSceneMode::Additive);
    // Kept to prove later that the main scene is the same one and not a fresh copy under the same
    // name.
    const auto mainScene = SceneManager::GetSceneByName("StatesMainMenu");

    SceneTools::RestartScene(NotMain);
    EXPECT_TRUE(SceneTools::IsRestartPending());
    // A second restart before the unload has happened would unload the level twice.
    SceneTools::RestartScene(NotMain);
    // Gives the unload and the load that follows it time to finish.
    StepFrames(2);

    EXPECT_FALSE(SceneTools::IsRestartPending());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"StatesMainMenu", "StatesLevel_001"}));
    // One build from the first load and one from the restart. A second call that was not ignored
    // could add a third.
    EXPECT_EQ(levelBuilds, 2);
    EXPECT_EQ(mainBuilds, 1);
    EXPECT_EQ(SceneManager::GetSceneByName("StatesMainMenu"), mainScene);

    // Once done, the next restart runs again.
    SceneTools::RestartScene(NotMain);
    StepFrames(2);
    EXPECT_EQ(levelBuilds, 3);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"StatesMainMenu", "StatesLevel_001"}));
}

TEST_F(SceneToolsTest, RestartOfTheOnlySceneLoadsItSingly) {
    SceneManager::LoadScene("StatesLevel_001");
    SceneTools::RestartScene(NotMain);
    // The restart waits for a frame here too, so the repeated call below must also be ignored.
    EXPECT_TRUE(SceneTools::IsRestartPending());
    SceneTools::RestartScene(NotMain);
    // One frame is enough, because a single load replaces the scene without a separate unload
    // first.
    StepFrames(1);
    EXPECT_FALSE(SceneTools::IsRestartPending());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"StatesLevel_001"}));
    EXPECT_EQ(levelBuilds, 2);

    // With no matching scene there is nothing to restart, so the build count stays at 2.
    SceneTools::RestartScene([](std::string_view n) { return n == "Nothing"; });
    StepFrames(1);
    EXPECT_EQ(levelBuilds, 2);
}

TEST_F(SceneToolsTest, RegistryKeepsOneModelPerLoadedSceneAndPoolsIt) {
    auto holder = platform::GameObject::Create("Root");
    // Loading the menu singly clears the scenes before it, and the controller has to survive that.
    platform::DontDestroyOnLoad(holder);
    auto controller = holder->AddComponent<SceneController>();
    // Comes before the loads so that the controller hears of both.
    controller->Initialize();

    // Loaded past the controller on purpose; the scene must still get a model, with its mode
    // recorded as Single.
    SceneManager::LoadScene("StatesMainMenu");
    controller->LoadSceneAsync("StatesLevel_001", LoadSceneMode::Additive);
    StepFrames(1);
    // A reference to the live registry, so the checks after the unload and after Dispose read its
    // current content.
    const auto& models = controller->ActiveSceneModels();
    ASSERT_EQ(models.size(), 2u);
    // Held separately because the entry is about to leave the registry while the model itself is
    // still examined.
    const auto level = models.at("StatesLevel_001");
    EXPECT_EQ(level->Id, "StatesLevel_001");
    EXPECT_EQ(level->Mode, LoadSceneMode::Additive);
    EXPECT_EQ(level->Scene, SceneManager::GetSceneByName("StatesLevel_001"));
    EXPECT_EQ(models.at("StatesMainMenu")->Mode, LoadSceneMode::Single);

    controller->UnloadSceneAsync("StatesLevel_001", platform::UnloadSceneOptions::None);
    StepFrames(1);
    EXPECT_EQ(models.count("StatesLevel_001"), 0u);
    // Returned to the pool, released.
    EXPECT_TRUE(level->Id.empty());
    EXPECT_FALSE(level->Scene.IsValid());
    // The pool must hand back this very object, which shows that it was returned and not dropped.
    EXPECT_EQ(framework::ClassPool::SpawnExists<SceneModel>(), level);

    // Disposed: notices no longer reach it.
    controller->Dispose();
    // The scene loads as before, but the disposed controller must not add an entry for it.
    SceneManager::LoadSceneAsync("StatesLevel_001", LoadSceneMode::Additive);
    StepFrames(1);
    EXPECT_EQ(models.count("StatesLevel_001"), 0u);
}

} // namespace
} // namespace rr::game
