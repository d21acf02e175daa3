#pragma once

#include "content/levels/RoadGenerator.h"

#include <string>

namespace rr::content {

// The survivors' content: the survivor template with its poses (authored as data in
// survivors/poses.json), the seats each vehicle gets, and the zones beside every level's road.
class SurvivorContent {
public:
    static constexpr const char* kSurvivorTemplate = "Survivors/Survivor";
    static constexpr const char* kPuffTemplate = "Survivors/Puff";
    static constexpr const char* kSeatedPose = "Seated";
    static constexpr const char* kWavingPose = "Waving";

    // Registers the survivor and puff templates. Idempotent.
    static void Register();
    // The vehicle template's JSON with its seats, passenger display and survivor manager added as a
    // child "Survivors"; unchanged (and logged) when the vehicle has no seats listed.
    static std::string WithSeats(const std::string& vehicleName, const std::string& vehicleJson);
    // Places the level's survivor zones into the scene being loaded.
    static void PlaceSurvivors(const RoadLayout& layout);
};

} // namespace rr::content
