#pragma once

#include <cstdint>
#include <string>

namespace rr::content {

// The level scenes, one per level id of the levels map ("Level_001" ... "Level_015"), and the
// vehicle templates they spawn at their start.
class LevelScenes {
public:
    static constexpr std::int32_t kLevelCount = 15;

    // Registers every level scene with the scene manager. Idempotent.
    static void Register();
    // The scene name of a level id: "Level_%03d".
    static std::string SceneName(std::int32_t levelId);
    // Where a vehicle's template is registered: "VehiclesPrefabs/Vehicles/<name>".
    static std::string VehicleTemplatePath(const std::string& vehicleName);
};

} // namespace rr::content
