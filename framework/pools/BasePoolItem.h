#pragma once

#include "framework/pools/IPoolable.h"

#include <memory>
#include <string>

namespace rr::framework {

// The type-erased face of one type's stack of pooled instances (ClassPoolItem<T>). Containers work
// through it so that their virtual operations need not be templates.
class BasePoolItem : public IPoolable {
public:
    std::string typeName;
    int count = 0;

    void Release() override {}

    // The instance on top as a shared_ptr<void> that holds a T, or empty.
    virtual std::shared_ptr<void> PopErased() = 0;
    // `item` must hold a T of this pool.
    virtual void PushErased(std::shared_ptr<void> item) = 0;
    // Whether the instance at `address` (a T of this pool) is idle in it.
    virtual bool HoldsErased(const void* address) const = 0;
};

} // namespace rr::framework
