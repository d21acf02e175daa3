/*
 * Checks a scene component that requests a configured game state once its delay has passed and a
 * game manager is available. A fake manager publishes itself as the shared instance and hands out
 * a state controller that just records requests. The tests step frames or seconds by hand, so they
 * can tell waiting, requesting and repeating apart, and they count error lines to see how often
 * the manager was missed.
 */
#include "game/state/GameStateTrigger.h"

#include "game/IGameManager.h"
#include "game/state/IGameStateController.h"
#include "platform/core/GameObject.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rr::game {
namespace {

using platform::LogLevel;

// Requests are stored and not acted on: the state stays at Initialize, so a repeated request shows
// up as a second entry.
class RecordingStateController final : public IGameStateController {
public:
    void Dispose() override {}
    const platform::rx::IReadOnlyReactiveProperty<GameState>& State() const override { return state; }
    void SetState(GameState stateType) override { requests.push_back(stateType); }
    platform::rx::ReactiveProperty<GameState> state{GameState::Initialize};
    std::vector<GameState> requests;
};

// The state controller is the one real object it gives out. The other services are null because
// the trigger has no need of them in these tests.
class FakeManager final : public platform::Behaviour, public IGameManager {
    RR_COMPONENT(FakeManager)

public:
    std::shared_ptr<RecordingStateController> states = std::make_shared<RecordingStateController>();

    // Kept apart from creation so that a test decides when the manager becomes visible to the
    // trigger.
    void Publish() { SetInstance(platform::Ref<FakeManager>(this)); }

    std::shared_ptr<IGameDataController> DataController() const override { return nullptr; }
    std::shared_ptr<IGameStateController> GameStateController() const override { return states; }
    std::shared_ptr<IAdsUpgradeController> AdsUpgradeController() const override { return nullptr; }
    std::shared_ptr<IProgressController> ProgressController() const override { return nullptr; }
    platform::Ref<ISceneController> SceneController() const override { return nullptr; }
    std::shared_ptr<IGameResourceController> ResourceController() const override { return nullptr; }
    std::shared_ptr<IVehiclesController> VehiclesController() const override { return nullptr; }
    std::shared_ptr<IOfflineUpgradeController> OfflineUpgradeController() const override { return nullptr; }
    platform::Ref<IQuestController> QuestController() const override { return nullptr; }
    std::shared_ptr<IUserProfileData> UserProfile() const override { return nullptr; }
    std::shared_ptr<ILevelsMapData> LevelsMap() const override { return nullptr; }
    std::shared_ptr<IVehiclesMapData> VehiclesMap() const override { return nullptr; }
    std::shared_ptr<ILevelsRewardsData> LevelsRewardsMap() const override { return nullptr; }
    std::shared_ptr<IAdsUpgradeConfiguration> AdsUpgradesData() const override { return nullptr; }
    std::shared_ptr<IAdsConfiguration> AdsConfiguration() const override { return nullptr; }
    std::shared_ptr<IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const override { return nullptr; }
    bool EnableRemoteConfig() const override { return false; }
};

class GameStateTriggerTest : public test::EngineFixture {
protected:
    // The fields are set after the component is added but before a frame is stepped, so they are
    // in place when it starts. The state is Menu for every trigger, which makes a request for
    // anything else stand out.
    platform::Ref<GameStateTrigger> MakeTrigger(float delay, bool applyOnStart) {
        auto trigger = platform::GameObject::Create("Trigger")->AddComponent<GameStateTrigger>();
        trigger->delay = delay;
        trigger->applyOnStart = applyOnStart;
        trigger->state = GameState::Menu;
        return trigger;
    }
    // Counts error lines about the missing manager; a plain count of errors would let others slip
    // in.
    std::size_t NullLines() const {
        std::size_t n = 0;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Error && line.text.find("GameManager is NULL") != std::string::npos)
                ++n;
        return n;
    }
};

TEST_F(GameStateTriggerTest, WaitsFrameByFrameForTheManagerThenRequestsOnce) {
    MakeTrigger(0.0f, true);
    // No manager exists yet, so each of the three frames tries once and logs once.
    StepFrames(3);
    EXPECT_EQ(NullLines(), 3u);

    auto manager = platform::GameObject::Create("Manager")->AddComponent<FakeManager>();
    manager->Publish();
    // One frame would do for the request; the others show that it is not repeated and that the
    // error lines stop at 3.
    StepFrames(3);
    EXPECT_EQ(manager->states->requests, (std::vector<GameState>{GameState::Menu}));
    EXPECT_EQ(NullLines(), 3u);
}

TEST_F(GameStateTriggerTest, DelayIsGameTimeAndApplyOnStartFalseRequestsNothing) {
    auto manager = platform::GameObject::Create("Manager")->AddComponent<FakeManager>();
    manager->Publish();
    MakeTrigger(2.0f, true);
    // Has no delay, so if it applied at all, its request would already be there at the first check
    // below.
    MakeTrigger(0.0f, false);

    // 1.9 seconds is just short of the delay of 2; the next step brings the total to 2.1 and lets
    // the request through.
    StepSeconds(1.9);
    EXPECT_TRUE(manager->states->requests.empty());
    StepSeconds(0.2);
    EXPECT_EQ(manager->states->requests, (std::vector<GameState>{GameState::Menu}));
    // Long enough for a second delay to run out, so a trigger that started over would be caught.
    StepSeconds(5.0);
    EXPECT_EQ(manager->states->requests.size(), 1u);
}

TEST_F(GameStateTriggerTest, ChangeStateRequestsTheFieldOrLogsWithoutManager) {
    auto trigger = MakeTrigger(0.0f, false);
    // With no manager the call logs a line at once and makes no request.
    trigger->ChangeState(GameState::Gameplay);
    EXPECT_EQ(NullLines(), 1u);

    auto manager = platform::GameObject::Create("Manager")->AddComponent<FakeManager>();
    manager->Publish();
    // The argument does not decide the request: Gameplay is passed, but the Menu held in the state
    // field is what arrives. The single entry also shows that the earlier failed call was not kept
    // for later.
    trigger->ChangeState(GameState::Gameplay);
    EXPECT_EQ(manager->states->requests, (std::vector<GameState>{GameState::Menu}));
}

} // namespace
} // namespace rr::game
