#pragma once

#include <cstdint>

namespace rr::gameplay {

// Heals (or hurts) the actor with this identificator; `procents` makes `influence` a fraction of
// its maximum. Only `canRevive` brings a dead actor back.
struct HealthInfluenceMessage {
    std::int32_t identificator = 0;
    bool canRevive = false;
    bool procents = false;
    float influence = 0.0f;

    HealthInfluenceMessage() = default;
    HealthInfluenceMessage(std::int32_t id, bool revive, bool fraction, float value)
        : identificator(id), canRevive(revive), procents(fraction), influence(value) {}
};

// One immortality grant of `timeLength` seconds for the actor with this identificator.
struct ImmortalityMessage {
    std::int32_t identificator = 0;
    float timeLength = 0.0f;

    ImmortalityMessage() = default;
    ImmortalityMessage(std::int32_t id, float seconds) : identificator(id), timeLength(seconds) {}
};

} // namespace rr::gameplay
