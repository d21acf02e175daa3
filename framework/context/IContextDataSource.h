#pragma once

#include "framework/context/IContext.h"

namespace rr::framework {

// Something that publishes its data into a given context.
class IContextDataSource {
public:
    virtual ~IContextDataSource() = default;
    virtual void Register(IContext& context) = 0;
};

} // namespace rr::framework
