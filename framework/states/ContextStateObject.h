#pragma once

#include "platform/core/Asset.h"

namespace rr::framework {

// An empty configuration asset of the state library; flows derive their own.
class ContextStateObject : public platform::Asset {
    RR_ASSET(ContextStateObject)
};

} // namespace rr::framework
