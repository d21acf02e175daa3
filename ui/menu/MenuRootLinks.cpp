/*
 * Connects models and services through subscriptions that are tied to the lifetime passed in.
 * Episode changes flow from the progress service through UpdateLevelView into the play screen's
 * properties, play presses go out as a message, and activation of the main window puts the vehicle
 * on show. BindActiveEpisode and BindVehicleOnMain make no link when an object they need is
 * missing.
 */
#include "ui/menu/MenuRootLinks.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/messages/GameMessages.h"
#include "platform/rx/MessageBroker.h"

namespace rr::ui {

using framework::RxLifetimeExtension;

void MenuRootLinks::BindPlayCommand(LevelsScreenUiModel& model, const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    RxLifetimeExtension::AddTo(model.PlayCommand.Subscribe([] {
        platform::rx::MessageBroker::Default().Publish(game::ActivateGameStateMessage{game::GameState::Gameplay});
    }),
                               lifeTime);
}

void MenuRootLinks::BindActiveEpisode(const std::shared_ptr<LevelsScreenUiModel>& model,
                                      const std::shared_ptr<game::IProgressController>& progress,
                                      bool levelCountFromEpisodes,
                                      const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    if (!model || !progress) return;
    // The service is held weakly: the subscription is its own.
    RxLifetimeExtension::AddTo(progress->ActiveEpisode().Subscribe(
                                   [model, service = std::weak_ptr(progress), levelCountFromEpisodes](
                                       const game::IProgressController::EpisodePtr& episode) {
                                       // A null episode, or a service that is already gone, leaves
                                       // the screen with its last values. The lock also keeps the
                                       // service alive for the whole update.
                                       const auto p = service.lock();
                                       if (episode && p) UpdateLevelView(*model, *p, episode->Id(), levelCountFromEpisodes);
                                   }),
                               lifeTime);
}

void MenuRootLinks::UpdateLevelView(LevelsScreenUiModel& model, game::IProgressController& progress,
                                    std::int32_t episodeId, bool levelCountFromEpisodes) {
    const auto episode = progress.GetEpisode(episodeId);
    // The next level is asked for without the episode id, so nothing here ties LevelTitle to the
    // chapter being shown.
    const auto next = progress.GetNextLevel();
    if (!episode) return;
    const auto& info = episode->EpisodeInfo();
    model.ChapterTitle.SetValue(info.Title());
    model.Description.SetValue(info.Description());
    model.IsLocked.SetValue(!progress.IsEpisodeUnlocked(info.Id()));
    model.LevelTitle.SetValue(next ? next->Title() : std::string());
    // In this mode CompleteLevels takes the overall counter and TotalLevels keeps whatever it held
    // before.
    if (!levelCountFromEpisodes) {
        model.CompleteLevels.SetValue(progress.LevelsCounter().Value());
        return;
    }
    // With 3 of 10 levels done, TotalLevels becomes 10 and then CompleteLevels becomes 3, so an
    // observer of the completed count already reads the matching total.
    const auto [completed, total] = progress.GetEpisodeLevelsStats(info.Id());
    model.TotalLevels.SetValue(total);
    model.CompleteLevels.SetValue(completed);
}

void MenuRootLinks::BindVehicleOnMain(platform::Ref<gameplay::VehicleInstantiater> instantiater,
                                      const std::shared_ptr<IMainMenuStateController>& stateController,
                                      const std::shared_ptr<game::IVehiclesController>& vehicles,
                                      const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    if (!instantiater || !stateController || !vehicles) return;
    RxLifetimeExtension::AddTo(
        stateController->ActiveState()
            .Where([](MainMenuState state) { return state == MainMenuState::Main; })
            .Subscribe([instantiater, vehicles](MainMenuState) {
                // The reference is checked again on each opening, since the instantiater may have
                // gone after the link was made. The active vehicle is read at that moment, so a
                // choice made in another window shows on the return to Main.
                if (auto* shown = instantiater.get()) shown->Instantiate(vehicles->ActiveVehicle().Value());
            }),
        lifeTime);
}

} // namespace rr::ui
