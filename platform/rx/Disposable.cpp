/*
 * Wraps a callable as a disposable or hands out one that does nothing. An ActionDisposable runs
 * its action at most once, by giving it up on the first Dispose.
 */
#include "platform/rx/Disposable.h"

#include <utility>

namespace rr::platform::rx {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void Dispose() override {
        if (!action_) return;
        // Moved out first so that a Dispose from inside the action is a no-op.
        auto action = std::move(action_);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
        // check above.
        action_ = nullptr;
        action();
    }

private:
    std::function<void()> action_;
};

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};

} // namespace

DisposablePtr Disposable::Create(std::function<void()> action) {
    if (!action) return Empty();
    return std::make_shared<ActionDisposable>(std::move(action));
}

DisposablePtr Disposable::Empty() {
    static const DisposablePtr empty = std::make_shared<EmptyDisposable>();
    return empty;
}

} // namespace rr::platform::rx
