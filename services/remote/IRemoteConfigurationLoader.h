#pragma once

#include "game/remote/IRemoteValue.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"

#include <memory>

namespace rr::services {

class IRemoteConfigurationLoader {
public:
    virtual ~IRemoteConfigurationLoader() = default;
    // One reload for the model, started on subscription: emits once on the main thread when it has
    // finished and completes, or completes without a value when it gave up.
    virtual platform::rx::Stream<platform::rx::Unit>
    UpdateRemoteAsync(std::shared_ptr<game::IRemoteValue> model) = 0;
};

} // namespace rr::services
