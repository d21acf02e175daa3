#pragma once

#include "platform/core/Behaviour.h"

namespace rr::platform {

// The console package's window: shown while its object is active in the hierarchy. The last one
// to wake is the one the command line reaches.
class DevConsoleWindow final : public Behaviour {
    RR_COMPONENT(DevConsoleWindow)

public:
    // Empty when no window exists.
    static Ref<DevConsoleWindow> Current();
    bool shown() const;

protected:
    void Awake() override;
};

} // namespace rr::platform
