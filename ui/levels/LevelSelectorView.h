#pragma once

#include "game/levels/ILevelsMapData.h"
#include "game/progress/IProgressController.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/levels/LevelEpisodeView.h"
#include "ui/selectors/SelectorViewBase.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace rr::ui {

// The 3D episode selector: one card per episode of the map on a selector layout, turned by
// horizontal swipes and to the progress service's active episode.
class LevelSelectorView final : public platform::Behaviour {
    RR_COMPONENT(LevelSelectorView)

public:
    platform::Ref<SelectorViewBase> levelSelector;
    // Screen units of horizontal travel that make a swipe.
    float swipeLimit = 100.0f;

    std::shared_ptr<game::ILevelsMapData> levelsMapData;
    std::shared_ptr<game::IProgressController> progressController;
    std::unordered_map<SelectorViewBase::Item, const game::IEpisodeInfoData*> levelItemsMap;
    std::vector<SelectorViewBase::Item> selectorItems;
    std::vector<platform::Ref<LevelEpisodeView>> items;

    // The active card's episode; none before initialisation.
    const platform::rx::IReadOnlyReactiveProperty<const game::IEpisodeInfoData*>& ActiveChapter() const {
        return chapterValue;
    }

    // An episode without a card template is left out (logged).
    void Initialize(std::shared_ptr<game::ILevelsMapData> levelsMap,
                    std::shared_ptr<game::IProgressController> progress);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    void RotateToEpisode(const game::IProgressController::EpisodePtr& episode);

    platform::rx::ReactiveProperty<const game::IEpisodeInfoData*> chapterValue{nullptr};
    platform::rx::CompositeDisposable disposable;
};

} // namespace rr::ui
