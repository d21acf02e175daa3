#pragma once

#include "game/vehicles/VehicleParameters.h"
#include "gameplay/health/HealthDealers.h"
#include "gameplay/health/IHealthSystem.h"
#include "gameplay/vehicle/VehicleController.h"
#include "gameplay/vehicle/VehicleLinks.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>

namespace rr::gameplay {

// The player's vehicle in a level: drives itself toward -x, steered by `gc`, heals itself, pushes
// zombies aside, slides along walls, dies, can be revived, and stops at the finish.
class PlayerCar : public platform::Behaviour {
    RR_COMPONENT(PlayerCar)

public:
    // The vehicle of the level; set when a vehicle wakes and never cleared.
    static platform::rx::ReactiveProperty<platform::Ref<PlayerCar>>& instance();
    // The developer switch; outlives levels.
    static platform::rx::ReactiveProperty<bool>& IsImmortal();
    // Sets the layer of the object and of every descendant.
    static void SetLayerRecursively(platform::Transform& root, int layer);

    std::shared_ptr<game::VehicleParameters> vehicleParameters;
    platform::Ref<VehicleController> gc;
    platform::ForceMode engineForceMode = platform::ForceMode::Acceleration;
    float curAngle = 0.0f;
    float curAngleKovsh = 0.0f;
    platform::Ref<platform::Transform> targetForEnemies;
    std::int32_t ReviveCounter = 0;
    platform::Ref<platform::GameObject> enableOnDeath;
    platform::Ref<platform::ParticleSystem> ImmortalStateParticleSystem;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Text> healthLoseText;
    VehicleLinksReactiveProperty vehicleLinksInstance;
    VehicleLinksReactiveProperty vehicleLinks;
    float defaultDrag = 0.0f;
    float currentSpeed = 0.0f;
    platform::Ref<platform::Rigidbody> rb;
    float suspension = 0.0f;
    float forwardWheelsAngle = 0.0f;
    HealDealer autoHealer;
    platform::RigidbodyConstraints carConstraints = platform::RigidbodyConstraints::None;
    platform::Ref<platform::Transform> collidingwall;
    float collidingWallDot = 0.0f;
    float currentAutoDeathTime = 0.0f;
    platform::Ref<platform::Transform> body_kovsh;
    float previousHealth = 0.0f;
    platform::Ref<IHealthSystem> healthSystem;

    bool movement() const { return movement_; }
    void SetMovement(bool value);

    // The spawned model's parts.
    platform::Ref<platform::Transform> body() const;
    platform::Ref<platform::Transform> wheelFL() const;
    platform::Ref<platform::Transform> wheelFR() const;
    platform::Ref<platform::Collider> gameCollider() const;
    platform::Ref<platform::Collider> onDeathCollider() const;

    void OnDeath();
    void OnRevive();
    void OnFinish();

    // One physics step of driving and one late step of heading; called from the movement tasks.
    void DrivingStep(float dt);
    void LateStep();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void ApplyUpgrades();
    void SwitchColliders(bool alive);
    void ShowHealthLoss(float health);

    bool movement_ = false;
    std::shared_ptr<platform::rx::CompositeDisposable> movementTasks;
    platform::rx::CompositeDisposable disposeOnDisable;
    platform::rx::CompositeDisposable disposeOnFinish;
    platform::rx::CompositeDisposable disposeOnDestroy_;
};

} // namespace rr::gameplay
