/*
 * Boots the game on a data folder of its own and checks what a new player and a returning one
 * find. A first boot goes straight into level 1, while saving, restarting and booting again on the
 * same folder opens the menu. Between the two, the saved records are compared as exact text, so a
 * change in the stored format shows up here. Boot must come first in each test, because the game
 * manager, scenes and globals it reads are set up there.
 */
#include "app/App.h"
#include "content/GameScenes.h"
#include "content/LevelScenes.h"
#include "game/IGameManager.h"
#include "game/ads/AdsMessages.h"
#include "game/progress/IProgressController.h"
#include "game/state/IGameStateController.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/rx/MessageBroker.h"
#include "tests/content/GameBootFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using platform::LogLevel;
using platform::SceneManager;
using platform::fsm::GlobalVariables;

using GameBootTest = GameBootFixture;

TEST_F(GameBootTest, TheFirstRunPlaysTheFirstLevelOfTheFirstEpisode) {
    Boot();

    ASSERT_TRUE(game::IGameManager::Instance());
    EXPECT_EQ(State(), game::GameState::Gameplay);
    // The active level is an optional value: present during play and empty in the menu, so it is
    // asserted before its ids are read.
    const auto level = game::IGameManager::Instance()->ProgressController()->ActiveLevel().Value();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Id(), 1);
    EXPECT_EQ(level->EpisodeId(), 1);
    EXPECT_EQ(GlobalVariables::GetString("NEXT LEVEL NAME"), "Level_001");
    EXPECT_EQ(GlobalVariables::GetInt("QD_LEVEL/LEVEL_NUMBER"), 1);
    // The level sits on top of the main scene; the menu is not loaded.
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "Level_001"}));
    EXPECT_EQ(SceneManager::GetSceneByName(GameScenes::kMainScene).buildIndex(), 0);
    // What the level creates belongs to the level.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level_001");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The vehicle's own lifecycle lines ("Car Enable", ...) are warnings by design.
    std::size_t warnings = 0;
    // rfind with position 0 matches only at the start of the text, so "Car Enable" is skipped, but
    // a warning that merely mentions "Car " later on is counted.
    for (const auto& line : log.Lines())
        if (line.level == LogLevel::Warning && line.text.rfind("Car ", 0) != 0) ++warnings;
    EXPECT_EQ(warnings, 0u);
}

TEST_F(GameBootTest, AnOpenAdvertisementHoldsGameTimeForTheWholeRun) {
    Boot();
    auto& bus = platform::rx::MessageBroker::Default();
    bus.Publish(game::AdsStatusMessage{game::AdsType::Rewarded, game::AdsStatus::Open});
    // Time is slowed to almost nothing rather than set to zero, and the closing message must bring
    // it back to exactly normal speed.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.00001f);
    bus.Publish(game::AdsStatusMessage{game::AdsType::Rewarded, game::AdsStatus::Closed});
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(GameBootTest, TheFirstRunSavesTheSixRecordsOfANewPlayer) {
    Boot();
    app::SaveGame();

    // Each record is a string that itself contains JSON, so the idle record has to be parsed a
    // second time before its fields can be read.
    auto saved = Saved();
    // The idle clock starts at the time of the first boot.
    const auto idle = nlohmann::ordered_json::parse(saved["PLAYER_IDLE_UPGRADE_DATA"].get<std::string>());
    // This value depends on when the test runs, so it is read back, checked against a lower bound
    // and spliced into the expected text below.
    const auto started = idle["lastActivationTime"]["Value"].get<std::int64_t>();
    EXPECT_GT(started, 1'700'000'000);

    // The comparison is between strings, not parsed values, so member order, spacing and number
    // format all matter. Reordering two members in a saved class would fail here even though the
    // data is the same.
    const nlohmann::ordered_json expected = {
        {"LEVELS_HISTORY",
         R"({"completeLevelsCounter":{"Value":0,"HasValue":true},"endlessLevelsCounter":{"Value":0,"HasValue":true},)"
         R"("activeEpisode":{"Value":1,"HasValue":true},"episodesProgress":[{"id":1,"levels":[],)"
         R"("chapterStatus":{"isComplete":false,"isUnlocked":true}}]})"},
        {"VEHICLE_DATA",
         R"({"vehicles":[{"id":0,"lastUpgradeValue":{"Value":0,"HasValue":true},"upgrades":[]}],)"
         R"("activeVehicle":{"Value":0,"HasValue":true},"vehicleUpdate":{"Value":0,"HasValue":true},)"
         R"("upgradeLevel":{"Value":1,"HasValue":true}})"},
        {"USER_RESOURCE",
         R"({"resourceChanges":{"Value":{"Increase":false,"Type":0,"Count":0},"HasValue":true},)"
         R"("resources":[{"type":0,"count":0},{"type":1,"count":0},{"type":2,"count":0},{"type":3,"count":0},)"
         R"({"type":4,"count":0},{"type":5,"count":0},{"type":6,"count":0},{"type":7,"count":0}]})"},
        {"PLAYER_DATA",
         R"({"adsUpgradeLevel":{"vehicleId":-1,"level":7,"type":0,"isActive":false,"isComplete":false},)"
         R"("gameInfo":{"isFirstSession":false},"customFloatParameters":{}})"},
        {"PLAYER_IDLE_UPGRADE_DATA", R"({"lastActivationTime":{"Value":)" + std::to_string(started) +
                                         R"(,"HasValue":true},"level":{"Value":1,"HasValue":true}})"},
        {"QUEST_DATA",
         R"({"quests":{},"lastGenerationTime":{"Value":0,"HasValue":true},"lastSeenProgress":{}})"},
    };
    // A record that was never stored comes back as null, which differs from any expected text, so
    // a missing key fails under its own name.
    for (const auto& [key, text] : expected.items())
        EXPECT_EQ(saved[key], text) << key;
}

TEST_F(GameBootTest, ASecondBootOnTheSameFolderOpensTheMenu) {
    Boot();
    // Saves first, then rebuilds the engine and resets the default preferences store, so the next
    // boot can know the player only from what is on disk.
    Restart();
    Boot();

    EXPECT_EQ(State(), game::GameState::Menu);
    EXPECT_FALSE(game::IGameManager::Instance()->ProgressController()->ActiveLevel().Value());
    EXPECT_EQ(GlobalVariables::GetString("NEXT LEVEL NAME"), "");
    // The counterpart of the first run: Menu takes the place of the level on top of Main, and no
    // level scene stays loaded.
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "Menu"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
} // namespace rr::content
