#pragma once

#include "gameplay/health/HealthDealers.h"
#include "gameplay/weapons/AbstractAmmo.h"
#include "platform/tween/MoveTween.h"

#include <memory>

namespace rr::gameplay {

// A shot that turns toward its target once and moves in one tween to where the target stood at
// launch. A target gone or inactive on arrival is a miss: the shot goes straight back to its pool.
class HomingAmmo : public AbstractAmmo {
    RR_COMPONENT(HomingAmmo)

public:
    void Initialize(const platform::Ref<platform::Transform>& target,
                    std::shared_ptr<const IAmmoSettings> ammoSettings, bool createMuzzle) override;

    // The flight's tween, made once and played again by every flight.
    const std::shared_ptr<platform::MoveTween>& moveTask() const { return moveTask_; }

protected:
    void OnDisable() override;
    DamageDealer& Dealer() override { return dealer_; }

private:
    void Launch();
    void Arrive();

    std::shared_ptr<platform::MoveTween> moveTask_;
    DamageDealer dealer_{DamageType::Normal};
    const HomingAmmoSettings* conv_settings_ = nullptr;
};

} // namespace rr::gameplay
