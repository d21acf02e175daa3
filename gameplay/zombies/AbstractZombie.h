#pragma once

#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/zombies/ZombieParameters.h"
#include "gameplay/zombies/ZombieState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::gameplay {

// A pooled enemy with a cheap root (collider, health, this component). Its animated model comes
// from a pool of its own once the vehicle nears, and shows while a camera sees the root. When its
// health runs out it publishes the kill, leaves blood and a ragdoll body, and goes back to its pool.
class AbstractZombie : public platform::Behaviour {
public:
    // Next id, zombie components woken, enabled zombies (the debug counter zeroes it).
    static std::int32_t zombieIds;
    static std::int32_t spawnCounter;
    static std::int32_t visibleZombies;
    // The enabled zombies, in no particular order.
    static const std::vector<platform::Ref<AbstractZombie>>& Zombies();

    ZombieState state = ZombieState::Null;
    std::int32_t zombiesCounter = 0;
    std::int32_t id = 0;
    bool isVisible = false;
    platform::rx::DisposablePtr waitForFreeTask;
    // Never set by the zombie itself, so the ragdoll's push is the upward term at magnitude 0.
    platform::Vector3 deathDirection;
    platform::Ref<HealthSystemComponent> selfHealthSystem;
    platform::Ref<platform::Transform> targetCar;
    platform::Ref<platform::GameObject> zombieGO;
    platform::Ref<PlayerCar> playerVehicle;
    std::int32_t motionCounter = -1;
    bool shouldStop = false;

    virtual bool movement() const { return movement_; }
    virtual void SetMovement(bool value) { movement_ = value; }
    virtual bool attack() const { return attack_; }
    virtual void SetAttack(bool value) { attack_ = value; }
    virtual const std::shared_ptr<ZombieParameters>& zp() const = 0;
    virtual void SetZp(std::shared_ptr<ZombieParameters> parameters) = 0;

    // Reset, health from the parameters, state Null.
    virtual void Initialize();
    // Gives the zombie its animated model; nothing while it has one shown.
    virtual void InstantiateAnimated();
    virtual void Reset();
    virtual void Death();
    virtual void WaitForFree();

    // Pushes a ragdoll body by a force scaled through the kind's curves; nothing in state Null.
    void ApplyDamage(platform::Rigidbody& target, platform::Vector3 relativeForce);
    // Turns to the direction and walks along it, or stops and waits while the way is blocked.
    void WalkInDirection(platform::Vector3 direction);
    // The obstacle ray, cast on every RaycastCheckInterval-th call.
    bool ShouldStop();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    void StopWaitForFree();
    // The model shows or hides with the distance tests and the camera.
    void ShowModel(bool shown);

private:
    void SpawnBlood();
    void SpawnRagdoll();

    bool movement_ = false;
    bool attack_ = false;
    std::int32_t registryIndex_ = -1;
    platform::rx::CompositeDisposable lifeSubscriptions_;
};

} // namespace rr::gameplay
