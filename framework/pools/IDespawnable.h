#pragma once

namespace rr::framework {

// An object that knows its own pool and returns itself to it.
class IDespawnable {
public:
    virtual ~IDespawnable() = default;
    virtual void MakeDespawn() = 0;
};

} // namespace rr::framework
