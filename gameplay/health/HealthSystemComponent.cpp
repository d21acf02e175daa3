/*
 * Keeps each actor's health and the shared list of live actors that area damage walks. Health is a
 * reactive cell: its changes drive the alive cell, and turning alive lists the actor in the
 * registry. Damage and heal packs pass through AddHealth, which immortality blocks, and then
 * SetHealth, which clamps; influence messages go straight to SetHealth. The first component to
 * wake creates a hidden object whose routine prunes the registry once per frame.
 */
#include "gameplay/health/HealthSystemComponent.h"

#include "framework/routines/GameRoutineExtension.h"
#include "gameplay/health/HealthMessages.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace rr::gameplay {
namespace {

using platform::Ref;
using Actor = Ref<HealthSystemComponent>;

// Room for a busy level without growing the lists mid-level.
constexpr std::size_t kReservedActors = 1024;

// Entry i of layers belongs to entry i of actors, so whatever changes one list must change the
// other. The buffer is scratch space for Rebuild.
struct Registry {
    std::vector<Actor> actors;
    std::vector<Actor> buffer;
    // The layer of each entry of `actors`, as of its listing or the last rebuild.
    std::vector<int> layers;
    Ref<platform::GameObject> owner;

    Registry() {
        actors.reserve(kReservedActors);
        buffer.reserve(kReservedActors);
        layers.reserve(kReservedActors);
    }
};

Registry& TheRegistry() {
    static Registry registry;
    // The static initializer adds the hook once, however often the registry is asked for. After a
    // reset the owner is empty, so the next actor to wake creates a new one.
    static const bool hooked = [] {
        platform::Engine::AddResetHook([] {
            TheRegistry().actors.clear();
            TheRegistry().buffer.clear();
            TheRegistry().layers.clear();
            TheRegistry().owner.Reset();
        });
        return true;
    }();
    (void)hooked;
    return registry;
}

// Keeps a dead, disabled or destroyed actor out of the list the area damage walks.
void Rebuild() {
    auto& r = TheRegistry();
    r.buffer.clear();
    r.layers.clear();
    for (const auto& entry : r.actors) {
        auto* actor = entry.get();
        if (actor && actor->isActiveAndEnabled() && actor->Alive().Value()) {
            r.buffer.push_back(entry);
            r.layers.push_back(actor->gameObject().layer());
        }
    }
    // Swapping lets both lists keep their storage from frame to frame. A walk over Actors() that
    // could span a rebuild needs its own copy.
    r.actors.swap(r.buffer);
}

framework::Routine RebuildRoutine() {
    for (;;) {
        Rebuild();
        co_yield nullptr;
    }
}

} // namespace

// Owns the rebuild routine; the routine ends with its object.
class HealthActorsRebuilder final : public platform::Behaviour {
    RR_COMPONENT(HealthActorsRebuilder)

protected:
    // Late update follows the frame's ordinary updates, so actors that died in those are pruned in
    // the same frame.
    void Awake() override {
        handle_ = framework::GameRoutineExtension::ExecuteRoutine(RebuildRoutine(),
                                                                  framework::RoutineType::LateUpdate);
    }
    void OnDestroy() override {
        if (handle_) handle_->Dispose();
        handle_.reset();
    }

private:
    std::shared_ptr<framework::IDisposableItem> handle_;
};

const std::vector<Actor>& HealthSystemComponent::Actors() {
    return TheRegistry().actors;
}

const std::vector<int>& HealthSystemComponent::ActorLayers() {
    return TheRegistry().layers;
}

Ref<platform::GameObject> HealthSystemComponent::DamageSystemObject() {
    return TheRegistry().owner;
}

void HealthSystemComponent::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("minHealth", minHealth);
    f("resetOnEnable", resetOnEnable);
    f("identificator", identificator);
    // The cells are authored and copied through their values.
    float maxHealth = _maxHealth.Value();
    float health = _health.Value();
    f("_maxHealth", maxHealth);
    f("_health", health);
    // The visitor may have replaced the locals, so they are written back to the cells.
    _maxHealth.SetValue(maxHealth);
    _health.SetValue(health);
}

void HealthSystemComponent::Awake() {
    // The authored health becomes the value that ResetHealth restores.
    _baseHealth = _health.Value();
    // Delivers at once, so _alive is already right when the subscription further down decides
    // whether to list the actor. The comparison is strict: with a minHealth of 0, health 0.5 is
    // alive and 0 is dead.
    subscriptions_.Add(_health.Subscribe([this](float health) { _alive.SetValue(minHealth < health); }));
    auto& bus = platform::rx::MessageBroker::Default();
    // The number is compared for each message, so a changed identificator counts from the next
    // message on, and actors sharing a number all respond.
    subscriptions_.Add(
        bus.Receive<HealthInfluenceMessage>()
            .Where([this](const HealthInfluenceMessage& m) { return m.identificator == identificator; })
            .Subscribe([this](const HealthInfluenceMessage& m) {
                OnInfluence(m.influence, m.canRevive, m.procents);
            }));
    subscriptions_.Add(
        bus.Receive<ImmortalityMessage>()
            .Where([this](const ImmortalityMessage& m) { return m.identificator == identificator; })
            .Subscribe([this](const ImmortalityMessage& m) { StartImmortality(m.timeLength); }));
    subscriptions_.Add(_alive.Subscribe([this](bool alive) {
        if (alive) Register();
    }));
    auto& registry = TheRegistry();
    if (!registry.owner) {
        registry.owner = platform::GameObject::Create("DamageSystem");
        registry.owner->AddComponent<HealthActorsRebuilder>();
    }
}

// An actor that dies and comes back before the next rebuild is still listed; listing it again
// would make area damage hit it twice.
void HealthSystemComponent::Register() {
    auto& registry = TheRegistry();
    const Actor self(this);
    if (std::find(registry.actors.begin(), registry.actors.end(), self) != registry.actors.end()) return;
    registry.actors.push_back(self);
    registry.layers.push_back(gameObject().layer());
}

void HealthSystemComponent::OnEnable() {
    // OnDisable left the health at the minimum; restoring the base turns the actor alive again and
    // so lists it anew.
    if (resetOnEnable) ResetHealth();
}

void HealthSystemComponent::OnDisable() {
    // Counts as a death: Alive turns false for its subscribers, so those that want real kills only
    // must also check that their object is still enabled.
    SetHealth(minHealth);
}

void HealthSystemComponent::OnDestroy() {
    // The callbacks made in Awake hold a bare this, so a message arriving after destruction would
    // otherwise reach a dead object.
    subscriptions_.Dispose();
}

void HealthSystemComponent::ReceiveDamage(DamagePack damagePack) {
    if (!std::isfinite(damagePack.value)) {
        platform::Log::Error(
            fmt::format("{}: damage {} refused: not a finite number", name(), damagePack.value));
        return;
    }
    AddHealth(-damagePack.value);
}

void HealthSystemComponent::ReceiveHeal(HealPack healPack) {
    if (!std::isfinite(healPack.value)) {
        platform::Log::Error(
            fmt::format("{}: healing {} refused: not a finite number", name(), healPack.value));
        return;
    }
    AddHealth(healPack.value);
}

void HealthSystemComponent::AddHealth(float addHealth) {
    if (_immortalityBuffsCount.Value() > 0) return;
    SetHealth(_health.Value() + addHealth);
}

void HealthSystemComponent::SetHealth(float newHealth) {
    // std::clamp would let a NaN through, and each sum built on it would be NaN too.
    if (std::isnan(newHealth)) {
        platform::Log::Error(fmt::format("{}: health NaN refused", name()));
        return;
    }
    // The inner max keeps the bounds in order, as std::clamp requires, even if the maximum lies
    // below minHealth. With bounds 0 and 100, 130 is stored as 100 and -20 as 0.
    _health.SetValue(std::clamp(newHealth, minHealth, std::max(minHealth, _maxHealth.Value())));
}

void HealthSystemComponent::InitializeHealth(float health, float maxHealth) {
    _baseHealth = health;
    // The maximum goes first, so whoever reacts to the new health already sees the maximum that
    // belongs to it.
    _maxHealth.SetValue(maxHealth);
    _health.SetValue(health);
}

void HealthSystemComponent::ResetHealth() {
    _health.SetValue(_baseHealth);
}

void HealthSystemComponent::OnInfluence(float influence, bool canRevive, bool procents) {
    if (!canRevive && !_alive.Value()) return;
    // With procents, an influence of -0.25 on a maximum of 200 removes 50 health; without it,
    // 0.25.
    const float amount = procents ? influence * _maxHealth.Value() : influence;
    SetHealth(_health.Value() + amount);
}

void HealthSystemComponent::StartImmortality(float seconds) {
    // A count instead of a flag lets grants overlap: with 5-second grants at 0 and 3 seconds, the
    // first expiry leaves the count at 1 and the actor stays immortal until second 8.
    _immortalityBuffsCount.SetValue(_immortalityBuffsCount.Value() + 1);
    const Ref<HealthSystemComponent> self(this);
    // A destroyed actor's timer touches nothing.
    platform::rx::Observable::Timer(seconds).Subscribe([self](std::int64_t) {
        if (auto* actor = self.get())
            actor->_immortalityBuffsCount.SetValue(actor->_immortalityBuffsCount.Value() - 1);
    });
}

} // namespace rr::gameplay
