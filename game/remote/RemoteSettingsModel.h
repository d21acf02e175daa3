/*
 * Holds the remote settings as reactive cells and shows them from two sides. Game code reads them
 * through the read-only properties of IRemoteSettingsData, while remote values come in by key
 * through IRemoteValue and reach the cells by way of remoteModel. Both sides work on the same
 * cells, so a subscriber to a property sees the change that ApplyValue makes. A new setting needs
 * a key, a cell, an accessor and a binding in BindKeys.
 */
#pragma once

#include "game/remote/IRemoteSettingsData.h"
#include "game/remote/IRemoteValue.h"
#include "game/remote/RemoteModel.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <string>

namespace rr::game {

// The remote settings held by the profile (never saved): every start begins from these defaults.
// The remote-configuration provider writes the fields through ApplyValue when values arrive; a
// batch of applied values is logged once, 20 ms after the last of them.
class RemoteSettingsModel final : public IRemoteSettingsData, public IRemoteValue {
public:
    // ApplyValue finds a setting by exactly this text, so a key that differs from the remote one
    // leaves its setting at the initial value. The setters keep views of these literals and not
    // copies.
    static constexpr const char* DoubleRewardEnabledLevelKey = "start_double_reward_at_level";
    static constexpr const char* InterstitialEnabledLevelKey = "start_interstitial_at_level";
    static constexpr const char* InterstitialDelayKey = "interstitial_delay";
    static constexpr const char* LevelGroupIdKey = "level_group_id";
    static constexpr const char* AdsUpgradeStartLevelKey = "ads_upgrades_at_level";
    static constexpr const char* AdsUpgradePeriodKey = "ads_upgrades_period";
    // Belongs to activateReviveAtLevel, although the names differ.
    static constexpr const char* ReviveStartLevelKey = "start_revive_at_level";
    static constexpr const char* MainMenuSceneNameKey = "main_menu_scene_name";
    static constexpr const char* GameConsoleEnabledKey = "game_console_enabled";
    static constexpr const char* CheatModeEnabledKey = "cheats_availability";
    static constexpr const char* LevelReviveLimitKey = "level_revive_limit";
    static constexpr const char* QuestActiveKey = "quests_active";
    static constexpr const char* QuestsStartLevelKey = "quests_start_level";

    // The writable side of a setting. The accessors below return the same object as a read-only
    // Property.
    template <class T>
    using Cell = platform::rx::ReactiveProperty<T>;

    RemoteSettingsModel();
    ~RemoteSettingsModel() override;
    // The bound setters and getters point at this object.
    RemoteSettingsModel(const RemoteSettingsModel&) = delete;
    RemoteSettingsModel& operator=(const RemoteSettingsModel&) = delete;

    // The defaults were taken when the constructor bound the keys, so values applied later do not
    // change them.
    const platform::RemoteDefaults& GetDefault() override { return remoteModel.GetDefault(); }
    void ApplyValue(std::string_view key, const platform::RemoteConfigValue& value) override;
    std::string ToString() const { return remoteModel.ToString(); }

    // Its setters and getters refer to the cells of this object, so they must not be called once
    // it is gone.
    RemoteModel remoteModel;
    // Executing it directly also logs the settings, under the same 20 ms wait as ApplyValue.
    platform::rx::ReactiveCommand<> logStateCommand;

    // The initial values from here on are also what GetDefault offers, so changing one changes the
    // default for its key.
    Cell<std::int64_t> doubleRewardEnabledLevel{0};
    Cell<std::int64_t> interstitialEnabledLevel{0};
    Cell<std::int64_t> activateReviveAtLevel{0};
    // Remote values for this cell are read as whole numbers, so a fraction can come only from code
    // that sets the cell.
    Cell<float> interstitialDelay{60.0f};
    Cell<std::int64_t> levelGroupId{0};
    Cell<std::int64_t> adsUpgradeStartLevel{7};
    Cell<std::int64_t> adsUpgradePeriod{7};
    Cell<std::string> mainMenuSceneName{std::string("MainMenu")};
    Cell<bool> gameConsoleEnabled{false};
    Cell<bool> cheatModeEnabled{false};
    Cell<std::int64_t> levelReviveLimit{1};
    Cell<bool> questsActive{false};
    // The one 32-bit whole number among the cells, which is why its binding narrows the remote
    // value.
    Cell<std::int32_t> questsStartLevel{4};

    // Each accessor returns a reference to the cell itself, valid only as long as this object
    // lives.
    const Property<std::int64_t>& DoubleRewardEnabledLevel() const override {
        return doubleRewardEnabledLevel;
    }
    const Property<std::int64_t>& InterstitialEnabledLevel() const override {
        return interstitialEnabledLevel;
    }
    const Property<float>& InterstitialDelay() const override { return interstitialDelay; }
    const Property<std::int64_t>& LevelGroupId() const override { return levelGroupId; }
    const Property<std::int64_t>& AdsUpgradeStartLevel() const override { return adsUpgradeStartLevel; }
    const Property<std::int64_t>& AdsUpgradePeriod() const override { return adsUpgradePeriod; }
    const Property<std::int64_t>& ActivateReviveAtLevel() const override { return activateReviveAtLevel; }
    const Property<std::string>& MainMenuSceneName() const override { return mainMenuSceneName; }
    const Property<bool>& GameConsoleEnabled() const override { return gameConsoleEnabled; }
    const Property<bool>& CheatModeEnabled() const override { return cheatModeEnabled; }
    const Property<std::int64_t>& LevelReviveLimit() const override { return levelReviveLimit; }
    const Property<bool>& QuestsActive() const override { return questsActive; }
    const Property<std::int32_t>& QuestsStartLevel() const override { return questsStartLevel; }

private:
    // Runs once, from the constructor. A cell left out of it gets no remote value and is missing
    // from GetDefault and ToString.
    void BindKeys();

    // Kept so that the destructor can end the log callback, which calls ToString on this object.
    platform::rx::DisposablePtr logSubscription;
};

} // namespace rr::game
