#pragma once

#include "game/levels/LevelEpisodeModel.h"
#include "ui/selectors/ScaledSelectorItemView.h"

namespace rr::ui {

// An episode's card in the episode selector: grows when it becomes active and then announces itself
// with EpisodeChangedMessage.
class LevelEpisodeView : public ScaledSelectorItemView {
    RR_COMPONENT(LevelEpisodeView)

public:
    // The map's episode; the map outlives the selector's cards.
    const game::ILevelsEpisodeData* LevelChapterData = nullptr;

    void Initialize(const game::ILevelsEpisodeData* chapterData) { LevelChapterData = chapterData; }

    void BecameActive(int index, bool immediately) override;
};

} // namespace rr::ui
