#pragma once

namespace rr::framework {

// A plain object that can go back to a class pool. Release() runs when it is returned (not when it is
// taken again), so a spawned instance is in the state Release() left it in.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Release() = 0;
};

} // namespace rr::framework
