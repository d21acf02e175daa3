#pragma once

#include "framework/lifetime/ILifeTime.h"
#include "game/progress/IProgressController.h"
#include "game/vehicles/IVehiclesController.h"
#include "gameplay/parts/VehicleInstantiater.h"
#include "ui/levels/LevelsScreenUiModel.h"
#include "ui/menu/IMainMenuStateController.h"

#include <cstdint>
#include <memory>

namespace rr::ui {

// The links both menu roots make between the play screen, the progress service and the vehicle on
// show; each subscription ends with the root's lifetime.
class MenuRootLinks {
public:
    // Each press of play asks for the Gameplay state, which starts the next level.
    static void BindPlayCommand(LevelsScreenUiModel& model, const std::shared_ptr<framework::ILifeTime>& lifeTime);

    // The play screen follows the active episode, the current one at once.
    static void BindActiveEpisode(const std::shared_ptr<LevelsScreenUiModel>& model,
                                  const std::shared_ptr<game::IProgressController>& progress,
                                  bool levelCountFromEpisodes,
                                  const std::shared_ptr<framework::ILifeTime>& lifeTime);

    // Fills the play screen for the episode `episodeId` and the next level.
    static void UpdateLevelView(LevelsScreenUiModel& model, game::IProgressController& progress,
                                std::int32_t episodeId, bool levelCountFromEpisodes);

    // Each opening of the main window shows the vehicle in use.
    static void BindVehicleOnMain(platform::Ref<gameplay::VehicleInstantiater> instantiater,
                                  const std::shared_ptr<IMainMenuStateController>& stateController,
                                  const std::shared_ptr<game::IVehiclesController>& vehicles,
                                  const std::shared_ptr<framework::ILifeTime>& lifeTime);
};

} // namespace rr::ui
