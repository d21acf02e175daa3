/*
 * Narrows the platform's swipe gesture to finished horizontal swipes. The limit is a function
 * called at each lift, so a later change of it applies without a new subscription.
 */
#include "ui/selectors/HorizontalSwipe.h"

#include "platform/input/SwipeGesture.h"

#include <cmath>

namespace rr::ui {

platform::rx::DisposablePtr HorizontalSwipe::Subscribe(std::function<float()> limit,
                                                       std::function<void(bool)> onSwipe) {
    return platform::SwipeGesture::Subscribe(
        [limit = std::move(limit), onSwipe = std::move(onSwipe)](const platform::SwipeFinger& finger) {
            if (!finger.up) return;
            const float dx = finger.SwipeScreenDelta().x;
            // With limit 100, a travel of -150 reports true and exactly 100 reports nothing.
            if (std::fabs(dx) > limit()) onSwipe(dx < 0.0f);
        });
}

} // namespace rr::ui
