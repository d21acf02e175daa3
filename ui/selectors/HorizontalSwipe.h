#pragma once

#include "platform/rx/IDisposable.h"

#include <functional>

namespace rr::ui {

// The selectors' swipes: a lifted finger whose horizontal travel is longer than the limit, in
// screen units, reports whether it went to the left.
class HorizontalSwipe {
public:
    static platform::rx::DisposablePtr Subscribe(std::function<float()> limit,
                                                 std::function<void(bool toTheLeft)> onSwipe);
};

} // namespace rr::ui
