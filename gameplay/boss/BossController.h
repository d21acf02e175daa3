#pragma once

#include "gameplay/boss/BossMovement.h"
#include "gameplay/health/IHealthSystem.h"
#include "gameplay/weapons/TurretController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/fsm/StateMachine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rx/CompositeDisposable.h"

#include <string_view>
#include <vector>

namespace rr::gameplay {

// The boss of a boss level: tells its turrets' targets to the fire markers, waits for and follows
// the vehicle, and on the loss of its life stops, plays its death and tells the level.
class BossController : public platform::Behaviour {
    RR_COMPONENT(BossController)

public:
    static constexpr std::string_view ON_DEATH_EVENT = "OnDeath";

    platform::Ref<platform::fsm::StateMachine> onDeathMachine;
    std::vector<platform::Ref<TurretController>> turretControllers;
    platform::Ref<IHealthSystem> health;
    platform::Ref<BossMovement> movementComponent;
    platform::Ref<platform::Rigidbody> rig;

    void OnDeath();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("onDeathMachine", onDeathMachine);
        f("turretControllers", turretControllers);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Tells the markers that `turret` now aims at `target` (empty for none).
    static void PublishTarget(const platform::Ref<platform::Transform>& target,
                              const platform::Ref<platform::Component>& turret);

private:
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::gameplay
