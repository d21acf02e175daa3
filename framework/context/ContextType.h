#pragma once

#include "framework/pools/ClassPool.h"
#include "framework/reactive/IValueContainerStatus.h"
#include "framework/reactive/RecycleReactiveProperty.h"

#include <memory>
#include <type_traits>

namespace rr::framework {

// The key of one value slot of a typed data context: the static type named at the call. One object
// per type for the whole process (its address is the identity); it also knows how to make and drive
// that type's slot, so the contexts' virtual core can stay untyped.
class ContextType {
public:
    template <class T>
    static const ContextType& Of() {
        using Key = std::remove_cvref_t<T>;
        static const ContextType type{&CreateSlot<Key>, &PublishTo<Key>, &ValueOf<Key>, &ReleaseSlot<Key>};
        return type;
    }

    // A released cell of the type from the class pool.
    std::shared_ptr<IValueContainerStatus> Create() const { return create_(); }
    // `value` points to a value of the type.
    void Publish(IValueContainerStatus& slot, const void* value) const { publish_(slot, value); }
    // Points to the slot's current value.
    const void* Value(IValueContainerStatus& slot) const { return value_(slot); }
    void Release(IValueContainerStatus& slot) const { release_(slot); }

    ContextType(const ContextType&) = delete;
    ContextType& operator=(const ContextType&) = delete;

private:
    using CreateFn = std::shared_ptr<IValueContainerStatus> (*)();
    using PublishFn = void (*)(IValueContainerStatus&, const void*);
    using ValueFn = const void* (*)(IValueContainerStatus&);
    using ReleaseFn = void (*)(IValueContainerStatus&);

    ContextType(CreateFn create, PublishFn publish, ValueFn value, ReleaseFn release)
        : create_(create), publish_(publish), value_(value), release_(release) {}

    template <class T>
    static RecycleReactiveProperty<T>& Cell(IValueContainerStatus& slot) {
        return static_cast<RecycleReactiveProperty<T>&>(slot);
    }
    template <class T>
    static std::shared_ptr<IValueContainerStatus> CreateSlot() {
        return ClassPool::Spawn<RecycleReactiveProperty<T>>();
    }
    template <class T>
    static void PublishTo(IValueContainerStatus& slot, const void* value) {
        Cell<T>(slot).SetValue(*static_cast<const T*>(value));
    }
    template <class T>
    static const void* ValueOf(IValueContainerStatus& slot) {
        return &Cell<T>(slot).Value();
    }
    template <class T>
    static void ReleaseSlot(IValueContainerStatus& slot) {
        Cell<T>(slot).Release();
    }

    CreateFn create_;
    PublishFn publish_;
    ValueFn value_;
    ReleaseFn release_;
};

} // namespace rr::framework
