/*
 * Holds the idle upgrade state as two observable values. Code given the interface gets them as
 * read-only properties, while code holding the concrete model can set the public fields and save
 * or load them.
 */
#pragma once

#include "game/profile/RecordJson.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>

namespace rr::game {

class IUserIdleUpgradeData {
public:
    virtual ~IUserIdleUpgradeData() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& LastActivationTime() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const = 0;
};

// Saved as "PLAYER_IDLE_UPGRADE_DATA". `lastActivationTime` is in Unix seconds (UTC).
class UserIdleUpgradeModel final : public IUserIdleUpgradeData {
public:
    platform::rx::ReactiveProperty<std::int32_t> lastActivationTime{0};
    // A new profile starts at level 1, with the activation time at 0.
    platform::rx::ReactiveProperty<std::int32_t> level{1};

    // Returns a reference into this object, so it must not be used after the model is destroyed.
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& LastActivationTime() const override {
        return lastActivationTime;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const override { return level; }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

} // namespace rr::game
