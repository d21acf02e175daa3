#pragma once

#include "platform/remoteconfig/RemoteConfigValue.h"

#include <string_view>

namespace rr::game {

// Anything that takes remote values: it offers its defaults and is handed every value the
// remote-configuration service knows.
class IRemoteValue {
public:
    virtual ~IRemoteValue() = default;
    virtual const platform::RemoteDefaults& GetDefault() = 0;
    virtual void ApplyValue(std::string_view key, const platform::RemoteConfigValue& value) = 0;
};

} // namespace rr::game
