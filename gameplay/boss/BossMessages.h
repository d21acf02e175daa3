#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace rr::gameplay {

// The boss died.
struct BossDeadMessage {};

// One of the boss's turrets took a new target (empty when it has none). The turret travels as a
// component handle: receivers only compare it by identity.
struct BossTargetChangedMessage {
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::Component> controller;
};

} // namespace rr::gameplay
