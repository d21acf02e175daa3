#pragma once

#include "framework/context/ILifeTimeContext.h"
#include "framework/context/ITypeData.h"
#include "platform/rx/IDisposable.h"

namespace rr::framework {

// A typed data context with an owner's lifetime, handed between node ports, states and flow commands.
class IContext : public ITypeData, public platform::rx::IDisposable, public ILifeTimeContext {};

} // namespace rr::framework
