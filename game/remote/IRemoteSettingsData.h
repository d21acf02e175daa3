#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

#include <cstdint>
#include <string>

namespace rr::game {

// The typed remote settings. Each holds its default until the remote value arrives; a subscriber
// gets the current value at once and every change after it.
class IRemoteSettingsData {
public:
    template <class T>
    using Property = platform::rx::IReadOnlyReactiveProperty<T>;

    virtual ~IRemoteSettingsData() = default;
    virtual const Property<std::int64_t>& DoubleRewardEnabledLevel() const = 0;
    virtual const Property<std::int64_t>& InterstitialEnabledLevel() const = 0;
    virtual const Property<float>& InterstitialDelay() const = 0;
    virtual const Property<std::int64_t>& LevelGroupId() const = 0;
    virtual const Property<std::int64_t>& AdsUpgradeStartLevel() const = 0;
    virtual const Property<std::int64_t>& AdsUpgradePeriod() const = 0;
    virtual const Property<std::int64_t>& ActivateReviveAtLevel() const = 0;
    virtual const Property<std::string>& MainMenuSceneName() const = 0;
    virtual const Property<bool>& GameConsoleEnabled() const = 0;
    virtual const Property<bool>& CheatModeEnabled() const = 0;
    virtual const Property<std::int64_t>& LevelReviveLimit() const = 0;
    virtual const Property<bool>& QuestsActive() const = 0;
    virtual const Property<std::int32_t>& QuestsStartLevel() const = 0;
};

} // namespace rr::game
