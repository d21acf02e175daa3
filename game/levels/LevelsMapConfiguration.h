#pragma once

#include "game/levels/ILevelsMapData.h"
#include "game/levels/LevelPoolConfiguration.h"
#include "platform/core/Asset.h"
#include "platform/math/Random.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rr::game {

// The levels map: episodes in play order and the random pools that follow them.
class LevelsMapConfiguration final : public platform::Asset, public ILevelsMapData, public IGroupIdentifier {
    RR_ASSET(LevelsMapConfiguration)

public:
    std::int32_t abTestGroupId = 0;
    std::vector<LevelEpisodeModel> chapters;
    std::shared_ptr<LevelPoolConfiguration> randomPoolConfig;

    const std::vector<LevelEpisodeModel>& Episodes() const override { return chapters; }
    // By id, a later episode of the same id winning; the lookup is built on first use.
    const ILevelsEpisodeData* GetEpisode(std::int32_t id) const override;
    const ILevelInfoData* GetRandomLevel(std::int32_t poolIndex) override;
    // Draws pool levels from this source instead of the shared one (tests, replays).
    void SetRandom(std::shared_ptr<platform::Random> source) { random = std::move(source); }

    void SetUpGroupId(std::int32_t id) override { abTestGroupId = id; }
    std::int32_t GroupId() const override { return abTestGroupId; }

    void DeclareFields(platform::FieldVisitor& f) override {
        f("abTestGroupId", abTestGroupId);
        f("chapters", chapters);
        f("randomPoolConfig", randomPoolConfig);
    }

private:
    // Not authored and not copied: a copy builds its own lookup over its own episodes.
    struct EpisodeLookup {
        EpisodeLookup() = default;
        EpisodeLookup(const EpisodeLookup&) {}
        EpisodeLookup& operator=(const EpisodeLookup&) {
            map.clear();
            built = false;
            return *this;
        }
        std::unordered_map<std::int32_t, const LevelEpisodeModel*> map;
        bool built = false;
    };
    mutable EpisodeLookup chaptersMap;
    std::shared_ptr<platform::Random> random;
};

} // namespace rr::game
