/*
 * Builds a card for each episode that has a template, hands the cards to the layout and then
 * connects three streams. Swipes and the progress service's active episode turn the layout, while
 * the layout's active card sets the published chapter. Control therefore runs one way, from input
 * through the layout to `chapterValue`.
 */
#include "ui/levels/LevelSelectorView.h"

#include "framework/pools/ObjectPoolExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/selectors/HorizontalSwipe.h"

#include <fmt/format.h>

namespace rr::ui {

void LevelSelectorView::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("levelSelector", levelSelector);
    f("swipeLimit", swipeLimit);
}

void LevelSelectorView::Initialize(std::shared_ptr<game::ILevelsMapData> levelsMap,
                                   std::shared_ptr<game::IProgressController> progress) {
    levelsMapData = std::move(levelsMap);
    progressController = std::move(progress);
    if (!levelsMapData || !progressController) {
        platform::Log::Error("LevelSelectorView: no levels map or progress; no cards are shown");
        return;
    }
    for (const auto& episode : levelsMapData->Episodes()) {
        const auto card = framework::ObjectPoolExtension::Spawn<LevelEpisodeView>(episode.EpisodeView<LevelEpisodeView>());
        if (!card) {
            platform::Log::Error(
                fmt::format("LevelSelectorView: episode {0} has no selector card; it is left out", episode.Id()));
            continue;
        }
        card->gameObject().SetActive(false);
        // The card and `levelItemsMap` keep pointers into the map's data, so `levelsMapData` has
        // to stay held while they are in use.
        card->Initialize(&episode);
        const SelectorViewBase::Item item(card);
        // Both lists grow together, so an index means the same card in each; `RotateToEpisode`
        // relies on this.
        items.push_back(card);
        selectorItems.push_back(item);
        levelItemsMap[item] = &episode.EpisodeInfo();
    }
    auto* layout = levelSelector.get();
    if (!layout) {
        platform::Log::Error("LevelSelectorView: no layout; no cards are shown");
        return;
    }
    // Has to come before the subscriptions, whose callbacks turn the layout and look up its cards.
    layout->Initialize(selectorItems);
    // The limit is passed as a function, so a later change to `swipeLimit` can still be picked up.
    disposable.Add(HorizontalSwipe::Subscribe([this] { return swipeLimit; }, [this](bool toTheLeft) {
        auto* selector = levelSelector.get();
        if (!selector) return;
        if (toTheLeft)
            selector->Next();
        else
            selector->Previous();
    }));
    disposable.Add(progressController->ActiveEpisode().Subscribe(
        [this](const game::IProgressController::EpisodePtr& episode) { RotateToEpisode(episode); }));
    disposable.Add(layout->ActiveView().Subscribe([this](const SelectorViewBase::Item& card) {
        const auto found = levelItemsMap.find(card);
        // A card that isn't in the map publishes null, so the previous chapter doesn't linger.
        chapterValue.SetValue(found == levelItemsMap.end() ? nullptr : found->second);
    }));
}

// Does nothing for a null episode or one without a card. If the second of three episodes has no
// card, the third sits in slot 1, not 2.
void LevelSelectorView::RotateToEpisode(const game::IProgressController::EpisodePtr& episode) {
    auto* layout = levelSelector.get();
    if (!episode || !layout) return;
    // Slots hold the cards that loaded, so the slot is found among them.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* card = items[i].get();
        // Compares ids, not addresses, so a different object for the same episode still matches.
        if (card && card->LevelChapterData && card->LevelChapterData->EpisodeInfo().Id() == episode->EpisodeInfo().Id()) {
            layout->RotateTo(layout->TurnToShow(static_cast<int>(i)));
            return;
        }
    }
}

void LevelSelectorView::OnDestroy() {
    // Ends the callbacks, which capture `this`.
    disposable.Dispose();
}

} // namespace rr::ui
