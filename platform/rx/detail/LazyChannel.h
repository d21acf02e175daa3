#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SubjectCore.h"

#include <memory>

namespace rr::platform::rx::detail {

// A stream created on first observation, so unobserved kinds of change cost nothing.
template <class E>
class LazyChannel {
public:
    Stream<E> Observe() {
        if (!core_) core_ = std::make_shared<SubjectCore<E>>();
        return Stream<E>(core_);
    }
    bool Observed() const { return core_ != nullptr; }
    void Publish(const E& event) {
        if (core_) core_->OnNext(event);
    }
    // Later observers are told at once that the stream ended.
    void Complete() {
        if (!core_) core_ = std::make_shared<SubjectCore<E>>();
        core_->OnCompleted();
    }

private:
    std::shared_ptr<SubjectCore<E>> core_;
};

} // namespace rr::platform::rx::detail
