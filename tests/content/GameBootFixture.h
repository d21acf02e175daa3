#pragma once

#include "app/App.h"
#include "app/Autopilot.h"
#include "app/LevelOutcome.h"
#include "content/LevelScenes.h"
#include "game/IGameManager.h"
#include "game/state/IGameStateController.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/io/PreferencesStore.h"
#include "tests/support/DataFolderFixture.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rr::content {

// The game booted as the app boots it, on a data folder of its own that lives across boots.
class GameBootFixture : public test::DataFolderFixture {
protected:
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

    // Plays the level under the autopilot until it ends (or the limit), then lets the last
    // survivor's jump and pose blend play out; the level outcome's part of the run's line.
    nlohmann::ordered_json Play(std::int32_t id, double limit = 120.0) {
        platform::fsm::GlobalVariables::SetString("NEXT LEVEL NAME", LevelScenes::SceneName(id));
        std::optional<app::Autopilot> autopilot;
        autopilot.emplace();
        const app::LevelOutcome outcome;
        const double end = platform::Time::time() + limit;
        while (!outcome.Ended() && platform::Time::time() < end) StepFrames(1);
        StepSeconds(1.5);
        nlohmann::ordered_json line;
        outcome.Describe(line);
        return line;
    }

    static game::GameState State() {
        return game::IGameManager::Instance()->GameStateController()->State().Value();
    }
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < platform::SceneManager::sceneCount(); ++i)
            names.push_back(platform::SceneManager::GetSceneAt(i).name());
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
};

} // namespace rr::content
