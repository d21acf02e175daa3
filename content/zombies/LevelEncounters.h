#pragma once

#include "content/levels/RoadGenerator.h"

#include <cstdint>
#include <string>

namespace rr::content {

// What a level meets on its road: zombie groups with stored spawn points, exploding and huge
// zombies, explosive barrels, breakable boxes and falling blocks, authored per level along the
// centre line.
class LevelEncounters {
public:
    // The roots the encounters of a level are placed under.
    static constexpr const char* kZombiesRoot = "Zombies";
    static constexpr const char* kHazardsRoot = "Hazards";

    // Registers the zombie and hazard templates and assets and reads the per-level list.
    static void Register();
    // Places the level's encounters into the scene being loaded; a level without any places none.
    static void Place(std::int32_t levelId, const RoadLayout& layout);
    // The vehicle's template text with the reveal zone that shows zombies ahead and clears those
    // passed appended as a child.
    static std::string WithRevealZone(const std::string& vehicleJson);
};

} // namespace rr::content
