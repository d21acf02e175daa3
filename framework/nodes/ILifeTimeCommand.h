#pragma once

#include "framework/lifetime/ILifeTime.h"

#include <memory>

namespace rr::framework {

// Sets something up for as long as the given lifetime lasts and registers its undoing with it.
class ILifeTimeCommand {
public:
    virtual ~ILifeTimeCommand() = default;
    virtual void Execute(const std::shared_ptr<ILifeTime>& lifeTime) = 0;
};

} // namespace rr::framework
