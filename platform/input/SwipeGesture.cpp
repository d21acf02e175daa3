/*
 * Passes finger records from each sampled input frame to a shared list of subscribers. Dispatch
 * builds one record for the mouse, if it is in use, and one per touch, and Deliver calls the live
 * handlers in subscription order. Disposing only marks an entry dead; Dispatch removes dead
 * entries once delivery is over, so the list does not shift under the loop.
 */
#include "platform/input/SwipeGesture.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

namespace rr::platform {

namespace {

struct Entry {
    SwipeGesture::Handler handler;
    bool alive = true;
};

struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    // Lets Dispatch skip the sweep in frames where nobody unsubscribed.
    bool anyDead = false;
    Vector2 mouseStart;
};

State& S() {
    static State state;
    static const bool resetHook = [] {
        Engine::AddResetHook([] { SwipeGesture::Reset(); });
        return true;
    }();
    (void)resetHook;
    return state;
}

// Hooks are installed before main, never while the engine is walking a hook list.
[[maybe_unused]] const bool kHooksInstalled = (S(), true);

class Subscription final : public rx::IDisposable {
public:
    explicit Subscription(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
    void Dispose() override {
        // The weak pointer and the alive test make a second Dispose, or one after Reset, do
        // nothing.
        if (auto entry = entry_.lock(); entry && entry->alive) {
            entry->alive = false;
            S().anyDead = true;
        }
        entry_.reset();
    }

private:
    std::weak_ptr<Entry> entry_;
};

void Deliver(State& s, const SwipeFinger& finger) {
    const std::size_t count = s.entries.size(); // subscribers added meanwhile wait for the next record
    // The second test matters when a handler calls Reset, which empties the list in the middle of
    // the loop.
    for (std::size_t i = 0; i < count && i < s.entries.size(); ++i) {
        // The copy keeps the entry, and so the running handler, in existence even if the handler
        // subscribes others and the vector reallocates, or calls Reset.
        std::shared_ptr<Entry> entry = s.entries[i];
        if (!entry->alive || !entry->handler) continue;
        try {
            // A throwing handler is logged here so that the remaining subscribers still get the
            // record.
            entry->handler(finger);
        } catch (const std::exception& e) {
            Log::Exception(e, "SwipeGesture");
        } catch (...) {
            Log::Exception("unknown exception", "SwipeGesture");
        }
    }
}

} // namespace

rx::DisposablePtr SwipeGesture::Subscribe(Handler handler) {
    auto entry = std::make_shared<Entry>();
    entry->handler = std::move(handler);
    S().entries.push_back(entry);
    // Subscription has no destructor that disposes, so dropping the handle leaves the handler
    // subscribed until Reset.
    return std::make_shared<Subscription>(entry);
}

std::size_t SwipeGesture::SubscriberCount() {
    const auto& entries = S().entries;
    // Counts live entries rather than taking the size, because disposed ones stay in the list
    // until the next sweep.
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e->alive; }));
}

void SwipeGesture::Dispatch(const InputFrame& frame) {
    State& s = S();
    const InputFrame::Button& primary = frame.mouseButtons[0];
    // Noted even with no subscribers, so one that joins in the middle of a drag still gets the
    // true start position.
    if (primary.pressed) s.mouseStart = frame.mousePosition;
    const bool mouseActive = primary.pressed || primary.held || primary.released;

    if (!s.entries.empty()) {
        if (mouseActive) {
            SwipeFinger finger;
            finger.fingerId = SwipeFinger::kMouseFinger;
            finger.startScreenPosition = s.mouseStart;
            finger.lastScreenPosition = frame.mousePosition;
            finger.down = primary.pressed;
            finger.up = primary.released;
            Deliver(s, finger);
        }
        for (const Touch& touch : frame.touches) {
            SwipeFinger finger;
            finger.fingerId = touch.fingerId;
            finger.startScreenPosition = touch.startPosition;
            finger.lastScreenPosition = touch.position;
            finger.down = touch.phase == TouchPhase::Began;
            finger.up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            Deliver(s, finger);
        }
    }
    if (s.anyDead) {
        std::erase_if(s.entries, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
        s.anyDead = false;
    }
}

void SwipeGesture::Reset() {
    State& s = S();
    // Marked dead before clearing because Deliver may still hold a copy of an entry; a later
    // Dispose then finds it dead and leaves anyDead alone.
    for (auto& entry : s.entries)
        entry->alive = false;
    s.entries.clear();
    s.anyDead = false;
    s.mouseStart = {};
}

} // namespace rr::platform
