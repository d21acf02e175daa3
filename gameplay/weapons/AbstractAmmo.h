#pragma once

#include "framework/routines/Routine.h"
#include "framework/routines/RoutineType.h"
#include "gameplay/health/HealthDealers.h"
#include "gameplay/weapons/IInitializableAmmo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

#include <memory>
#include <vector>

namespace rr::gameplay {

// A pooled shot: flies to its target, then toggles its parts, shows the hit effect of the target's
// layer, damages the target, and goes back to its pool `despawnAfter` seconds later. Every routine of
// a flight ends when the object is disabled.
class AbstractAmmo : public platform::Behaviour, public IInitializableAmmo {
public:
    float despawnAfter = 1.0f;
    std::vector<platform::Ref<platform::GameObject>> enableOnHit;
    std::vector<platform::Ref<platform::GameObject>> disableOnHit;

    platform::Ref<platform::Transform> target;
    platform::Ref<platform::Collider> targetColl;
    std::shared_ptr<const IAmmoSettings> settings;
    // The active flags of the object and its descendants, depth first, as first initialised.
    std::vector<bool> savedActiveList;

    void Initialize(const platform::Ref<platform::Transform>& target,
                    std::shared_ptr<const IAmmoSettings> ammoSettings, bool createMuzzle) override;
    // Damage through the kind's dealer, then the explosion when the settings have one.
    virtual void OnHit(const platform::Ref<platform::Transform>& hittedObject);

    // The centre of the target's collider bounds, else the target's position.
    platform::Vector3 targetPos() const;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnDisable() override;

    virtual DamageDealer& Dealer() = 0;
    // Starts the hit routine on the target (owned by this flight).
    void StartHit();
    // Back to the pool now.
    void ReturnToPool();
    // A target that vanished mid-flight: back to the pool after the settings' linger time.
    void ReturnLater();

private:
    friend framework::Routine HitRoutine(platform::Ref<AbstractAmmo> self, platform::Ref<platform::Transform> hit);
    void Hit(const platform::Ref<platform::Transform>& hit);
    void CreateMuzzle();
    void RecordOrRestoreActiveStates();
    void SpawnHitEffect(int layer);
    void StopRoutines();

    framework::RoutineHandler hitRoutine_;
    framework::RoutineHandler muzzleRoutine_;
    framework::RoutineHandler lingerRoutine_;
};

} // namespace rr::gameplay
