/*
 * Holds the tunable data of shots and the read-only interface through which a shot sees it. The
 * shot types keep a shared IAmmoSettings and ask FlightTime how long a flight lasts; fields that
 * belong to one kind are reached by a dynamic_cast to its derived struct. The structs also hand
 * their members to a FieldVisitor under fixed keys, the derived ones passing the shared fields
 * first.
 */
#pragma once

#include "gameplay/explosions/ExplosionSettings.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/LayerMask.h"

#include <memory>
#include <string>
#include <vector>

namespace rr::gameplay {

// A hit effect for the layers of one mask.
struct LayerTemplate {
    std::string name;
    platform::LayerMask layerMask;
    platform::Ref<platform::GameObject> effect;

    void DeclareFields(platform::FieldVisitor& f) {
        f("name", name);
        f("layerMask", layerMask);
        // The key is "template" while the member is `effect`, because `template` is a C++ keyword
        // and cannot name a member.
        f("template", effect);
    }
};

// What a shot reads of its settings.
class IAmmoSettings {
public:
    virtual ~IAmmoSettings() = default;
    virtual float Damage() const = 0;
    virtual float SpeedPerSec() const = 0;
    virtual float FixedFlyTime() const = 0;
    virtual const platform::Ref<platform::GameObject>& MuzzleEffectTemplate() const = 0;
    virtual float MuzzleLifetime() const = 0;
    virtual const std::vector<LayerTemplate>& HitEffects() const = 0;
    virtual bool Explosion() const = 0;
    virtual const std::shared_ptr<ExplosionSettings>& ExplosionSettingsOf() const = 0;
    virtual bool CalculateSpeedByPerSecondValue() const = 0;
    virtual bool CalculateSpeedByFixedValue() const = 0;
    // How long a shot whose target vanished mid-flight lingers before it goes back to its pool.
    virtual float DisapearAfter() const = 0;

    // Seconds of a flight over `distance`.
    float FlightTime(float distance) const {
        // The fixed mode ignores the distance. Otherwise 30 units at 20 per second take 1.5
        // seconds, and a speed of zero or less gives 0 instead of a division by zero.
        if (CalculateSpeedByFixedValue()) return FixedFlyTime();
        return SpeedPerSec() > 0.0f ? distance / SpeedPerSec() : 0.0f;
    }
};

// The values common to the shot kinds, with defaults that describe a shot without muzzle effect or
// explosion.
struct AbstractAmmoSettings : IAmmoSettings {
    float damage = 0.0f;
    // Selects the mode for both queries below. Left false, the flight lasts `fixedFlyTime`, whose
    // default of 0 means arrival without travel time.
    bool calculateSpeedByPerSecondValue = false;
    float speedPerSec = 0.0f;
    float fixedFlyTime = 0.0f;
    platform::Ref<platform::GameObject> muzzleEffectTemplate;
    float muzzleLifetime = 2.0f;
    // Starts with one blank entry rather than an empty list, so code that walks the list must
    // expect an entry whose `effect` is empty.
    std::vector<LayerTemplate> hitEffects = std::vector<LayerTemplate>(1);
    // Null means no explosion. Explosion() is derived from this pointer, so there is no separate
    // flag to keep in step.
    std::shared_ptr<ExplosionSettings> explosionSettings;
    float disapearAfter = 10.0f;

    float Damage() const override { return damage; }
    float SpeedPerSec() const override { return speedPerSec; }
    float FixedFlyTime() const override { return fixedFlyTime; }
    const platform::Ref<platform::GameObject>& MuzzleEffectTemplate() const override { return muzzleEffectTemplate; }
    float MuzzleLifetime() const override { return muzzleLifetime; }
    const std::vector<LayerTemplate>& HitEffects() const override { return hitEffects; }
    bool Explosion() const override { return explosionSettings != nullptr; }
    const std::shared_ptr<ExplosionSettings>& ExplosionSettingsOf() const override { return explosionSettings; }
    bool CalculateSpeedByPerSecondValue() const override { return calculateSpeedByPerSecondValue; }
    // The exact opposite of the per-second flag, so one and only one of the two modes holds.
    bool CalculateSpeedByFixedValue() const override { return !calculateSpeedByPerSecondValue; }
    float DisapearAfter() const override { return disapearAfter; }

    // Not virtual: a derived struct hides it and has to call it explicitly, or the shared fields
    // are not visited.
    void DeclareFields(platform::FieldVisitor& f) {
        f("damage", damage);
        f("calculateSpeedByPerSecondValue", calculateSpeedByPerSecondValue);
        f("speedPerSec", speedPerSec);
        f("fixedFlyTime", fixedFlyTime);
        f("muzzleEffectTemplate", muzzleEffectTemplate);
        f("muzzleLifetime", muzzleLifetime);
        f("hitEffects", hitEffects);
        f("explosionSettings", explosionSettings);
        f("disapearAfter", disapearAfter);
    }
};

struct HomingAmmoSettings : AbstractAmmoSettings {
    // Largest angle between the shot's forward direction and the target at which HomingAmmo turns
    // at launch. Beyond it the shot keeps its rotation but still moves to the target's position.
    float homingAllowedAngle = 0.0f;
    // Multiplied by the fixed time step to get the fraction of the turn made at launch: 10 with a
    // step of 0.02 turns 0.2 of the way.
    float rotateLerpSpeed = 0.0f;

    void DeclareFields(platform::FieldVisitor& f) {
        AbstractAmmoSettings::DeclareFields(f);
        f("homingAllowedAngle", homingAllowedAngle);
        f("rotateLerpSpeed", rotateLerpSpeed);
    }
};

struct AnimationTaskBasedAmmoSettings : AbstractAmmoSettings {
    // The default maps progress to itself, which gives an even pace from start to target.
    platform::AnimationCurve flyCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Read at the value that `flyCurve` returns, not at the raw progress. The default adds no
    // height, whatever the multiplier.
    platform::AnimationCurve yAddCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    float yAddCurveMult = 1.0f;

    void DeclareFields(platform::FieldVisitor& f) {
        AbstractAmmoSettings::DeclareFields(f);
        f("flyCurve", flyCurve);
        f("yAddCurve", yAddCurve);
        f("yAddCurveMult", yAddCurveMult);
    }
};

} // namespace rr::gameplay
