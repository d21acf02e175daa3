#pragma once

#include "framework/routines/Routine.h"
#include "platform/core/Asset.h"

#include <memory>

namespace rr::framework {

// A configuration asset that is a routine over a context. The asset initialises itself once, on the
// first step of its first run, for the life of the process; each run then runs OnExecute's routine to
// its end and ends.
template <class TContext>
class AssetRoutine : public platform::Asset {
public:
    virtual Routine Execute(TContext context) {
        // The run keeps the asset alive when it is held by a shared_ptr.
        return Run(weak_from_this().lock(), this, std::move(context));
    }

protected:
    virtual void OnInitialize() {}
    virtual Routine OnExecute(TContext context) = 0;

    bool _initialized = false;

private:
    static Routine Run([[maybe_unused]] std::shared_ptr<platform::Asset> keep, AssetRoutine* self,
                       TContext context) {
        if (!self->_initialized) {
            self->_initialized = true;
            self->OnInitialize();
        }
        co_yield self->OnExecute(std::move(context));
    }
};

} // namespace rr::framework
