#pragma once

#include "gameplay/health/HealthPacks.h"
#include "gameplay/health/IHealthSystem.h"

namespace rr::gameplay {

class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;
    virtual void DealDamage(IHealthSystem& target, float damage) = 0;
};

// Every damage of the level reaches a health system through one of these.
class DamageDealer : public IDamageDealer {
public:
    explicit DamageDealer(DamageType type = DamageType::Normal) : currentDamageType(type) {}
    void DealDamage(IHealthSystem& target, float damage) override {
        target.ReceiveDamage(HandleDamage(damage));
    }

    DamageType currentDamageType;

protected:
    // The pack for a raw damage; the value passes unchanged.
    virtual DamagePack HandleDamage(float damage) { return DamagePack(damage, currentDamageType); }
};

class IHealDealer {
public:
    virtual ~IHealDealer() = default;
    virtual void Heal(IHealthSystem& target, HealPack healpack) = 0;
};

class HealDealer : public IHealDealer {
public:
    void Heal(IHealthSystem& target, HealPack healpack) override { target.ReceiveHeal(healpack); }
    void Heal(IHealthSystem& target, float value) { Heal(target, HealPack(value, HealType::Normal)); }
};

} // namespace rr::gameplay
