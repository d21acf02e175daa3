/*
 * Watches the health system on its own object and, on death, sets off the configured explosion and
 * despawns the object.
 */
#include "gameplay/explosions/ExplosionBarrel.h"

#include "framework/pools/ObjectPool.h"
#include "gameplay/explosions/ExplosionCreator.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace rr::gameplay {

void ExplosionBarrel::Start() {
    auto health = gameObject().GetComponent<HealthSystemComponent>();
    if (!health) {
        platform::Log::Error(fmt::format("{}: ExplosionBarrel has no health system", gameObject().name()));
        return;
    }
    platform::Ref<ExplosionBarrel> self(this);
    aliveSubscription = health->Alive().Subscribe([self](bool alive) {
        // A health component drops to its minimum when disabled, which also reports death; the
        // enabled check keeps a barrel that is merely being switched off from exploding.
        if (!alive && self && self->isActiveAndEnabled()) self->Explode();
    });
}

void ExplosionBarrel::OnDestroy() {
    if (auto subscription = std::move(aliveSubscription)) subscription->Dispose();
}

void ExplosionBarrel::Explode() {
    if (settings) {
        ExplosionCreator::Explosion(transform().position(), *settings);
    } else {
        platform::Log::Error(fmt::format("{}: ExplosionBarrel has no settings", gameObject().name()));
    }
    // Runs with or without settings, so a barrel that lacks them still leaves the scene.
    framework::ObjectPool::Despawn(platform::Ref<platform::Object>(&gameObject()));
}

} // namespace rr::gameplay
