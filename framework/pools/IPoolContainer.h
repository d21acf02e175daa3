#pragma once

#include "framework/pools/ClassPoolItem.h"

#include <memory>

namespace rr::framework {

// Where the class pool keeps its instances. The typed operations are a front-end over a virtual core
// that receives the pool of the type named at the call.
class IPoolContainer {
public:
    virtual ~IPoolContainer() = default;

    template <class T>
    bool Contains() {
        return ContainsIn(ClassPoolItem<T>::Instance());
    }

    template <class T>
    std::shared_ptr<T> Pop() {
        return std::static_pointer_cast<T>(PopFrom(ClassPoolItem<T>::Instance()));
    }

    template <class T>
    void Push(std::shared_ptr<T> item) {
        PushTo(ClassPoolItem<T>::Instance(), std::move(item));
    }

    // Whether the instance is idle in T's pool already.
    template <class T>
    bool Holds(const T* item) {
        return HoldsIn(ClassPoolItem<T>::Instance(), item);
    }

protected:
    virtual bool ContainsIn(BasePoolItem& pool) = 0;
    virtual std::shared_ptr<void> PopFrom(BasePoolItem& pool) = 0;
    virtual void PushTo(BasePoolItem& pool, std::shared_ptr<void> item) = 0;
    virtual bool HoldsIn(BasePoolItem& pool, const void* item) = 0;
};

} // namespace rr::framework
