/*
 * Runs the developer console's actions against the booted game and checks their effect on
 * progress, vehicle, wallet and saved data. BootWithConsole switches the console and cheats on
 * through the remote settings, as the actions are not there before that. An action takes its input
 * from a console variable, so Run sets "Level" first and then invokes the action by name. Refusals
 * are seen through the log, which the tests clear beforehand where an earlier line could be
 * mistaken for the answer.
 */
#include "app/App.h"
#include "game/IGameManager.h"
#include "game/persistence/IGameDataController.h"
#include "game/progress/IProgressController.h"
#include "game/resources/IGameResourceController.h"
#include "game/profile/UserProfileModel.h"
#include "game/remote/RemoteSettingsModel.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/console/DevConsole.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/remoteconfig/RemoteConfigValue.h"
#include "platform/io/PreferencesStore.h"
#include "tests/content/GameBootFixture.h"

#include <algorithm>
#include <limits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::devtools {
namespace {

using platform::DevConsole;

// The console's actions on the booted game, run as the tester's buttons run them (the editor
// offers every action).
class ConsoleActionsTest : public content::GameBootFixture {
protected:
    // A player's build whose remote settings switch the console and its cheats on.
    void BootWithConsole() {
        Boot();
        // ApplyValue is called on the concrete model, hence the cast. It yields null for any other
        // model, and the assertion stops the helper there.
        auto remote = std::dynamic_pointer_cast<game::RemoteSettingsModel>(Manager()->UserProfile()->RemoteData());
        ASSERT_TRUE(remote);
        EXPECT_FALSE(DevConsole::HasAction("Load Level")) << "off until the remote settings say so";
        remote->ApplyValue(game::RemoteSettingsModel::GameConsoleEnabledKey, Remote("true"));
        remote->ApplyValue(game::RemoteSettingsModel::CheatModeEnabledKey, Remote("true"));
        // No frame passes between the two flags and this check, so the actions have to be
        // registered as the values arrive.
        ASSERT_TRUE(DevConsole::HasAction("Load Level"));
    }
    static platform::RemoteConfigValue Remote(std::string text) {
        return platform::RemoteConfigValue(std::move(text), platform::RemoteValueSource::Remote);
    }
    static platform::Ref<game::IGameManager> Manager() { return game::IGameManager::Instance(); }
    static std::int32_t Completed() { return Manager()->ProgressController()->LevelsCounter().Value(); }
    // The value goes in as text, the way a tester types it, and must parse before the action runs.
    // Invoke returning true means the action exists and ran, not that it accepted the level.
    static void Run(const std::string& action, std::int32_t level) {
        ASSERT_EQ(DevConsole::SetFromText("Level", std::to_string(level)), DevConsole::SetResult::Set);
        ASSERT_TRUE(DevConsole::Invoke(action));
    }
};

TEST_F(ConsoleActionsTest, CompleteLevelsMarksTheLevelsBeforeTheTargetOrTheWholeEpisodeOutOfRange) {
    struct Case {
        std::int32_t level, completed;
        bool outOfRange;
    };
    // Episode 0 falls back to the first episode, of five levels.
    const Case cases[] = {{0, 0, false}, {3, 3, false}, {4, 4, false}, {5, 5, true}, {-1, 5, true}, {99, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Ends the running game and starts a new one, so progress from one case cannot leak into
        // the next. The framework's own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        BootWithConsole();
        log.Clear();
        Run("Complete Levels", c.level);
        EXPECT_EQ(Completed(), c.completed);
        EXPECT_EQ(log.Contains(platform::LogLevel::Error, "LEVEL out of range"), c.outOfRange);
    }
}

TEST_F(ConsoleActionsTest, LoadLevelPlaysTheLevelAskedAndRefusesOneOutsideTheEpisode) {
    BootWithConsole();
    const auto before = Manager()->ProgressController()->ActiveLevel().Value();
    // The valid range is again 0 to 4, but unlike Complete Levels this action has no fallback: the
    // active level stays as it was.
    for (const std::int32_t outside : {-1, 5, 1000}) {
        log.Clear();
        Run("Load Level", outside);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "LEVEL out of range"));
        EXPECT_EQ(Manager()->ProgressController()->ActiveLevel().Value(), before);
    }

    // The level asked is activated and the test state requested; the state controller answers it
    // with Gameplay, whose handler picks the next level itself.
    std::vector<std::string> activated;
    // The level is active only for a moment before the Gameplay handler picks its own, so the
    // changes are recorded as they happen. A null level is skipped.
    auto watch = Manager()->ProgressController()->ActiveLevel().Subscribe([&](const auto& level) {
        if (level) activated.push_back(level->Scene());
    });
    log.Clear();
    Run("Load Level", 2);
    watch->Dispose();
    // Index 2 is the third level, and scene names count from one, hence Level_003. The list is
    // searched, not compared whole, because other levels may pass through it.
    EXPECT_NE(std::find(activated.begin(), activated.end(), "Level_003"), activated.end());
    EXPECT_TRUE(log.Contains("SET GAME STATE TestGamplay"));
    StepSeconds(1.0);
    EXPECT_EQ(State(), game::GameState::Gameplay);
}

TEST_F(ConsoleActionsTest, KillThePlayerNeedsAVehicleAndEmptiesEvenAnImmortalsHealth) {
    // The first boot plays level 1.
    BootWithConsole();
    StepSeconds(1.0);
    auto car = gameplay::PlayerCar::instance().Value();
    ASSERT_TRUE(car);

    // Immortal mode makes the health the largest value; the kill's pack is as large and still empties it.
    ASSERT_EQ(DevConsole::SetFromText("Immortal Mode", "true"), DevConsole::SetResult::Set);
    // The variable holds the wish and this action carries it over to the car, so each switch takes
    // a pair of calls.
    ASSERT_TRUE(DevConsole::Invoke("Apply Immortal Mode"));
    EXPECT_TRUE(gameplay::PlayerCar::IsImmortal().Value());
    EXPECT_EQ(car->healthSystem->Health().Value(), std::numeric_limits<float>::max());
    ASSERT_TRUE(DevConsole::Invoke("Kill the player"));
    EXPECT_FALSE(car->healthSystem->Alive().Value());
    ASSERT_EQ(DevConsole::SetFromText("Immortal Mode", "false"), DevConsole::SetResult::Set);
    ASSERT_TRUE(DevConsole::Invoke("Apply Immortal Mode"));
    // The mode is switched off while the car is already dead, so the flag must not depend on a
    // living vehicle.
    EXPECT_FALSE(gameplay::PlayerCar::IsImmortal().Value());

    // Once the level is gone there is no vehicle to kill.
    platform::DestroyImmediate(platform::Ref<platform::GameObject>(&car->gameObject()));
    log.Clear();
    // Invoke still returns true: the action ran and reported in the log that there was no vehicle.
    ASSERT_TRUE(DevConsole::Invoke("Kill the player"));
    EXPECT_TRUE(log.Contains("You are not in Game mode"));
}

TEST_F(ConsoleActionsTest, AddResourcesGrantsTheVariableToEveryTypeTheWalletTakes) {
    BootWithConsole();
    auto resources = Manager()->ResourceController();
    // The wallet may not start empty, so the grants are measured against the counts found here.
    const auto gold = resources->GetResource(game::ResourceType::Gold).Count;
    const auto engine = resources->GetResource(game::ResourceType::Engine).Count;
    ASSERT_TRUE(DevConsole::Invoke("Add Resources"));
    EXPECT_EQ(resources->GetResource(game::ResourceType::Gold).Count, gold + 100);
    EXPECT_EQ(resources->GetResource(game::ResourceType::Engine).Count, engine + 100);
    ASSERT_EQ(DevConsole::SetFromText("Additional Resources", "7"), DevConsole::SetResult::Set);
    ASSERT_TRUE(DevConsole::Invoke("Add Resources"));
    // The variable's default of 100 came first and 7 is added on top, so the total gain is 107.
    EXPECT_EQ(resources->GetResource(game::ResourceType::Gold).Count, gold + 107);
}

TEST_F(ConsoleActionsTest, ClearAllPrefsLeavesANewInstallForTheNextStart) {
    BootWithConsole();
    Run("Complete Levels", 3);
    app::SaveGame();
    // Makes sure there is a record to wipe; otherwise the null checks further down would prove
    // nothing.
    ASSERT_FALSE(Saved()["LEVELS_HISTORY"].is_null());

    ASSERT_TRUE(DevConsole::Invoke("Clear all Prefs"));
    EXPECT_TRUE(log.Contains("the next start is a new install"));
    // Nothing this run does later writes the records back: neither a save nor the quit flush.
    Manager()->DataController()->SaveCommand().Execute();
    // Gives a delayed write two seconds in which to show itself.
    StepSeconds(2.0);
    // The save still reports success although the records have to stay empty.
    EXPECT_TRUE(app::SaveGame());
    const auto saved = Saved();
    // Keys may remain in the store as long as each one holds null.
    for (const auto& [key, value] : saved.items())
        EXPECT_TRUE(value.is_null()) << key;

    Restart();
    Boot();
    // The new run reads the store again, so a surviving record would show as 3 completed levels.
    EXPECT_EQ(Completed(), 0);
}

} // namespace
} // namespace rr::devtools
