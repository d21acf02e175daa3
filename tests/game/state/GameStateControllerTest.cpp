/*
 * Sends state requests to the controller and checks the state entered, the active level, the
 * saves, the log lines and the notices to subscribers. A handler may answer with another state,
 * which is then handled in turn, and subscribers hear of the state at the end of that chain. Game
 * info and saving are fakes that count calls, while progress is the real controller on a small
 * map. The last test reaches the controller through messages instead, by way of a binder tied to a
 * lifetime.
 */
#include "game/state/GameStateController.h"

#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/messages/GameMessages.h"
#include "game/profile/UserLevelsModel.h"
#include "game/progress/ProgressController.h"
#include "game/state/GameStateBinder.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/game/progress/LevelsFixture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rr::game {
namespace {

using platform::LogLevel;
using platform::rx::MessageBroker;

// Holds a real reactive property, so completing the session is visible to later reads. The
// separate counter also catches a second completion, which would not change the value.
class FakeGameInfo final : public IGameInfoController {
public:
    explicit FakeGameInfo(bool firstSession) : isFirstSession(firstSession) {}
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsFirstSession() const override {
        return isFirstSession;
    }
    void CompleteFirstSession() override {
        isFirstSession.SetValue(false);
        ++completed;
    }
    platform::rx::ReactiveProperty<bool> isFirstSession;
    int completed = 0;
};

// Counts saves by listening to its own save command, so a save is seen however the controller
// reaches that command.
class FakeDataController final : public IGameDataController {
public:
    FakeDataController() {
        subscription = save.Subscribe([this] { ++saves; });
    }
    // The callback captures this object, so it must be gone before the members are.
    ~FakeDataController() override { subscription->Dispose(); }
    platform::rx::ReactiveCommand<>& ReloadCommand() override { return reload; }
    platform::rx::ReactiveCommand<>& SaveCommand() override { return save; }
    std::string KeepAside(std::string_view key, std::string_view) override { return std::string(key); }
    platform::rx::ReactiveCommand<> reload;
    platform::rx::ReactiveCommand<> save;
    platform::rx::DisposablePtr subscription;
    int saves = 0;
};

class GameStateControllerTest : public rr::test::EngineFixture {
protected:
    // Creates a fresh set of objects. Each test must call it before it ends, because TearDown uses
    // the controller and progress without checking them.
    void Build(bool firstSession) {
        gameInfo = std::make_shared<FakeGameInfo>(firstSession);
        data = std::make_shared<FakeDataController>();
        // Episode 1 holds levels 101 and 102, episode 2 holds 201. Just the first is unlocked, and
        // the tests move from 101 to 102 within it.
        map = test::MakeLevelsMap({{1, {101, 102}}, {2, {201}}});
        record = std::make_shared<UserLevelsModel>();
        record->UnlockEpisode(1);
        progress = std::make_shared<ProgressController>(map, record);
        // The first and last collaborators are null, as none of the requests made here needs them.
        controller = std::make_shared<GameStateController>(nullptr, gameInfo, data, progress, nullptr);
        // Subscribing replays the current state, so seen starts with Initialize before any
        // request.
        stateSubscription = controller->State().Subscribe([this](GameState s) { seen.push_back(s); });
    }
    // Takes things down in reverse: the subscriber first, then the controller, then the progress
    // it works on, and the engine last.
    void TearDown() override {
        if (stateSubscription) stateSubscription->Dispose();
        controller->Dispose();
        progress->Dispose();
        EngineFixture::TearDown();
    }
    std::vector<std::string> StateLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.text.find("SET GAME STATE") != std::string::npos) lines.push_back(line.text);
        return lines;
    }

    std::shared_ptr<FakeGameInfo> gameInfo;
    std::shared_ptr<FakeDataController> data;
    std::shared_ptr<GameStateController> controller;
    platform::rx::DisposablePtr stateSubscription;
    // Answers 0 when no level is active, which the tables use for the menu rows.
    std::int32_t ActiveLevelId() const {
        const auto& level = progress->ActiveLevel().Value();
        return level ? level->Id() : 0;
    }

    std::shared_ptr<LevelsMapConfiguration> map;
    std::shared_ptr<UserLevelsModel> record;
    std::shared_ptr<ProgressController> progress;
    std::vector<GameState> seen;
};

// One request and all its effects. The lines are fragments to be found in order, one for each
// state handled on the way.
struct RequestCase {
    const char* name;
    bool firstSession;
    GameState requested;
    GameState expected;
    std::int32_t activeLevel;
    int saves;
    std::vector<const char*> lines;
};

// On a first run, Initialize leads on to Gameplay: level 101 is activated, the first session is
// completed and one save is made. A returning player goes from Initialize to Menu with no level
// and no save. TestGamplay also ends in Gameplay, but without saving.
TEST_F(GameStateControllerTest, HandlersAnswerTheStateToEnter) {
    // clang-format off
    const std::vector<RequestCase> cases = {
        {"first run", true, GameState::Initialize, GameState::Gameplay, 101, 1,
         {"SET GAME STATE Initialize", "SET GAME STATE Gameplay"}},
        {"returning player", false, GameState::Initialize, GameState::Menu, 0, 0,
         {"SET GAME STATE Initialize", "SET GAME STATE Menu"}},
        {"test gameplay", false, GameState::TestGamplay, GameState::Gameplay, 101, 0,
         {"SET GAME STATE TestGamplay", "SET GAME STATE Gameplay"}},
        {"gameplay", false, GameState::Gameplay, GameState::Gameplay, 101, 0, {"SET GAME STATE Gameplay"}},
        {"menu", false, GameState::Menu, GameState::Menu, 0, 0, {"SET GAME STATE Menu"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second row on, the objects of the row before are still alive and must be
        // disposed before Build replaces them. TearDown then deals with the last set.
        if (controller) {
            stateSubscription->Dispose();
            controller->Dispose();
            progress->Dispose();
        }
        seen.clear();
        log.Clear();
        Build(c.firstSession);

        controller->SetState(c.requested);

        EXPECT_EQ(controller->State().Value(), c.expected);
        EXPECT_EQ(ActiveLevelId(), c.activeLevel);
        EXPECT_EQ(data->saves, c.saves);
        // Holds for all rows: the first run completes its session, the others start with it
        // completed.
        EXPECT_FALSE(gameInfo->IsFirstSession().Value());
        EXPECT_EQ(gameInfo->completed, c.firstSession ? 1 : 0);
        const auto lines = StateLines();
        // Stops the test on a mismatch, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos);
        // The replayed Initialize, then only the state finally entered: the intermediate request
        // never becomes the state.
        EXPECT_EQ(seen, (std::vector<GameState>{GameState::Initialize, c.expected}));
    }
}

TEST_F(GameStateControllerTest, AStateWithoutHandlerIsLoggedAndChangesNothing) {
    Build(false);
    // Moves away from the starting state first, so a fall back to Initialize would be noticed.
    controller->SetState(GameState::Menu);
    for (const int value : {4, -1, 255}) {
        controller->SetState(static_cast<GameState>(value));
        EXPECT_EQ(controller->State().Value(), GameState::Menu);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GAME STATE NOT FOUND"));
    // Just the request for Menu wrote a state line; the three refused values wrote an error line
    // instead.
    EXPECT_EQ(StateLines().size(), 1u);
}

TEST_F(GameStateControllerTest, RequestingTheCurrentStateRunsItsHandlerWithoutNotifying) {
    Build(false);
    controller->SetState(GameState::Gameplay);
    // Completing 101 makes 102 the next level to activate, so a handler that was skipped because
    // the state is unchanged would show here.
    progress->CompleteActiveLevel();
    // Gameplay again activates the next level again.
    controller->SetState(GameState::Gameplay);
    EXPECT_EQ(ActiveLevelId(), 102);
    controller->SetState(GameState::Menu);
    controller->SetState(GameState::Menu);
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::Initialize, GameState::Gameplay, GameState::Menu}));
    // All four requests are logged, though subscribers heard of two changes after the replay.
    EXPECT_EQ(StateLines().size(), 4u);
}

TEST_F(GameStateControllerTest, BinderFollowsLevelCompletionAndStateRequestsForItsLifetime) {
    Build(false);
    framework::LifeTimeDefinition lifeTime;
    // The binder is a temporary that is gone after this line. Its subscriptions must last as long
    // as the lifetime, not as long as the binder.
    GameStateBinder(controller).Bind(lifeTime.LifeTime());
    controller->SetState(GameState::Gameplay);
    EXPECT_EQ(ActiveLevelId(), 101);
    progress->CompleteActiveLevel();

    // A completed level leads back to the menu.
    MessageBroker::Default().Publish(LevelCompleteMessage{});
    EXPECT_EQ(controller->State().Value(), GameState::Menu);
    MessageBroker::Default().Publish(ActivateGameStateMessage{GameState::Gameplay});
    EXPECT_EQ(controller->State().Value(), GameState::Gameplay);
    // 101 was completed above, so entering Gameplay again picks 102.
    EXPECT_EQ(ActiveLevelId(), 102);

    // Ends the subscriptions. The same message that led to Menu before must now leave the state at
    // Gameplay.
    lifeTime.Terminate();
    MessageBroker::Default().Publish(LevelCompleteMessage{});
    EXPECT_EQ(controller->State().Value(), GameState::Gameplay);
}

} // namespace
} // namespace rr::game
