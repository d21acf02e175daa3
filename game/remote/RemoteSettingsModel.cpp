/*
 * Ties each remote key to a reactive cell and writes incoming values into the cells. ApplyValue
 * hands a value to the RemoteModel, whose setter updates the cell or, for a typed setting that
 * cannot be read, reports the text and leaves the cell alone. The log command then runs in either
 * case. The constructor binds the keys while the cells still hold their initial values, which is
 * how these become the remote defaults.
 */
#include "game/remote/RemoteSettingsModel.h"

#include "framework/logging/GameLog.h"

#include <fmt/format.h>

namespace rr::game {
namespace {

using platform::RemoteConfigValue;
using platform::RemoteVariant;

// A remote text that is not of the setting's kind is reported and the setting keeps its value, so a
// broken console entry cannot turn a delay or a level into 0.
void Malformed(std::string_view key, const RemoteConfigValue& value, std::string_view kind) {
    framework::GameLog::LogError(
        fmt::format("Remote value of \"{}\" is not {}: \"{}\"; the setting keeps its value", key, kind,
                    value.StringValue()));
}

template <class T, class Read>
RemoteModel::Setter SetterOf(std::string_view key, platform::rx::ReactiveProperty<T>& cell,
                             std::string_view kind, Read read) {
    // The cell is held by reference, and key and kind are views, so the cell and both texts must
    // outlive the setter. The keys and kinds used here are string literals.
    return [key, &cell, kind, read](const RemoteConfigValue& value) {
        if (const auto typed = read(value)) {
            cell.SetValue(static_cast<T>(*typed));
        } else {
            Malformed(key, value, kind);
        }
    };
}

template <class T>
RemoteModel::Getter GetterOf(const platform::rx::ReactiveProperty<T>& cell) {
    // The cell is read at each call: once during binding for the default, later for the current
    // value in ToString.
    return [&cell] { return RemoteVariant(cell.Value()); };
}

} // namespace

RemoteSettingsModel::RemoteSettingsModel() {
    BindKeys();
    logSubscription = logStateCommand.Throttle(0.02, platform::rx::TimeBase::Real).Subscribe([this] {
        framework::GameLog::LogRuntime(ToString());
    });
}

RemoteSettingsModel::~RemoteSettingsModel() {
    // The callback uses this object, so a log still waiting out its 20 ms must not run after
    // destruction.
    if (logSubscription) logSubscription->Dispose();
}

void RemoteSettingsModel::BindKeys() {
    constexpr std::string_view whole = "a whole number";
    constexpr std::string_view boolean = "a boolean";
    const auto asLong = [](const RemoteConfigValue& v) { return v.TryLong(); };
    const auto asBool = [](const RemoteConfigValue& v) { return v.TryBool(); };
    // These helpers capture locals by reference and are used only inside BindKeys. The setters
    // they build keep their own copies of the reader and the views.
    const auto bindLong = [&](std::string_view key, Cell<std::int64_t>& cell) {
        remoteModel.BindRemoteMethod(key, SetterOf(key, cell, whole, asLong), GetterOf(cell));
    };
    const auto bindBool = [&](std::string_view key, Cell<bool>& cell) {
        remoteModel.BindRemoteMethod(key, SetterOf(key, cell, boolean, asBool), GetterOf(cell));
    };

    bindLong(DoubleRewardEnabledLevelKey, doubleRewardEnabledLevel);
    bindLong(InterstitialEnabledLevelKey, interstitialEnabledLevel);
    // Bound by hand because the cell is a float while the remote value is read as a whole number:
    // 45 becomes 45.0.
    remoteModel.BindRemoteMethod(InterstitialDelayKey,
                                 SetterOf(InterstitialDelayKey, interstitialDelay, whole, asLong),
                                 GetterOf(interstitialDelay));
    bindLong(LevelGroupIdKey, levelGroupId);
    bindLong(AdsUpgradeStartLevelKey, adsUpgradeStartLevel);
    bindLong(AdsUpgradePeriodKey, adsUpgradePeriod);
    bindLong(ReviveStartLevelKey, activateReviveAtLevel);
    // Any text is taken as it is, an empty one included, so this setting has no malformed case.
    remoteModel.BindRemoteMethod(
        MainMenuSceneNameKey,
        [this](const RemoteConfigValue& value) { mainMenuSceneName.SetValue(value.StringValue()); },
        GetterOf(mainMenuSceneName));
    bindBool(GameConsoleEnabledKey, gameConsoleEnabled);
    bindBool(CheatModeEnabledKey, cheatModeEnabled);
    bindLong(LevelReviveLimitKey, levelReviveLimit);
    bindBool(QuestActiveKey, questsActive);
    // Only the low 32 bits of the remote number are kept.
    remoteModel.BindRemoteMethod(QuestsStartLevelKey,
                                 SetterOf(QuestsStartLevelKey, questsStartLevel, whole,
                                          [](const RemoteConfigValue& v) -> std::optional<std::int32_t> {
                                              const auto number = v.TryLong();
                                              if (!number) return std::nullopt;
                                              // 4294967300 is 2^32 + 4 and becomes 4, while -1
                                              // stays -1. The steps through unsigned types do the
                                              // cut to 32 bits.
                                              return static_cast<std::int32_t>(static_cast<std::uint32_t>(
                                                  static_cast<std::uint64_t>(*number)));
                                          }),
                                 GetterOf(questsStartLevel));
}

void RemoteSettingsModel::ApplyValue(std::string_view key, const platform::RemoteConfigValue& value) {
    remoteModel.ApplyValue(key, value);
    // Runs for unknown keys and malformed values too, so they also restart the 20 ms wait.
    logStateCommand.Execute();
}

} // namespace rr::game
