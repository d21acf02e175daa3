#pragma once

#include "gameplay/weapons/TurretFire.h"
#include "gameplay/weapons/TurretRotator.h"
#include "gameplay/weapons/TurretSettings.h"
#include "gameplay/weapons/TurretTargetFinder.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

#include <memory>

namespace rr::gameplay {

// A turret on the vehicle or the boss: finds a target by itself, turns toward it and fires once it
// points at it closely enough. Runs only while the game state is Gameplay (any state in the
// editor) from the moment it is enabled; disabling or destroying it runs its stop step, so a
// disabled turret neither aims nor fires.
//
// For other components: `targetFinder.currentTarget` is the target it aims at (null when none);
// `Stop()` idles it until it is enabled again.
class TurretController : public platform::Behaviour {
    RR_COMPONENT(TurretController)

public:
    std::shared_ptr<TurretSettings> settings;
    TurretTargetFinder targetFinder;
    TurretRotator rotator;
    TurretFire fire;

    // The stop step: no scan, no target (the rotator stops and the fire part is disabled), no
    // subscriptions.
    void Stop();
    // Running: scanning on its clock.
    bool running() const { return targetFinder.enabled(); }

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::rx::CompositeDisposable disposables;
};

} // namespace rr::gameplay
