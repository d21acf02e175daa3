#pragma once

#include "game/levels/ILevelsMapData.h"
#include "game/levels/LevelPoolConfiguration.h"
#include "platform/core/Asset.h"

#include <cstdint>
#include <memory>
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
    const ILevelsEpisodeData* GetEpisode(std::int32_t id) const override;

    void SetUpGroupId(std::int32_t id) override { abTestGroupId = id; }
    std::int32_t GroupId() const override { return abTestGroupId; }

    void DeclareFields(platform::FieldVisitor& f) override {
        f("abTestGroupId", abTestGroupId);
        f("chapters", chapters);
        f("randomPoolConfig", randomPoolConfig);
    }
};

} // namespace rr::game
