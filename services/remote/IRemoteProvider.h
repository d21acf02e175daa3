#pragma once

#include "framework/pools/IPoolable.h"
#include "game/remote/IRemoteValue.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/ReactiveCommand.h"

#include <memory>

namespace rr::services {

// The registry of remote values: their defaults merged, every remote value handed to each of them.
class IRemoteProvider : public game::IRemoteValue, public framework::IPoolable {
public:
    // Executing it starts a reload, abandoning one still running.
    virtual platform::rx::ReactiveCommand<>& ReloadCommand() = 0;
    // Disposing the handle unregisters the value again.
    virtual platform::rx::DisposablePtr Register(std::shared_ptr<game::IRemoteValue> remoteValue) = 0;
};

} // namespace rr::services
