/*
 * Swaps the whole model for the broken one when the health system on the same object reports
 * death. The swap goes one way: a later return to life is ignored.
 */
#include "gameplay/explosions/ExplosionObstacles.h"

#include "gameplay/health/HealthSystemComponent.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace rr::gameplay {

void ExplosionObstacles::Start() {
    healthSystem = gameObject().GetComponent<HealthSystemComponent>();
    if (!healthSystem) {
        platform::Log::Error(fmt::format("{}: ExplosionObstacles has no health system", gameObject().name()));
        return;
    }
    platform::Ref<ExplosionObstacles> self(this);
    aliveSubscription = healthSystem->Alive().Subscribe([self](bool alive) {
        if (alive || !self) return;
        // Either model may be left unset; the other is still switched.
        if (self->brokenBox) self->brokenBox->SetActive(true);
        if (self->wholeBox) self->wholeBox->SetActive(false);
    });
}

void ExplosionObstacles::OnDestroy() {
    if (auto subscription = std::move(aliveSubscription)) subscription->Dispose();
}

} // namespace rr::gameplay
