#pragma once

#include "platform/core/Component.h"

namespace rr::platform {

// A component that can be switched on and off. Disabling calls OnDisable, enabling OnEnable (and
// Start before the first Update if it has not run yet); hooks run only while enabled and the
// object is active in hierarchy.
class Behaviour : public Component {
public:
    bool enabled() const { return enabledSelf(); }
    void SetEnabled(bool enabled) { SetEnabledInternal(enabled); }

protected:
    Behaviour() = default;
};

} // namespace rr::platform
