#pragma once

#include "gameplay/health/IHealthSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <vector>

namespace rr::gameplay {

// The health of one actor. Health at or below `minHealth` is dead. Damage and heal packs are blocked
// while an immortality grant is in force; setting health directly is not.
class HealthSystemComponent : public platform::Behaviour, public IHealthSystem {
    RR_COMPONENT(HealthSystemComponent)

public:
    float minHealth = 0.0f;
    // Restore the base health whenever the component is enabled (pooled actors).
    bool resetOnEnable = false;
    // The number the health messages address; the player vehicle is 1.
    std::int32_t identificator = 0;

    const platform::rx::IReadOnlyReactiveProperty<float>& MaxHealth() const override { return _maxHealth; }
    const platform::rx::IReadOnlyReactiveProperty<float>& Health() const override { return _health; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& Alive() const override { return _alive; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ImmortalityBuffsCount() const override {
        return _immortalityBuffsCount;
    }
    void ReceiveDamage(DamagePack damagePack) override;
    void ReceiveHeal(HealPack healPack) override;
    void InitializeHealth(float health, float maxHealth) override;
    // Blocked while immortal; otherwise SetHealth(Health + addHealth).
    virtual void AddHealth(float addHealth);
    // Clamps to [minHealth, MaxHealth]; ignores immortality.
    virtual void SetHealth(float newHealth);
    void ResetHealth();

    // The live, enabled, active health components, rebuilt once per frame; entries may have been
    // destroyed since, so readers check each one.
    static const std::vector<platform::Ref<HealthSystemComponent>>& Actors();
    // The layer of each entry of Actors() as of its listing or the last rebuild: a cheap first test
    // for walks that want some layers only (a layer changed since is seen at the next rebuild).
    static const std::vector<int>& ActorLayers();
    // The hidden object that runs the rebuild; empty until the first component wakes.
    static platform::Ref<platform::GameObject> DamageSystemObject();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInfluence(float influence, bool canRevive, bool procents);
    void StartImmortality(float seconds);
    void Register();

    platform::rx::ReactiveProperty<float> _maxHealth{100.0f};
    platform::rx::ReactiveProperty<float> _health{100.0f};
    platform::rx::ReactiveProperty<bool> _alive{true};
    platform::rx::ReactiveProperty<std::int32_t> _immortalityBuffsCount{0};
    float _baseHealth = 100.0f;
    platform::rx::CompositeDisposable subscriptions_;
};

// Passes the hits it takes to another actor's health; everything else is its own.
class HealthSystemComponentProxy final : public HealthSystemComponent {
    RR_COMPONENT(HealthSystemComponentProxy)

public:
    platform::Ref<HealthSystemComponent> target;

    void ReceiveDamage(DamagePack damagePack) override { target->ReceiveDamage(damagePack); }
    void ReceiveHeal(HealPack healPack) override { target->ReceiveHeal(healPack); }

    void DeclareFields(platform::FieldVisitor& f) override {
        HealthSystemComponent::DeclareFields(f);
        f("target", target);
    }
};

} // namespace rr::gameplay
