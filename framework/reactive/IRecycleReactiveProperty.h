#pragma once

#include "framework/pools/IDespawnable.h"
#include "framework/pools/IPoolable.h"
#include "framework/reactive/IValueContainerStatus.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace rr::framework {

// The read-only face of a recycled cell: the reactive library's read-only property (so its operators
// apply), poolable and despawnable.
template <class T>
class IReadonlyRecycleReactiveProperty : public platform::rx::IReadOnlyReactiveProperty<T>,
                                         public IPoolable,
                                         public IDespawnable,
                                         public IContainerValueStatus,
                                         public IValueContainerStatus {};

// A poolable observable of T. It names the same interface as the read-only cell: a separate base
// deriving from IObservable<T> again would give the cell two observable bases.
template <class T>
using IRecycleObservable = IReadonlyRecycleReactiveProperty<T>;

// The writable cell.
template <class T>
class IRecycleReactiveProperty : public IReadonlyRecycleReactiveProperty<T> {
public:
    virtual void SetValue(T propertyValue) = 0;
};

} // namespace rr::framework
