#pragma once

#include "gameplay/health/IHealthSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

namespace rr::gameplay {

// Turns one actor's health into a visual. Holds at most one pair of health subscriptions.
class AbstractHealthDisplay : public platform::Behaviour {
public:
    // Drops the previous actor's subscriptions; both new ones deliver at once, so the display
    // redraws twice here.
    void Initialize(const IHealthSystem& healthSystemReference);
    std::size_t SubscriptionCount() const { return tasks.Count(); }

protected:
    virtual void HealthUpdate(float health, float maxHealth) = 0;
    void EndHealthSubscriptions() { tasks.Clear(); }
    void OnDestroy() override { tasks.Clear(); }

private:
    platform::rx::CompositeDisposable tasks;
    // The other stream's latest value, so no callback reaches back into the actor.
    float health_ = 0.0f;
    float maxHealth_ = 0.0f;
};

} // namespace rr::gameplay
