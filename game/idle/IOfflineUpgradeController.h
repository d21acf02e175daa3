#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveCommand.h"

#include <cstdint>

namespace rr::game {

struct ResourceData;

// The idle upgrade: its level, the offered offline reward, and the level-up and take-or-double
// commands.
class IOfflineUpgradeController {
public:
    virtual ~IOfflineUpgradeController() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsRewardAvailable() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsUpgradeAvailable() const = 0;
    // A status check 100 ms after the last execution of a burst.
    virtual platform::rx::ReactiveCommand<>& UpdateCommand() = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<ResourceData>& OfflineReward() const = 0;
    // Nothing publishes on it.
    virtual const platform::rx::IObservable<std::int32_t>& UpgradeLevelUp() const = 0;
    // A level-up attempt 100 ms after the last execution of a burst.
    virtual platform::rx::ReactiveCommand<>& LeveUpCommand() = 0;
    // false takes the offered reward, true doubles it through a rewarded advertisement.
    virtual platform::rx::ReactiveCommand<bool>& TryApplyReward() = 0;
};

} // namespace rr::game
