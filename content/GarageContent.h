#pragma once

namespace rr::content {

// What the garage shows: every vehicle's part views per part level, the turret views the vehicles
// share, the vehicles' selector cards and the card selector.
class GarageContent {
public:
    // Registers every template with the resources. Idempotent.
    static void Register();
};

} // namespace rr::content
