#pragma once

#include <cstdint>

namespace rr::gameplay {

enum class ZombieState : std::int32_t {
    // No animated model yet.
    Null = 0,
    Animated = 1,
    // The ragdoll body was spawned during death.
    Ragdoll = 2,
    Dead = 3,
};

} // namespace rr::gameplay
