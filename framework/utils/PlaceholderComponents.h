#pragma once

#include "platform/core/Behaviour.h"

namespace rr::framework {

// Marker components that authored objects carry; they do nothing at run time. (They override no
// per-frame hook, so the engine does not call them every frame.)
class InitializedAssetObject final : public platform::Behaviour {
    RR_COMPONENT(InitializedAssetObject)
};

class EmptySourceComponent final : public platform::Behaviour {
    RR_COMPONENT(EmptySourceComponent)
};

} // namespace rr::framework
