/*
 * Runs the LoadScene action on real game objects, with the engine fixture stepping the frames
 * instead of a hand-moved clock. Each test loads the main scene, adds a machine whose start state
 * performs the load, steps, and then looks at which scene is active.
 */
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/StateMachine.h"
#include "tests/platform/fsm/FsmTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform::fsm {
namespace {

using fsmtest::Definition;

class SceneActionsTest : public test::EngineFixture {
protected:
    static void SetUpTestSuite() {
        SceneManager::RegisterScene("FsmSceneMain", [](Scene) {});
        SceneManager::RegisterScene("FsmSceneLevel", [](Scene) {});
    }
};

// Both passes load the level beside main. Without setActive, main stays active and receives new
// objects; with it, the level takes over both roles.
TEST_F(SceneActionsTest, AnAdditiveLoadBecomesTheActiveSceneOnlyWhenAsked) {
    for (const bool setActive : {false, true}) {
        SCOPED_TRACE(setActive ? "setActive" : "plain");
        const Scene main = SceneManager::LoadScene("FsmSceneMain");
        auto machine = GameObject::Create("Flow")->AddComponent<StateMachine>();
        machine->SetDefinition(Definition(
            setActive
                ? R"({"states": [{"name": "Load", "actions": [{"type": "LoadScene", "sceneName": "FsmSceneLevel", "additive": true, "setActive": true}]}]})"
                : R"({"states": [{"name": "Load", "actions": [{"type": "LoadScene", "sceneName": "FsmSceneLevel", "additive": true}]}]})"));
        // One frame is enough to start the machine, enter Load and have the level scene valid.
        StepFrames(1);

        const Scene level = SceneManager::GetSceneByName("FsmSceneLevel");
        ASSERT_TRUE(level.IsValid());
        EXPECT_EQ(SceneManager::GetActiveScene(), setActive ? level : main);
        // What code creates from now on lands in the active scene.
        EXPECT_EQ(GameObject::Create("Spawned")->scene(), setActive ? level : main);
    }
}

// The failed load must leave main active although setActive is true, so activation depends on the
// load.
TEST_F(SceneActionsTest, SetActiveWithAnUnknownSceneOnlyLogs) {
    SceneManager::LoadScene("FsmSceneMain");
    auto machine = GameObject::Create("Flow")->AddComponent<StateMachine>();
    machine->SetDefinition(Definition(
        R"({"states": [{"name": "Load", "actions": [{"type": "LoadScene", "sceneName": "NoSuchScene", "setActive": true}]}]})"));
    StepFrames(2);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown scene \"NoSuchScene\""));
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("FsmSceneMain"));
}

} // namespace
} // namespace rr::platform::fsm
