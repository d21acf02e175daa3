/*
 * Turns the enter and exit events of a trigger collider into the appearance and removal of
 * zombies. Awake subscribes to both events of the sender, entering leads to ShowZombie and leaving
 * to DespawnZombie, and OnDestroy drops the subscriptions.
 */
#include "gameplay/zombies/ZombieShower.h"

#include "framework/pools/ObjectPool.h"
#include "gameplay/zombies/AbstractZombie.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace rr::gameplay {

using platform::Collider;
using platform::Ref;

void ZombieShower::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("zombieShowerColl", zombieShowerColl);
}

void ZombieShower::Awake() {
    auto* sender = zombieShowerColl.get();
    if (!sender) {
        platform::Log::Error(name() + ": a reveal zone without its collider's sender");
        return;
    }
    // The callbacks hold a Ref and look the zone up at each event, so an event that finds it gone
    // does nothing.
    const Ref<ZombieShower> self(this);
    subscriptions_.Add(sender->OnTriggerEnterCallback.Subscribe([self](const Ref<Collider>& collider) {
        if (auto* zone = self.get()) zone->ShowZombie(collider);
    }));
    subscriptions_.Add(sender->OnTriggerExitCallback.Subscribe([self](const Ref<Collider>& collider) {
        if (auto* zone = self.get()) zone->DespawnZombie(collider);
    }));
}

void ZombieShower::OnDestroy() {
    subscriptions_.Dispose();
}

void ZombieShower::ShowZombie(const Ref<Collider>& collider) {
    auto* c = collider.get();
    if (!c) return;
    if (auto zombie = c->GetComponent<AbstractZombie>()) zombie->InstantiateAnimated();
}

// With the zone at x = 50, an object leaving at x = 48 is kept, while one at 50 or 53 is
// despawned, whether or not it is a zombie.
void ZombieShower::DespawnZombie(const Ref<Collider>& collider) {
    auto* c = collider.get();
    // Still ahead of the zone: the vehicle drives toward -x.
    if (!c || c->transform().position().x < transform().position().x) return;
    // The ragdoll is a pooled object of its own, so it is returned separately, and the reference
    // is cleared before the zombie itself goes back.
    if (auto zombie = c->GetComponent<AbstractZombie>(); zombie && zombie->state == ZombieState::Ragdoll) {
        framework::ObjectPool::Despawn(Ref<platform::Object>(zombie->zombieGO.get()));
        zombie->zombieGO = {};
    }
    framework::ObjectPool::Despawn(Ref<platform::Object>(&c->gameObject()));
}

} // namespace rr::gameplay
