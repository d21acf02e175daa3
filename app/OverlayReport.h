#pragma once

#include <nlohmann/json.hpp>

namespace rr::app {

// The developer overlays' labels as they stand (time, frame rate, visible zombies), for the run's
// line: adds "overlays" only when a loaded scene holds one.
void DescribeOverlays(nlohmann::ordered_json& line);

} // namespace rr::app
