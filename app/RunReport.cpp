#include "app/RunReport.h"

#include "game/IGameManager.h"
#include "game/progress/IProgressController.h"
#include "game/state/GameState.h"
#include "game/state/IGameStateController.h"

#include <cmath>
#include <string>

namespace rr::app {

namespace {

// A level's place in its episode, from 1; 0 for a level the episode does not list (a pool level).
std::int32_t NumberInEpisode(const game::IProgressController& progress, const game::ILevelInfoData& level) {
    const auto episode = progress.GetEpisode(level.EpisodeId());
    if (!episode || episode->Id() != level.EpisodeId()) return 0;
    const auto& levels = episode->EpisodeInfo().Levels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Id() == level.Id()) return static_cast<std::int32_t>(i + 1);
    return 0;
}

} // namespace

void RunReport::DescribeGame() {
    const auto manager = game::IGameManager::Instance();
    const auto states = manager ? manager->GameStateController() : nullptr;
    const auto progress = manager ? manager->ProgressController() : nullptr;
    const auto state = states ? states->State().Value() : game::GameState::Initialize;
    json_["state"] = std::string(game::ToString(state));

    const auto level = progress ? progress->ActiveLevel().Value() : nullptr;
    // From the profile: every first completion of a level counts.
    const auto completed = progress ? progress->LevelsCounter().Value() : 0;
    if (!level) {
        json_["level"] = nullptr;
        json_["completed_levels"] = completed;
        return;
    }
    nlohmann::ordered_json described;
    described["id"] = level->Id();
    described["episode"] = level->EpisodeId();
    described["number"] = NumberInEpisode(*progress, *level);
    described["scene"] = level->Scene();
    json_["level"] = std::move(described);
    json_["completed_levels"] = completed;
}

void RunReport::DescribeRun(const RunStats& stats) {
    json_["frames"] = stats.frames;
    // Whole milliseconds: the sum of float frame times drifts in the last digits.
    json_["seconds"] = std::round(stats.seconds * 1000.0) / 1000.0;
    json_["profile"] = stats.profile;
    json_["saved"] = stats.saved;
}

std::string RunReport::Line() const {
    return json_.dump();
}

} // namespace rr::app
