#include "framework/nodes/TypeDataBrodcaster.h"

#include "framework/logging/GameLog.h"

#include <algorithm>

namespace rr::framework {

namespace {

// Marks a broadcaster as walking for one walk; false when it already was (a cycle).
class WalkGuard {
public:
    explicit WalkGuard(bool& walking) : walking_(walking), entered_(!walking) { walking_ = true; }
    ~WalkGuard() {
        if (entered_) walking_ = false;
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    bool entered() const { return entered_; }

private:
    bool& walking_;
    bool entered_;
};

} // namespace

void TypeDataBrodcaster::Connect(const std::shared_ptr<IContextWriter>& writer) {
    if (writer) _registeredItems.push_back(writer);
}

void TypeDataBrodcaster::Disconnect(const IContextWriter& writer) {
    std::erase_if(_registeredItems, [&](const std::weak_ptr<IContextWriter>& item) {
        auto locked = item.lock();
        return !locked || locked.get() == &writer;
    });
}

void TypeDataBrodcaster::PublishValue(const ContextType& type, const void* value) {
    WalkGuard guard(walking_);
    if (!guard.entered()) {
        GameLog::LogError("Writer cycle: a publish came back to its own broadcaster and was cut");
        return;
    }
    // By index, length read anew: a writer connected during the walk still receives this publish.
    for (std::size_t i = 0; i < _registeredItems.size(); ++i) {
        if (auto writer = _registeredItems[i].lock()) writer->PublishValue(type, value);
    }
}

void TypeDataBrodcaster::CleanUp() {
    WalkGuard guard(walking_);
    if (!guard.entered()) {
        GameLog::LogError("Writer cycle: a clean-up came back to its own broadcaster and was cut");
        return;
    }
    for (std::size_t i = 0; i < _registeredItems.size(); ++i) {
        if (auto writer = _registeredItems[i].lock()) writer->CleanUp();
    }
}

void TypeDataBrodcaster::Release() {
    _registeredItems.clear();
}

} // namespace rr::framework
