#pragma once

#include "gameplay/health/HealthDealers.h"
#include "gameplay/weapons/AbstractAmmo.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace rr::gameplay {

// A shot that follows its target along a curve: the path fraction comes from `flyCurve` of the
// flight's progress, the height offset from `yAddCurve` of that fraction. Its flight clock is its
// own per-frame step, so a flight makes no task or subscription.
class AnimationTaskBasedAmmo : public AbstractAmmo {
    RR_COMPONENT(AnimationTaskBasedAmmo)

public:
    platform::Vector3 fromPos;

    void Initialize(const platform::Ref<platform::Transform>& target,
                    std::shared_ptr<const IAmmoSettings> ammoSettings, bool createMuzzle) override;

    // One frame of the flight at `progress` in [0, 1].
    virtual void PositionUpdate(float progress);

    bool flying() const { return flying_; }
    float flightLength() const { return length_; }

    // Shared by every shot of this kind.
    static DamageDealer& damageDealer();

protected:
    void Update() override;
    void OnDisable() override;
    DamageDealer& Dealer() override { return damageDealer(); }

private:
    const AnimationTaskBasedAmmoSettings* conv_settings_ = nullptr;
    bool flying_ = false;
    float length_ = 0.0f;
    float elapsed_ = 0.0f;
    std::int64_t launchFrame_ = -1;
};

} // namespace rr::gameplay
