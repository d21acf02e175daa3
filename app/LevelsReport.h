#pragma once

#include "app/LevelRewardsReport.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rr::app {

// Every level a run played, in order: a level is entered when the game state becomes Gameplay and
// left when it becomes Menu. For each: the level's id, how it ended ("finish", "failed", or
// "timeout" while neither), the zombies it counted, the survivors saved and the resources credited
// between the finish and the leaving.
class LevelsReport {
public:
    // Needs the built game; reads the current game state at once.
    LevelsReport();
    ~LevelsReport();
    LevelsReport(const LevelsReport&) = delete;
    LevelsReport& operator=(const LevelsReport&) = delete;

    // Levels entered and left.
    std::size_t Left() const { return left_; }

    // Adds "levels": [{"id", "outcome", "zombies_killed", "survivors_saved", "rewards"}, ...], the
    // level still being played last.
    void Describe(nlohmann::ordered_json& line) const;

private:
    using Amounts = LevelRewardsReport::Amounts;
    struct Level {
        std::int32_t id = 0;
        std::optional<std::string> outcome;
        std::int32_t zombies = 0;
        std::int32_t saved = 0;
        std::optional<Amounts> atFinish;
        nlohmann::ordered_json rewards = nlohmann::ordered_json::object();
    };
    void Enter();
    void Leave();
    void CountZombies();

    std::vector<Level> levels_;
    bool inLevel_ = false;
    std::size_t left_ = 0;
    std::vector<platform::rx::DisposablePtr> subscriptions_;
};

} // namespace rr::app
