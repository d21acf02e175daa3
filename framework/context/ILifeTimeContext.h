#pragma once

namespace rr::framework {

// Marks an object that owns a lifetime. It carries no operation: owners that hand their lifetime out
// do it through a LifeTime() member of their own.
class ILifeTimeContext {
public:
    virtual ~ILifeTimeContext() = default;
};

} // namespace rr::framework
