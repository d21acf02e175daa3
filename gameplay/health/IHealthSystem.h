#pragma once

#include "game/bridge/IHealthSystem.h"
#include "gameplay/health/HealthPacks.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

#include <cstdint>

namespace rr::gameplay {

// The health of an actor in a level: what the game core reads, plus life, immortality, damage
// and healing.
class IHealthSystem : public game::IHealthSystem {
public:
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& Alive() const = 0;
    // The immortality grants in force; packs are blocked while it is above 0.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ImmortalityBuffsCount() const = 0;
    virtual void ReceiveDamage(DamagePack damagePack) = 0;
    virtual void ReceiveHeal(HealPack healPack) = 0;
    // Sets base, maximum and current health as given: no clamping, immortality not consulted.
    virtual void InitializeHealth(float health, float maxHealth) = 0;
};

} // namespace rr::gameplay
