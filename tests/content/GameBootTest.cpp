#include "app/App.h"
#include "content/GameScenes.h"
#include "content/LevelScenes.h"
#include "game/IGameManager.h"
#include "game/progress/IProgressController.h"
#include "game/state/IGameStateController.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace rr::content {
namespace {

using platform::LogLevel;
using platform::SceneManager;
using platform::fsm::GlobalVariables;

// The game booted as the app boots it, on a data folder of its own that lives across boots.
class GameBootTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("rr_content_boot_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetPath(folder);
        platform::PreferencesStore::ResetDefault();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        platform::PreferencesStore::ResetDefault();
        std::filesystem::remove_all(folder);
    }

    // A player's build: the release profile.
    void Boot() {
        platform::Application::SetEditor(false);
        app::StartGame();
        StepSeconds(1.0);
    }
    // The end of a run, then a new process on the same folder.
    void Restart() {
        app::SaveGame();
        EngineFixture::TearDown();
        EngineFixture::SetUp();
        platform::PreferencesStore::ResetDefault();
    }

    static game::GameState State() {
        return game::IGameManager::Instance()->GameStateController()->State().Value();
    }
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i).name());
        return names;
    }
    // The stored text as it is on disk.
    nlohmann::ordered_json Saved() const {
        platform::PreferencesStore store(folder / platform::PreferencesStore::kFileName);
        nlohmann::ordered_json records;
        for (const char* key : {"LEVELS_HISTORY", "VEHICLE_DATA", "USER_RESOURCE", "PLAYER_DATA",
                                "PLAYER_IDLE_UPGRADE_DATA", "QUEST_DATA"})
            records[key] = store.HasKey(key) ? nlohmann::ordered_json(store.GetString(key)) : nullptr;
        return records;
    }

    std::filesystem::path folder;
};

TEST_F(GameBootTest, TheFirstRunPlaysTheFirstLevelOfTheFirstEpisode) {
    Boot();

    ASSERT_TRUE(game::IGameManager::Instance());
    EXPECT_EQ(State(), game::GameState::Gameplay);
    const auto level = game::IGameManager::Instance()->ProgressController()->ActiveLevel().Value();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Id(), 1);
    EXPECT_EQ(level->EpisodeId(), 1);
    EXPECT_EQ(GlobalVariables::GetString("NEXT LEVEL NAME"), "Level_001");
    EXPECT_EQ(GlobalVariables::GetInt("QD_LEVEL/LEVEL_NUMBER"), 1);
    // The level sits on top of the main scene; the menu is not loaded.
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "Level_001"}));
    EXPECT_EQ(SceneManager::GetSceneByName(GameScenes::kMainScene).buildIndex(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(GameBootTest, TheFirstRunSavesTheSixRecordsOfANewPlayer) {
    Boot();
    app::SaveGame();

    auto saved = Saved();
    // The idle clock starts at the time of the first boot.
    const auto idle = nlohmann::ordered_json::parse(saved["PLAYER_IDLE_UPGRADE_DATA"].get<std::string>());
    const auto started = idle["lastActivationTime"]["Value"].get<std::int64_t>();
    EXPECT_GT(started, 1'700'000'000);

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
    for (const auto& [key, text] : expected.items())
        EXPECT_EQ(saved[key], text) << key;
}

TEST_F(GameBootTest, ASecondBootOnTheSameFolderOpensTheMenu) {
    Boot();
    Restart();
    Boot();

    EXPECT_EQ(State(), game::GameState::Menu);
    EXPECT_FALSE(game::IGameManager::Instance()->ProgressController()->ActiveLevel().Value());
    EXPECT_EQ(GlobalVariables::GetString("NEXT LEVEL NAME"), "");
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "Menu"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
} // namespace rr::content
