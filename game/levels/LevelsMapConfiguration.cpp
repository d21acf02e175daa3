#include "game/levels/LevelsMapConfiguration.h"

namespace rr::game {

const ILevelsEpisodeData* LevelsMapConfiguration::GetEpisode(std::int32_t id) const {
    for (const auto& episode : chapters)
        if (episode.Id() == id) return &episode;
    return chapters.empty() ? nullptr : &chapters.front();
}

} // namespace rr::game
