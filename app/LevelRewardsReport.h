#pragma once

#include "game/profile/ResourceData.h"
#include "platform/rx/IDisposable.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace rr::app {

// What the played level credited: the resources held when the vehicle passed the finish, against
// those held when the level's completion was reported (the screen credits every reward before it).
class LevelRewardsReport {
public:
    LevelRewardsReport();
    ~LevelRewardsReport();
    LevelRewardsReport(const LevelRewardsReport&) = delete;
    LevelRewardsReport& operator=(const LevelRewardsReport&) = delete;

    // True once a completion was reported.
    bool Completed() const { return completed_.has_value(); }

    // Adds "rewards": {"<type>": n, ...} with the types the level credited ({} when none).
    void Describe(nlohmann::ordered_json& line) const;

    // Every resource amount held now, by type; none without the game.
    using Amounts = std::array<std::int64_t, static_cast<std::size_t>(game::ResourceType::Car) + 1>;
    static std::optional<Amounts> Held();

private:

    std::optional<Amounts> atFinish_;
    std::optional<Amounts> completed_;
    platform::rx::DisposablePtr finishes_;
    platform::rx::DisposablePtr completions_;
};

} // namespace rr::app
