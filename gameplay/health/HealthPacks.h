#pragma once

#include <cstdint>

namespace rr::gameplay {

// Carried in damage packs; no receiver acts on it.
enum class DamageType : std::int32_t {
    Normal = 0,
    Clear = 1,
    Physics = 2,
    Fire = 3,
    Water = 4,
    Earth = 5,
    Wind = 6
};

enum class HealType : std::int32_t { Normal = 0 };

// Health to remove.
struct DamagePack {
    DamageType type = DamageType::Normal;
    float value = 0.0f;

    DamagePack() = default;
    DamagePack(float v, DamageType t) : type(t), value(v) {}
};

// Health to add.
struct HealPack {
    HealType type = HealType::Normal;
    float value = 0.0f;

    HealPack() = default;
    HealPack(float v, HealType t) : type(t), value(v) {}
};

} // namespace rr::gameplay
