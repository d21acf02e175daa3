#pragma once

#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"

namespace rr::game {

// Stops game time while an advertisement is open.
class TimeStopper : public platform::Behaviour {
    RR_COMPONENT(TimeStopper)

public:
    static constexpr float kStoppedTimeScale = 0.00001f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::game
