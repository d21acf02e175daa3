/*
 * Reacts to the player's death and revival messages by switching a list of components off and on.
 * Both subscriptions are made in Awake and live until OnDestroy, so they do not depend on this
 * component being enabled.
 */
#include "gameplay/weapons/DisableOnCarDeath.h"

#include "gameplay/level/LevelMessages.h"
#include "gameplay/weapons/TurretController.h"
#include "platform/rx/MessageBroker.h"

namespace rr::gameplay {

using platform::Ref;

void DisableOnCarDeath::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("behaviours", behaviours);
}

void DisableOnCarDeath::Awake() {
    auto& bus = platform::rx::MessageBroker::Default();
    // The callbacks hold a Ref instead of `this` and check it, so a message that arrives after
    // destruction does nothing.
    const Ref<DisableOnCarDeath> self(this);
    subscriptions_.Add(bus.Receive<PlayerDiedMessage>().Subscribe([self](const PlayerDiedMessage&) {
        if (auto* d = self.get()) d->OnCarDeath();
    }));
    subscriptions_.Add(bus.Receive<PlayerRevivedMessage>().Subscribe([self](const PlayerRevivedMessage&) {
        if (auto* d = self.get()) d->OnCarRevived();
    }));
}

void DisableOnCarDeath::OnDestroy() {
    subscriptions_.Dispose();
}

void DisableOnCarDeath::OnCarDeath() {
    for (const auto& behaviour : behaviours) {
        auto* b = behaviour.get();
        if (!b) continue;
        b->SetEnabled(false);
        // Stop also drops the target and the subscriptions directly, without relying on the
        // switch-off to trigger it; running it twice is harmless.
        if (auto* turret = dynamic_cast<TurretController*>(b)) turret->Stop();
    }
}

// Enables every listed component that still exists; whether one was already off before the death
// is not remembered.
void DisableOnCarDeath::OnCarRevived() {
    for (const auto& behaviour : behaviours)
        if (auto* b = behaviour.get()) b->SetEnabled(true);
}

} // namespace rr::gameplay
