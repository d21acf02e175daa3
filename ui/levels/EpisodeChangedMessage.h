#pragma once

#include "game/levels/LevelEpisodeModel.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace rr::ui {

class LevelEpisodeView;

// An episode card became active in the selector. Nothing subscribes to it.
struct EpisodeChangedMessage {
    platform::Ref<LevelEpisodeView> view;
    std::int32_t index = 0;
    const game::ILevelsEpisodeData* chapterData = nullptr;
};

} // namespace rr::ui
