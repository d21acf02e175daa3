#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace rr::gameplay {

// Shots and their effects live under their pool, spawned or idle, so they go with the pool when its
// scene unloads: a pool made while the main scene was active would otherwise keep idle copies that
// died with the level they were left in.
struct WeaponPools {
    // The template's pool with at least `count` idle copies under it.
    static void Preload(const platform::Ref<platform::GameObject>& asset, std::int32_t count);
    // An active copy at the world position and rotation, under its pool; empty when none.
    static platform::Ref<platform::GameObject> Spawn(const platform::Ref<platform::GameObject>& asset,
                                                     const platform::Vector3& position,
                                                     const platform::Quaternion& rotation);
};

} // namespace rr::gameplay
