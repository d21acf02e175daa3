#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace rr::app {

// What the run loop measured.
struct RunStats {
    std::int64_t frames = 0;
    double seconds = 0.0;
    std::string profile;
    bool saved = true;
};

// The one JSON line the app prints at the end of a run. Members keep the order they are set in: the
// game's own (state, level, and whatever a later report adds after them) first, then the run's.
class RunReport {
public:
    // Fills the game's members from the composition root: the game state by name ("Initialize" when
    // the root was never built), the active level (null when none is active) and the profile's
    // count of completed levels.
    void DescribeGame();
    void DescribeRun(const RunStats& stats);

    nlohmann::ordered_json& Json() { return json_; }
    // Compact, without a line end.
    std::string Line() const;

private:
    nlohmann::ordered_json json_ = nlohmann::ordered_json::object();
};

} // namespace rr::app
