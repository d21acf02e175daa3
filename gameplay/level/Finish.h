#pragma once

#include "platform/core/Behaviour.h"

namespace rr::gameplay {

// The finish line's trigger volume: the player's vehicle entering it asks for FinishPoint.
class Finish : public platform::Behaviour {
    RR_COMPONENT(Finish)

protected:
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace rr::gameplay
