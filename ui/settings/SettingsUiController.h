#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/persistence/IGameDataController.h"
#include "ui/menu/IMainMenuStateController.h"
#include "ui/settings/ISettingsUiModel.h"

#include <memory>

namespace rr::ui {

// Closing the settings saves the profile (the sliders' values with it), then returns to the window
// that was open before.
class SettingsUiController final : public framework::GameController {
public:
    SettingsUiController(const std::shared_ptr<ISettingsUiModel>& model,
                         std::shared_ptr<game::IGameDataController> dataController,
                         std::shared_ptr<IMainMenuStateController> stateController);
};

} // namespace rr::ui
