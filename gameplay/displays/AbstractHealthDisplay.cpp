/*
 * Binds a display to one actor: each change of health or maximum is cached and passed on as a full
 * pair to HealthUpdate.
 */
#include "gameplay/displays/AbstractHealthDisplay.h"

namespace rr::gameplay {

void AbstractHealthDisplay::Initialize(const IHealthSystem& healthSystemReference) {
    tasks.Clear();
    // Both values are read before subscribing because the first subscription delivers at once and
    // would otherwise redraw with a stale maximum.
    health_ = healthSystemReference.Health().Value();
    maxHealth_ = healthSystemReference.MaxHealth().Value();
    platform::Ref<AbstractHealthDisplay> self(this);
    tasks.Add(healthSystemReference.Health().Subscribe([self](float health) {
        if (!self) return;
        self->health_ = health;
        self->HealthUpdate(health, self->maxHealth_);
    }));
    tasks.Add(healthSystemReference.MaxHealth().Subscribe([self](float maxHealth) {
        if (!self) return;
        self->maxHealth_ = maxHealth;
        self->HealthUpdate(self->health_, maxHealth);
    }));
}

} // namespace rr::gameplay
