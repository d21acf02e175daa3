/*
 * Holds a boolean, flips it on an accepted tap and reports changes, listeners before the stream.
 */
#include "platform/ui/Toggle.h"

namespace rr::platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ++changeCount_;
    onValueChanged.Invoke(isOn_);
    changes_.OnNext(isOn_);
}

bool Toggle::Click() {
    if (!CheckInput()) return false;
    SetIsOn(!isOn_);
    return true;
}

} // namespace rr::platform
