#pragma once

#include "app/App.h"
#include "game/IGameManager.h"
#include "game/state/IGameStateController.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/io/PreferencesStore.h"
#include "tests/support/DataFolderFixture.h"

#include <nlohmann/json.hpp>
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
