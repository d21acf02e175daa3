#pragma once

#include "platform/input/Touch.h"
#include "platform/rx/IDisposable.h"

#include <functional>

namespace rr::platform {

// One finger as the swipe source reports it, every frame it is on the screen and on the frame it
// is lifted. The primary mouse button counts as the finger kMouseFinger.
struct SwipeFinger {
    static constexpr int kMouseFinger = -1;

    int fingerId = 0;
    Vector2 startScreenPosition; // where it went down
    Vector2 lastScreenPosition;  // where it is now
    bool down = false;           // it went down this frame
    bool up = false;             // it was lifted this frame

    // The travel from where it went down.
    Vector2 SwipeScreenDelta() const { return lastScreenPosition - startScreenPosition; }
};

// The swipe gesture source of the touch input: subscribers get every finger record after the
// frame's input is sampled; a swipe is a record with `up` set whose travel is long enough for the
// subscriber. Subscribing or disposing inside a handler is allowed (a new subscriber starts with the
// next record). Main thread only.
class SwipeGesture {
public:
    using Handler = std::function<void(const SwipeFinger&)>;

    static rx::DisposablePtr Subscribe(Handler handler);
    static std::size_t SubscriberCount();

    // Called by Input::Sample with the frame just sampled.
    static void Dispatch(const InputFrame& frame);
    // Drops every subscriber and the mouse finger's state (a clean world).
    static void Reset();
};

} // namespace rr::platform
