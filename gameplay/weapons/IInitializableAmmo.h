#pragma once

#include "gameplay/weapons/AmmoSettings.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <memory>

namespace rr::gameplay {

// A shot a turret hands its target to, right after placing and activating it. The settings are
// shared so a shot in flight outlives the turret that fired it.
class IInitializableAmmo {
public:
    virtual ~IInitializableAmmo() = default;
    virtual void Initialize(const platform::Ref<platform::Transform>& target,
                            std::shared_ptr<const IAmmoSettings> ammoSettings, bool createMuzzle) = 0;
};

} // namespace rr::gameplay
