#pragma once

#include "framework/lifetime/DisposableAction.h"
#include "framework/pools/ClassPool.h"
#include "framework/reactive/IRecycleReactiveProperty.h"
#include "framework/reactive/RecycleObserverTable.h"
#include "platform/rx/IObserver.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace rr::framework {

// A latest-value cell that is reused. Every set notifies every observer (no comparison with the
// previous value); a subscriber receives the current value at once when there is one. Release()
// completes and drops every observer and forgets the value, so the cell can serve again or go back
// to the class pool. An exception thrown by an observer propagates to the caller of the operation.
template <class T>
class RecycleReactiveProperty final : public IRecycleReactiveProperty<T>,
                                      public std::enable_shared_from_this<RecycleReactiveProperty<T>> {
public:
    RecycleReactiveProperty() : _observers(std::make_shared<RecycleObserverTable<T>>()) {}
    RecycleReactiveProperty(const RecycleReactiveProperty&) = delete;
    RecycleReactiveProperty& operator=(const RecycleReactiveProperty&) = delete;

    const T& Value() const override { return value; }
    bool HasValue() const override { return hasValue; }

    void SetValue(T propertyValue) override {
        value = std::move(propertyValue);
        hasValue = true;
        // Each observer reads the value afresh: an earlier one may have set it again.
        _observers->Walk([this](platform::rx::IObserver<T>& observer,
                                const std::shared_ptr<DisposableAction>&) { observer.OnNext(value); });
    }

    void Release() override {
        // A release asked for by an observer while this one completes it is the running one's job.
        if (releasing_) return;
        ReleasingScope scope(releasing_);
        hasValue = false;
        const std::uint64_t begun = _observers->NextSerial();
        _observers->Walk(
            [](platform::rx::IObserver<T>& observer, const std::shared_ptr<DisposableAction>& handle) {
                // Detached before the completion, so an observer that disposes its own handle while
                // being completed is not completed a second time.
                handle->Release();
                observer.OnCompleted();
            });
        // An observer that subscribed while the walk ran stays: to it the cell is empty, as to any
        // new subscriber, and it hears the next value.
        _observers->ClearMadeBefore(begun);
        value = T{};
    }

    // Releases the cell and puts it on the class pool of its exact type. A cell not held by a
    // shared_ptr has no pool to go to and is only released.
    void MakeDespawn() override {
        if (auto self = this->weak_from_this().lock()) {
            ClassPool::Despawn<RecycleReactiveProperty<T>>(std::move(self));
        } else {
            Release();
        }
    }

    std::shared_ptr<platform::rx::IObservable<T>> AsShared() const override {
        if (auto self = this->weak_from_this().lock())
            return std::const_pointer_cast<RecycleReactiveProperty>(self);
        return platform::rx::IObservable<T>::AsShared();
    }

protected:
    platform::rx::DisposablePtr SubscribeCore(platform::rx::ObserverPtr<T> observer) const override {
        auto handle = ClassPool::Spawn<DisposableAction>();
        // The handle may outlive the cell: it reaches the table weakly.
        handle->Initialize([table = std::weak_ptr<RecycleObserverTable<T>>(_observers), observer] {
            Remove(table, *observer);
        });
        _observers->Set(observer, handle);
        if (hasValue) observer->OnNext(value);
        return handle;
    }

private:
    // Completes the observer on every call, whether or not the table still holds it.
    static void Remove(const std::weak_ptr<RecycleObserverTable<T>>& table,
                       platform::rx::IObserver<T>& observer) {
        observer.OnCompleted();
        if (auto observers = table.lock()) observers->Remove(&observer);
    }

    class ReleasingScope {
    public:
        explicit ReleasingScope(bool& flag) : flag_(flag) { flag_ = true; }
        ~ReleasingScope() { flag_ = false; }
        ReleasingScope(const ReleasingScope&) = delete;
        ReleasingScope& operator=(const ReleasingScope&) = delete;

    private:
        bool& flag_;
    };

    T value{};
    bool hasValue = false;
    bool releasing_ = false;
    std::shared_ptr<RecycleObserverTable<T>> _observers;
};

} // namespace rr::framework
