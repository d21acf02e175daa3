#pragma once

#include "framework/context/ILifeTimeContext.h"
#include "platform/rx/IDisposable.h"

namespace rr::framework {

// A service: disposing it ends everything it registered with its lifetime.
class IGameController : public platform::rx::IDisposable, public ILifeTimeContext {};

} // namespace rr::framework
