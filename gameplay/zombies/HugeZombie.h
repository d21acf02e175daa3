#pragma once

#include "gameplay/zombies/AbstractZombie.h"
#include "platform/render/Animator.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <memory>

namespace rr::gameplay {

// The large enemy that does not walk: once its model exists it faces the vehicle each frame,
// predicts where the vehicle will be when its blow lands, and attacks once that point is within
// reach. It never joins the zombie registry and is not reset when disabled.
class HugeZombie : public AbstractZombie {
    RR_COMPONENT(HugeZombie)

public:
    // CRC-32 of "Attack".
    static constexpr std::uint32_t kAttackTrigger = 1080829965u;
    static constexpr const char* kAttackEndEvent = "AttackEnd";

    // The target's position one frame ago.
    platform::Vector3 targetCarLastPos;
    platform::Ref<platform::Animator> animator;

    bool movement() const override { return movement_; }
    void SetMovement(bool value) override;
    bool attack() const override { return attack_; }
    void SetAttack(bool value) override;
    const std::shared_ptr<ZombieParameters>& zp() const override { return zpBase_; }
    // Parameters of another kind are refused with std::invalid_argument.
    void SetZp(std::shared_ptr<ZombieParameters> parameters) override;
    const std::shared_ptr<HugeZombieParameters>& hugeParameters() const { return zp_; }

    void Initialize() override;
    void InstantiateAnimated() override;
    // One frame of facing and predicting the vehicle.
    void MovementUpdateTaskMethod();
    // Called by the animation event at the end of the attack clip.
    void AttackEnd();
    // The vehicle's speed as last measured.
    float speedEstimate() const { return speedEstimate_; }

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopMovementTask();

    std::shared_ptr<HugeZombieParameters> zp_;
    std::shared_ptr<ZombieParameters> zpBase_;
    platform::rx::DisposablePtr updateTask;
    bool movement_ = false;
    bool attack_ = false;
    float speedEstimate_ = 0.0f;
};

} // namespace rr::gameplay
