/*
 * Tests the controller that turns level messages into global counters, predicted gold and state
 * machine events. SetUp declares the globals and publishes a fake manager, then a test chooses a
 * level, wakes the controller and sends messages. The controller reads level and rewards while
 * waking, so they have to be prepared before Wake. Its answers are complete when Send returns:
 * counters are read from GlobalVariables and events from the recorder, in the order they fired.
 * Two further tests cover the level's start report and the finish trigger.
 */
#include "gameplay/level/GameplayController.h"

#include "game/messages/AddPredictedGoldMessage.h"
#include "game/messages/GameMessages.h"
#include "gameplay/level/Finish.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rx/MessageBroker.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::gameplay {
namespace {

using platform::fsm::GlobalVariables;
using platform::rx::MessageBroker;

// The names handed to the recorder. Tests compare the complete list it heard, so an event fired
// twice or out of order fails them.
constexpr const char* kEvents[] = {
    "GAMEPLAY/LEVEL_FAILED",   "GAMEPLAY/LEVEL_PROGRESS",          "GAMEPLAY/LEVEL_FINISHED",
    "QD_LEVEL/ZOMBIE_KILLED",  "QD_LEVEL/EXPLOSIVE_ZOMBIE_KILLED", "QD_LEVEL/MAN_SAVED",
    "QD_LEVEL/MAN_SAVED_LEFT", "QD_LEVEL/MAN_SAVED_RIGHT"};

class GameplayControllerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Declared as -1 and LevelLoaded as true, values the controller has to overwrite. A later
        // 0 or false therefore proves that it wrote them.
        for (const char* name :
             {GameplayController::LevelSavedPeoples, GameplayController::LevelZombie,
              GameplayController::LevelCounterPeoples, GameplayController::GoldPredictedKey,
              GameplayController::GoldNeedToCollectKey})
            GlobalVariables::DeclareInt(name, -1);
        GlobalVariables::DeclareBool(GameplayController::LevelLoaded, true);
        manager = platform::GameObject::Create("Manager")->AddComponent<fakes::FakeManager>();
        manager->Publish();
        recorder = std::make_unique<fakes::EventRecorder>(
            std::vector<std::string>(std::begin(kEvents), std::end(kEvents)));
    }

    // The two zeros are a fixed prefix and not padding: id 4 gives Level_004, and id 10 would give
    // Level_0010.
    static std::shared_ptr<game::LevelInfoModel> MakeLevel(std::int32_t id) {
        auto level = std::make_shared<game::LevelInfoModel>();
        level->id = id;
        level->scene = "Level_00" + std::to_string(id);
        return level;
    }
    // Must run before Wake. Without an active level the controller activates the manager's next
    // one instead.
    void ActivateLevel() {
        manager->progress->activeEpisode.SetValue(std::make_shared<game::LevelEpisodeModel>());
        manager->progress->activeLevel.SetValue(MakeLevel(1));
    }
    // The new object is active, so the controller has already woken when this returns and no frame
    // has to be stepped.
    platform::Ref<GameplayController> Wake() {
        return platform::GameObject::Create("Gameplay")->AddComponent<GameplayController>();
    }
    static std::int32_t Int(const char* name) { return GlobalVariables::GetInt(name); }
    static std::int32_t Gold() { return Int(GameplayController::GoldPredictedKey); }
    template <class M>
    static void Send(const M& message) {
        MessageBroker::Default().Publish(message);
    }
    static void Request(GameplayState state) { Send(ActivateGameplayStateMessage{state}); }

    platform::Ref<fakes::FakeManager> manager;
    std::unique_ptr<fakes::EventRecorder> recorder;
};

// The single survivor option holds no rewards, so the controller falls back to 250 gold per
// person, and with no level option the target is 1000.
TEST_F(GameplayControllerTest, WithAnActiveLevelTheDefaultsHold) {
    ActivateLevel();
    manager->rewards->perSurvivorRewardsOptions.resize(1);
    Wake();
    EXPECT_TRUE(manager->progress->activated.empty());
    EXPECT_EQ(Int(GameplayController::GoldNeedToCollectKey), 1000);
    for (const char* counter :
         {GameplayController::LevelSavedPeoples, GameplayController::LevelZombie,
          GameplayController::LevelCounterPeoples, GameplayController::GoldPredictedKey})
        EXPECT_EQ(Int(counter), 0) << counter;
    EXPECT_FALSE(GlobalVariables::GetBool(GameplayController::LevelLoaded));

    Send(PeopleSavedMessage{1, std::nullopt});
    EXPECT_EQ(Gold(), 250);
}

// The next level has id 4, which lies in the range 3 to 5 and gives the target 640. The survivor
// range 4 to 4 also matches, so both ends of a range count.
TEST_F(GameplayControllerTest, WithoutAnActiveLevelTheNextOneIsActivatedAndItsRewardsRead) {
    manager->progress->nextLevel = MakeLevel(4);
    game::LevelRewardsOption target;
    target.levelsRange = {3, 5};
    target.GoldToCollect = 640;
    manager->rewards->levelRewardsOptions.push_back(target);
    game::LevelRewardsOption survivor;
    survivor.levelsRange = {4, 4};
    game::RandomResource gold;
    gold.resourceTypes = {game::ResourceType::Gold};
    // Equal ends take the chance out of the random reward: two people at 40 gold each make 80.
    gold.rewardsRange = {40, 40};
    survivor.rewards.push_back(gold);
    manager->rewards->perSurvivorRewardsOptions.push_back(survivor);

    Wake();
    ASSERT_EQ(manager->progress->activated.size(), 1u);
    EXPECT_EQ(manager->progress->activated.front()->Id(), 4);
    EXPECT_EQ(Int(GameplayController::GoldNeedToCollectKey), 640);
    Send(PeopleSavedMessage{2, std::nullopt});
    EXPECT_EQ(Gold(), 80);
}

// Gold and the saved counter grow by the number of people, 3 * 250 = 750, but events fire once per
// message. The optional flag picks the side: true is right, false is left, and no value sends just
// the common event.
TEST_F(GameplayControllerTest, SavedPeopleCountAndFireTheirSideEvents) {
    ActivateLevel();
    Wake();
    Send(RegisterUnsavedPeopleMessage{4});
    Send(PeopleSavedMessage{3, true});
    EXPECT_EQ(Int(GameplayController::LevelCounterPeoples), 4);
    EXPECT_EQ(Int(GameplayController::LevelSavedPeoples), 3);
    EXPECT_EQ(Gold(), 750);
    EXPECT_EQ(recorder->Heard(),
              (std::vector<std::string>{"QD_LEVEL/MAN_SAVED", "QD_LEVEL/MAN_SAVED_RIGHT"}));

    recorder->Clear();
    Send(PeopleSavedMessage{1, false});
    Send(PeopleSavedMessage{1, std::nullopt});
    EXPECT_EQ(recorder->Heard(), (std::vector<std::string>{"QD_LEVEL/MAN_SAVED", "QD_LEVEL/MAN_SAVED_LEFT",
                                                           "QD_LEVEL/MAN_SAVED"}));
    EXPECT_EQ(Int(GameplayController::LevelSavedPeoples), 5);
}

// The 2.5 case is the telling one: rounding halves to the even number would give 2, while 3 is
// expected. At 0.4 a kill is still counted but brings no gold.
TEST_F(GameplayControllerTest, ZombieGoldRoundsHalvesUp) {
    struct Case {
        float perZombie;
        std::int32_t gold;
    };
    for (const Case c : {Case{2.5f, 3}, Case{1.5f, 2}, Case{1.0f, 1}, Case{0.4f, 0}}) {
        ActivateLevel();
        manager->rewards->goldPerZombie = c.perZombie;
        auto controller = Wake();
        recorder->Clear();
        Send(ZombieKill{1});
        EXPECT_EQ(Gold(), c.gold) << c.perZombie;
        EXPECT_EQ(Int(GameplayController::LevelZombie), 1);
        EXPECT_EQ(recorder->Heard(), (std::vector<std::string>{"QD_LEVEL/ZOMBIE_KILLED"}));
        // Destroyed at once, because a controller left over from this case would also count the
        // next case's kill.
        platform::DestroyImmediate(platform::Ref<platform::GameObject>(&controller->gameObject()));
    }
}

// Three kills bring 3 gold and the explosive kill adds none. The reset clears the kill counter but
// leaves the gold earned.
TEST_F(GameplayControllerTest, ExplosiveKillsAndCounterReset) {
    ActivateLevel();
    Wake();
    Send(ZombieKill{3});
    Send(ExplosiveZombieKill{});
    Send(ResetZombieKilled{});
    EXPECT_EQ(Int(GameplayController::LevelZombie), 0);
    EXPECT_EQ(Gold(), 3);
    EXPECT_EQ(recorder->Heard().back(), "QD_LEVEL/EXPLOSIVE_ZOMBIE_KILLED");
}

// Failure blocks predicted gold that arrives by message, and going to Info afterwards does not
// lift the block. Gold for kills takes another path and still grows, from 40 to 41. Asking for
// Info twice fires its event twice, so a repeated state is not filtered out.
TEST_F(GameplayControllerTest, AfterFailurePredictedGoldStopsForTheRestOfTheLevel) {
    ActivateLevel();
    Wake();
    std::vector<ScreenType> screens;
    auto screenWatch = MessageBroker::Default().Receive<ScreenViewMessage>().Subscribe(
        [&](const ScreenViewMessage& m) { screens.push_back(m.screen); });
    Send(game::AddPredictedGoldMessage{40});
    EXPECT_EQ(Gold(), 40);

    Request(GameplayState::Failed);
    EXPECT_EQ(screens, (std::vector<ScreenType>{ScreenType::DeathScreen}));
    Send(game::AddPredictedGoldMessage{40});
    Request(GameplayState::Info);
    Request(GameplayState::Info);
    Send(game::AddPredictedGoldMessage{40});
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(recorder->Heard(), (std::vector<std::string>{"GAMEPLAY/LEVEL_FAILED", "GAMEPLAY/LEVEL_PROGRESS",
                                                           "GAMEPLAY/LEVEL_PROGRESS"}));
    // Kills still count.
    Send(ZombieKill{1});
    EXPECT_EQ(Gold(), 41);
    screenWatch->Dispose();
}

// Listeners to the completion message must already see cleared counters, so the values are read
// inside the handler. Before End the gold stood at 2 + 250 = 252. The one-element lists also prove
// that completion is sent exactly once, without doubling.
TEST_F(GameplayControllerTest, EndZeroesTheCountersBeforeCompletionThenFiresFinished) {
    ActivateLevel();
    Wake();
    Send(ZombieKill{2});
    Send(PeopleSavedMessage{1, std::nullopt});
    std::vector<std::int32_t> goldAtCompletion;
    std::vector<bool> doubled;
    auto watch = MessageBroker::Default().Receive<game::LevelCompleteMessage>().Subscribe(
        [&](const game::LevelCompleteMessage& m) {
            goldAtCompletion.push_back(Gold());
            doubled.push_back(m.doubleRewardActivated);
            EXPECT_EQ(Int(GameplayController::LevelZombie), 0);
            EXPECT_EQ(Int(GameplayController::LevelSavedPeoples), 0);
        });
    recorder->Clear();
    Request(GameplayState::End);
    EXPECT_EQ(goldAtCompletion, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(doubled, (std::vector<bool>{false}));
    EXPECT_EQ(recorder->Heard(), (std::vector<std::string>{"GAMEPLAY/LEVEL_FINISHED"}));
    watch->Dispose();
}

// When completion has already been announced, End must not announce it again, or the level would
// be reported twice. The only entry is the test's own message with true, while the counters are
// still cleared and each End fires its event.
TEST_F(GameplayControllerTest, EndAfterTheScreensCompletionOnlyClosesTheLevel) {
    ActivateLevel();
    Wake();
    Send(ZombieKill{2});
    std::vector<bool> doubled;
    auto watch = MessageBroker::Default().Receive<game::LevelCompleteMessage>().Subscribe(
        [&](const game::LevelCompleteMessage& m) { doubled.push_back(m.doubleRewardActivated); });
    recorder->Clear();
    // The double-reward path: the screen reports the level, then asks for its end.
    MessageBroker::Default().Publish(game::LevelCompleteMessage{true});
    Request(GameplayState::End);
    Request(GameplayState::End);
    EXPECT_EQ(doubled, (std::vector<bool>{true}));
    EXPECT_EQ(Int(GameplayController::LevelZombie), 0);
    EXPECT_EQ(recorder->Heard(), (std::vector<std::string>{"GAMEPLAY/LEVEL_FINISHED", "GAMEPLAY/LEVEL_FINISHED"}));
    watch->Dispose();
}

TEST_F(GameplayControllerTest, StatesWithoutAnEventOnlyLog) {
    ActivateLevel();
    Wake();
    recorder->Clear();
    // Cleared after waking, so the log checks see just what the four requests write.
    log.Clear();
    for (auto state : {GameplayState::Complete, GameplayState::FinishPoint, GameplayState::Initialize,
                       GameplayState::None})
        Request(state);
    EXPECT_TRUE(recorder->Heard().empty());
    EXPECT_TRUE(log.Contains("LEVEL STATE Complete"));
    EXPECT_TRUE(log.Contains("LEVEL STATE FinishPoint"));
    EXPECT_FALSE(log.Contains("LEVEL FIRE FSM EVENT"));
}

// Reset removes the globals that SetUp declared. The final kill has no expectation of its own: it
// passes by returning normally although its counter does not exist.
TEST_F(GameplayControllerTest, AMissingGlobalIsLoggedAndSkipped) {
    GlobalVariables::Reset();
    ActivateLevel();
    Wake();
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0u);
    Send(ZombieKill{1});
}

// One report goes out per frame, with the finish at zero because none was assigned. Enabling the
// level again must not resume the reports, so the count stays at 3.
TEST_F(GameplayControllerTest, LevelReportsItsStartUntilDisabledForGood) {
    auto start = platform::GameObject::Create("Start");
    start->transform().SetPosition({300.0f, 0.0f, 1.0f});
    auto level = platform::GameObject::Create("Level")->AddComponent<Level>();
    std::vector<LevelProgressComponent> reports;
    auto watch = MessageBroker::Default().Receive<LevelProgressComponent>().Subscribe(
        [&](const LevelProgressComponent& m) { reports.push_back(m); });
    level->startPoint = platform::Ref<platform::Transform>(&start->transform());
    StepFrames(3);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports.back().StartPoint, platform::Vector3(300.0f, 0.0f, 1.0f));
    EXPECT_EQ(reports.back().FinishPoint, platform::Vector3::zero());

    level->SetEnabled(false);
    StepFrames(2);
    level->SetEnabled(true);
    StepFrames(2);
    EXPECT_EQ(reports.size(), 3u);
    watch->Dispose();
}

// Uses real physics: each mover starts 5 above the finish and travels 10 down in one second, right
// through the trigger. The untagged one goes first, so a single FinishPoint at the end means that
// it was ignored and the player was answered once.
TEST_F(GameplayControllerTest, FinishAnswersOnlyThePlayer) {
    auto finish = platform::GameObject::Create("Finish");
    finish->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    finish->AddComponent<Finish>();
    std::vector<GameplayState> states;
    auto watch = MessageBroker::Default().Receive<ActivateGameplayStateMessage>().Subscribe(
        [&](const ActivateGameplayStateMessage& m) { states.push_back(m.GameplayState); });

    for (const char* tag : {"Untagged", "Player"}) {
        auto mover = platform::GameObject::Create(tag);
        mover->SetTag(tag);
        mover->transform().SetPosition({0.0f, 5.0f, 0.0f});
        auto body = mover->AddComponent<platform::Rigidbody>();
        // Keeps the speed constant, so the mover covers a known distance in the stepped second.
        body->SetUseGravity(false);
        mover->AddComponent<platform::BoxCollider>();
        body->SetVelocity({0.0f, -10.0f, 0.0f});
        StepSeconds(1.0);
    }
    EXPECT_EQ(states, (std::vector<GameplayState>{GameplayState::FinishPoint}));
    EXPECT_TRUE(log.Contains("Finish PLAYER TRIGGER"));
    watch->Dispose();
}

} // namespace
} // namespace rr::gameplay
