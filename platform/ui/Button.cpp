/*
 * Handles a tap by counting it first, so listeners and stream subscribers already see the new
 * clickCount.
 */
#include "platform/ui/Button.h"

namespace rr::platform {

bool Button::Click() {
    if (!CheckInput()) return false;
    ++clickCount_;
    onClick.Invoke();
    clicks_.OnNext(rx::Unit{});
    return true;
}

void Button::OnDestroy() {
    clicks_.OnCompleted();
}

} // namespace rr::platform
