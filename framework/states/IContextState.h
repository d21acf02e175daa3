#pragma once

#include "framework/context/IContext.h"
#include "framework/context/ILifeTimeContext.h"
#include "framework/lifetime/ILifeTime.h"
#include "framework/pools/IPoolable.h"
#include "framework/routines/Routine.h"

#include <memory>

namespace rr::framework {

// A step of a flow run as a routine with a caller's context; exiting it ends its run.
class IContextState : public ILifeTimeContext, public IPoolable {
public:
    virtual Routine Execute(std::shared_ptr<IContext> context) = 0;
    virtual void Exit() = 0;
    virtual bool IsActive() const = 0;
    virtual const std::shared_ptr<ILifeTime>& LifeTime() const = 0;
};

} // namespace rr::framework
