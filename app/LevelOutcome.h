#pragma once

#include "platform/math/Vector3.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace rr::app {

// How the level of a run ended, as the level's own state requests tell it: "finish" once the
// vehicle passes the finish, "failed" once it dies; "timeout" while neither happened.
class LevelOutcome {
public:
    LevelOutcome();
    ~LevelOutcome();
    LevelOutcome(const LevelOutcome&) = delete;
    LevelOutcome& operator=(const LevelOutcome&) = delete;

    bool Ended() const { return outcome_.has_value(); }
    std::string Outcome() const { return outcome_.value_or("timeout"); }

    // Adds "outcome", "zombies_killed" (the level's zombie counter), "distance" (metres from the
    // vehicle's start), "health" and "max_health" of the level's vehicle (null without one; as it was
    // when the level was left, once it is gone), then "survivors_saved", "survivors_registered" and "shots" (fired by the turrets).
    void Describe(nlohmann::ordered_json& line) const;

private:
    void DescribeVehicle(nlohmann::ordered_json& line) const;
    void KeepVehicle();

    std::optional<nlohmann::ordered_json> kept_;
    platform::rx::DisposablePtr completions_;
    platform::rx::DisposablePtr gameStates_;
    std::optional<std::string> outcome_;
    std::optional<platform::Vector3> start_;
    platform::rx::DisposablePtr states_;
    platform::rx::DisposablePtr starts_;
    std::int32_t saved_ = 0;
    std::int32_t registered_ = 0;
    platform::rx::DisposablePtr savedPeople_;
    platform::rx::DisposablePtr registeredPeople_;
};

} // namespace rr::app
