#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "platform/rx/detail/SubjectCore.h"

#include <concepts>
#include <memory>
#include <utility>

namespace rr::platform::rx {

// An action that can be observed: Execute delivers its parameter to the subscribers when CanExecute
// is true. CanExecute follows an optional bool source. Dispose completes the subscribers, unhooks the
// source and turns CanExecute false for good. ReactiveCommand<> carries no value.
template <class T = Unit>
class ReactiveCommand final : public IObservable<T> {
public:
    ReactiveCommand() : ReactiveCommand(true) {}
    // CanExecute starts at `initial` and then follows `canExecuteSource`.
    explicit ReactiveCommand(const IObservable<bool>& canExecuteSource, bool initial = true)
        : ReactiveCommand(initial) {
        std::weak_ptr<ReactiveProperty<bool>> target = canExecute_;
        sourceSubscription_ = canExecuteSource.Subscribe([target](bool value) {
            if (auto property = target.lock()) property->SetValue(value);
        });
    }
    ~ReactiveCommand() override {
        if (sourceSubscription_) sourceSubscription_->Dispose();
    }
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    IReadOnlyReactiveProperty<bool>& CanExecute() { return *canExecute_; }
    const IReadOnlyReactiveProperty<bool>& CanExecute() const { return *canExecute_; }

    // Returns whether the command ran.
    bool Execute(const T& parameter) {
        if (disposed_ || !canExecute_->Value()) return false;
        core_->OnNext(parameter);
        return true;
    }
    bool Execute() requires std::same_as<T, Unit> { return Execute(Unit{}); }

    void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        if (auto subscription = std::move(sourceSubscription_)) subscription->Dispose();
        canExecute_->SetValue(false);
        core_->OnCompleted();
    }
    bool IsDisposed() const { return disposed_; }

    std::shared_ptr<IObservable<T>> AsShared() const override { return core_; }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        return core_->Subscribe(std::move(observer));
    }

private:
    explicit ReactiveCommand(bool initial)
        : core_(std::make_shared<detail::SubjectCore<T>>()),
          canExecute_(std::make_shared<ReactiveProperty<bool>>(initial)) {}

    std::shared_ptr<detail::SubjectCore<T>> core_;
    std::shared_ptr<ReactiveProperty<bool>> canExecute_;
    DisposablePtr sourceSubscription_;
    bool disposed_ = false;
};

} // namespace rr::platform::rx
