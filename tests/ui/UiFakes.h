/*
 * Gives UI tests a game manager and a save controller that can be set up by hand, plus a helper
 * for building object trees. A test fills the public fields of FakeUiManager and calls Publish,
 * which makes that object the game manager instance; code under test then reaches the services
 * through the getters. Those getters return the fields as they stand at the moment of the call, so
 * a test may swap a service even after publishing.
 */
#pragma once

#include "game/IGameManager.h"
#include "game/persistence/IGameDataController.h"
#include "game/profile/UserProfileModel.h"
#include "game/quests/IQuestController.h"
#include "game/resources/IGameResourceController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/rx/ReactiveCommand.h"

#include <memory>
#include <string>
#include <string_view>

namespace rr::ui::fakes {

// A new object under `parent`.
inline platform::Ref<platform::GameObject> Child(std::string name, const platform::Ref<platform::GameObject>& parent) {
    auto child = platform::GameObject::Create(std::move(name));
    // `parent` must hold an object, because its transform is taken without a check.
    child->transform().SetParent(&parent->transform(), false);
    return child;
}

// Saves nothing.
class NoSaves final : public game::IGameDataController {
public:
    // Both commands are plain members handed out by reference, so a test can execute or watch
    // them, and the references hold as long as this object lives.
    platform::rx::ReactiveCommand<>& ReloadCommand() override { return reload; }
    platform::rx::ReactiveCommand<>& SaveCommand() override { return save; }
    // Echoes the key and ignores the second argument, so the caller gets a name back although
    // nothing was stored under it.
    std::string KeepAside(std::string_view key, std::string_view) override { return std::string(key); }

private:
    platform::rx::ReactiveCommand<> reload;
    platform::rx::ReactiveCommand<> save;
};

// The composition root with what the menu's panels read: the profile, the resources and quests.
class FakeUiManager final : public platform::Behaviour, public game::IGameManager {
    RR_COMPONENT(FakeUiManager)

public:
    // Made up front, so UserProfile() gives a usable model with no set-up. The three pointers
    // below start null and must be filled by a test whose subject reads them.
    std::shared_ptr<game::UserProfileModel> profile = std::make_shared<game::UserProfileModel>();
    std::shared_ptr<game::IGameResourceController> resources;
    platform::Ref<game::IQuestController> quests;
    std::shared_ptr<game::IGameDataController> data;

    // Nothing else in this class sets the instance, so the test has to call this itself before the
    // code under test looks for a manager.
    void Publish() { SetInstance(platform::Ref<FakeUiManager>(this)); }

    std::shared_ptr<game::IGameDataController> DataController() const override { return data; }
    // Getters that return null have no field behind them: a panel that starts to use one of these
    // services needs a field added here first.
    std::shared_ptr<game::IGameStateController> GameStateController() const override { return nullptr; }
    std::shared_ptr<game::IAdsUpgradeController> AdsUpgradeController() const override { return nullptr; }
    std::shared_ptr<game::IProgressController> ProgressController() const override { return nullptr; }
    platform::Ref<game::ISceneController> SceneController() const override { return nullptr; }
    std::shared_ptr<game::IGameResourceController> ResourceController() const override { return resources; }
    std::shared_ptr<game::IVehiclesController> VehiclesController() const override { return nullptr; }
    std::shared_ptr<game::IOfflineUpgradeController> OfflineUpgradeController() const override {
        return nullptr;
    }
    platform::Ref<game::IQuestController> QuestController() const override { return quests; }
    std::shared_ptr<game::IUserProfileData> UserProfile() const override { return profile; }
    std::shared_ptr<game::ILevelsMapData> LevelsMap() const override { return nullptr; }
    std::shared_ptr<game::IVehiclesMapData> VehiclesMap() const override { return nullptr; }
    std::shared_ptr<game::ILevelsRewardsData> LevelsRewardsMap() const override { return nullptr; }
    std::shared_ptr<game::IAdsUpgradeConfiguration> AdsUpgradesData() const override { return nullptr; }
    std::shared_ptr<game::IAdsConfiguration> AdsConfiguration() const override { return nullptr; }
    std::shared_ptr<game::IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const override {
        return nullptr;
    }
    bool EnableRemoteConfig() const override { return false; }
};

} // namespace rr::ui::fakes
