#pragma once

#include "framework/context/ContextType.h"
#include "framework/context/IContextWriter.h"
#include "framework/context/IReadOnlyData.h"
#include "framework/pools/IPoolable.h"
#include "framework/reactive/IValueContainerStatus.h"
#include "framework/reactive/RecycleReactiveProperty.h"
#include "platform/rx/IObservable.h"

#include <memory>

namespace rr::framework {

// A typed data context: one latest-value slot per type. Publish<T> sets the slot of T and notifies
// its subscribers; Receive<T>() is the slot itself, replaying the current value to a new subscriber;
// Get<T>() reads it.
class ITypeData : public IPoolable,
                  public IContextWriter,
                  public IValueContainerStatus,
                  public IReadOnlyData {
public:
    template <class T>
    platform::rx::Stream<std::remove_cvref_t<T>> Receive() {
        using Key = std::remove_cvref_t<T>;
        return platform::rx::Stream<Key>(
            std::static_pointer_cast<RecycleReactiveProperty<Key>>(ReceiveSlot(ContextType::Of<Key>())));
    }

    // The slot of the type `type` stands for, made when missing; always a RecycleReactiveProperty of
    // that type.
    virtual std::shared_ptr<IValueContainerStatus> ReceiveSlot(const ContextType& type) = 0;
};

} // namespace rr::framework
