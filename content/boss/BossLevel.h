#pragma once

#include "content/levels/RoadGenerator.h"
#include "platform/core/GameObject.h"

#include <cstdint>

namespace rr::content {

// The boss levels (the last of each episode): an endless road of pieces under the level's camera,
// the boss beside it, and the finish piece that follows the boss's death. The vehicle gets the
// targets the boss's turrets aim at.
class BossLevel {
public:
    static constexpr const char* kBoss = "Boss/Boss";
    static constexpr const char* kVehicleTargets = "Boss/VehicleTargets";
    static constexpr const char* kDeathMachine = "Fsm/BossDeath";
    static constexpr const char* kRoot = "BossRoad";
    static constexpr int kPieces = 5;
    static constexpr float kPieceLength = 40.0f;
    // The targets' layer, which only the boss's turrets search.
    static constexpr int kTargetLayer = 25;

    // Registers the boss, the vehicle's targets and the death machine. Idempotent.
    static void Register();
    static bool IsBossLevel(std::int32_t levelId);
    // The boss's health on a level (0 for a level without a boss).
    static float BossHealth(std::int32_t levelId);

    // Builds the road, the finish piece and the boss into the level scene being loaded.
    static void Build(const RoadLayout& layout);
    // Gives the level's vehicle the boss's targets, each passing its hits on to the vehicle.
    static void ArmVehicle(const platform::Ref<platform::GameObject>& vehicle);
};

} // namespace rr::content
