#include "framework/lifetime/LifeTime.h"

#include <utility>

namespace rr::framework {
namespace {

// Puts a callback back into its slot however the call ends, so a callback that registers more (and
// so grows the list under it) never runs from storage that moved.
class SlotReturn {
public:
    SlotReturn(std::vector<std::function<void()>>& list, std::size_t index)
        : list_(list), index_(index), callback_(std::move(list[index])) {}
    ~SlotReturn() {
        if (index_ < list_.size()) list_[index_] = std::move(callback_);
    }
    SlotReturn(const SlotReturn&) = delete;
    SlotReturn& operator=(const SlotReturn&) = delete;

    void Invoke() {
        if (callback_) callback_();
    }

private:
    std::vector<std::function<void()>>& list_;
    std::size_t index_;
    std::function<void()> callback_;
};

class ReleasingFlag {
public:
    explicit ReleasingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ReleasingFlag() { flag_ = false; }
    ReleasingFlag(const ReleasingFlag&) = delete;
    ReleasingFlag& operator=(const ReleasingFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

ILifeTime& LifeTime::AddCleanUpAction(std::function<void()> cleanAction) {
    if (cleanAction) cleanupActions.push_back(std::move(cleanAction));
    return *this;
}

ILifeTime& LifeTime::AddDispose(platform::rx::DisposablePtr item) {
    if (item) disposables.push_back(std::move(item));
    return *this;
}

void LifeTime::Release() {
    // A release asked for from inside this lifetime's own callbacks is already being done by the
    // running one; walking the lists a second time would run entries twice and out of order.
    if (releasing_) return;
    // A callback may free the owner, and with it the last other reference to this lifetime.
    const auto keepAlive = weak_from_this().lock();
    ReleasingFlag releasing(releasing_);

    _isTerminated = true;

    // Everything counted now runs; what callbacks add lands past the count and is dropped below,
    // except disposables added by clean-up callbacks, which are counted after them.
    for (std::size_t i = cleanupActions.size(); i-- > 0;) {
        SlotReturn slot(cleanupActions, i);
        slot.Invoke();
    }
    for (std::size_t i = disposables.size(); i-- > 0;) {
        auto item = disposables[i];
        item->Dispose();
    }

    cleanupActions.clear();
    disposables.clear();
}

void LifeTime::Restart() {
    Release();
    _isTerminated = false;
}

} // namespace rr::framework
