#pragma once

#include "gameplay/weapons/AmmoSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Asset.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

#include <cstdint>
#include <vector>

namespace rr::gameplay {

// Which targets a turret looks for.
struct TurretTargerFinderSettings {
    // Searched in this order; the first mask that yields a target wins.
    std::vector<platform::LayerMask> targetMasks = std::vector<platform::LayerMask>(1);
    float maxRadius = 10.0f;
    float minRadius = 5.0f;
    // Degrees from the scan centre's forward direction.
    float targetAllowedAngle = 0.0f;
    float targetScanDelay = 0.02f;
    bool closestTarget = true;

    void DeclareFields(platform::FieldVisitor& f) {
        f("targetMasks", targetMasks);
        f("maxRadius", maxRadius);
        f("minRadius", minRadius);
        f("targetAllowedAngle", targetAllowedAngle);
        f("targetScanDelay", targetScanDelay);
        f("closestTarget", closestTarget);
    }
};

// How a turret turns: interpolation factors per second and angles in degrees.
struct TurretRotatorSettings {
    float verticalRotateSpeed = 0.0f;
    float horizontalRotateSpeed = 0.0f;
    float isRotatedAngle = 0.0f;
    float maxRotateAngle = 0.0f;

    void DeclareFields(platform::FieldVisitor& f) {
        f("verticalRotateSpeed", verticalRotateSpeed);
        f("horizontalRotateSpeed", horizontalRotateSpeed);
        f("isRotatedAngle", isRotatedAngle);
        f("maxRotateAngle", maxRotateAngle);
    }
};

// How a turret shoots: one magazine of `ammoCount` shots `fireDelay` apart, then `reloadTime`.
struct TurretFireSettings {
    platform::Ref<platform::GameObject> ammoTemplate;
    std::int32_t ammoCount = 10;
    float fireDelay = 0.5f;
    float reloadTime = 1.0f;
    platform::AudioClipPtr fireSound;
    platform::AudioClipPtr reloadSound;
    float fireSoundVolume = 1.0f;
    float reloadSoundVolume = 1.0f;
    bool useHomingAmmoSettings = true;
    HomingAmmoSettings homingAmmoSettings;
    AnimationTaskBasedAmmoSettings animationTaskBasedAmmoSettings;

    const IAmmoSettings& ammoSettings() const {
        if (useHomingAmmoSettings) return homingAmmoSettings;
        return animationTaskBasedAmmoSettings;
    }

    void DeclareFields(platform::FieldVisitor& f) {
        f("ammoTemplate", ammoTemplate);
        f("ammoCount", ammoCount);
        f("fireDelay", fireDelay);
        f("reloadTime", reloadTime);
        f("fireSound", fireSound);
        f("reloadSound", reloadSound);
        f("fireSoundVolume", fireSoundVolume);
        f("reloadSoundVolume", reloadSoundVolume);
        f("useHomingAmmoSettings", useHomingAmmoSettings);
        f("homingAmmoSettings", homingAmmoSettings);
        f("animationTaskBasedAmmoSettings", animationTaskBasedAmmoSettings);
    }
};

// The numbers of one kind of turret, shared by every turret that names it.
class TurretSettings final : public platform::Asset {
    RR_ASSET(TurretSettings)

public:
    TurretFireSettings fireSettings;
    TurretRotatorSettings rotatorSettings;
    TurretTargerFinderSettings targetFinderSettings;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("fireSettings", fireSettings);
        f("rotatorSettings", rotatorSettings);
        f("targetFinderSettings", targetFinderSettings);
    }
};

} // namespace rr::gameplay
