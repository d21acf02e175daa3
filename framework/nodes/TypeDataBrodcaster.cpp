/*
 * Fans one call out to a list of weakly held writers while letting that list change under the
 * walk. Publishing and cleaning up both open a WalkGuard, whose `walking_` flag detects re-entry
 * and tells Disconnect to blank entries instead of erasing them. The guard then removes the blanks
 * when the outer walk ends.
 */
#include "framework/nodes/TypeDataBrodcaster.h"

#include "framework/logging/GameLog.h"

#include <algorithm>
#include <utility>

namespace rr::framework {

// Marks the broadcaster as walking for one walk (entered() is false when it already was: a cycle),
// and sweeps out what was disconnected during the walk once it ends.
class TypeDataBrodcaster::WalkGuard {
public:
    // `entered_` reads the flag before the body sets it, so only the outermost guard gets true.
    explicit WalkGuard(TypeDataBrodcaster& owner) : owner_(owner), entered_(!owner.walking_) {
        owner_.walking_ = true;
    }
    ~WalkGuard() {
        // A nested guard must leave the flag alone, since the outer walk is still running.
        if (!entered_) return;
        owner_.walking_ = false;
        if (std::exchange(owner_.sweep_, false)) {
            std::erase_if(owner_._registeredItems,
                          [](const std::weak_ptr<IContextWriter>& item) { return item.expired(); });
        }
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    bool entered() const { return entered_; }

private:
    TypeDataBrodcaster& owner_;
    bool entered_;
};

void TypeDataBrodcaster::Connect(const std::shared_ptr<IContextWriter>& writer) {
    if (writer) _registeredItems.push_back(writer);
}

void TypeDataBrodcaster::Disconnect(const IContextWriter& writer) {
    const auto disconnects = [&](const std::weak_ptr<IContextWriter>& item) {
        auto locked = item.lock();
        return !locked || locked.get() == &writer;
    };
    // Erasing during a walk would shift later writers: with A, B, C, if A at index 0 disconnects
    // itself, B moves to 0 and the loop goes on to 1, missing B. Blanking keeps the indices.
    if (!walking_) {
        std::erase_if(_registeredItems, disconnects);
        return;
    }
    for (auto& item : _registeredItems) {
        if (disconnects(item)) item.reset();
    }
    sweep_ = true;
}

std::size_t TypeDataBrodcaster::WriterCount() const {
    return static_cast<std::size_t>(std::count_if(_registeredItems.begin(), _registeredItems.end(),
                                                  [](const auto& item) { return !item.expired(); }));
}

void TypeDataBrodcaster::PublishValue(const ContextType& type, const void* value) {
    WalkGuard guard(*this);
    if (!guard.entered()) {
        GameLog::LogError("Writer cycle: a publish came back to its own broadcaster and was cut");
        return;
    }
    // By index, length read anew: a writer connected during the walk still receives this publish.
    for (std::size_t i = 0; i < _registeredItems.size(); ++i) {
        // The locked pointer keeps the writer alive through its own call, even if that call
        // disconnects it or grows the list.
        if (auto writer = _registeredItems[i].lock()) writer->PublishValue(type, value);
    }
}

void TypeDataBrodcaster::CleanUp() {
    WalkGuard guard(*this);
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
