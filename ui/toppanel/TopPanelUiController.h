#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/resources/IGameResourceController.h"
#include "ui/menu/IMainMenuStateController.h"
#include "ui/toppanel/ITopPanelUiController.h"
#include "ui/toppanel/TopPanelUiModel.h"

#include <memory>

namespace rr::ui {

// Turns the panel's commands into window requests and decides once whether quests may be opened:
// a change of the completed levels or of the start level reaches the panel when the menu is built
// again.
class TopPanelUiController final : public framework::GameController, public ITopPanelUiController {
public:
    TopPanelUiController(std::shared_ptr<TopPanelUiModel> model,
                         std::shared_ptr<IMainMenuStateController> stateController,
                         std::shared_ptr<game::IGameResourceController> resourceController);

    void UpgradeResourceCounter() override;

private:
    std::shared_ptr<TopPanelUiModel> topPanelModel;
    std::shared_ptr<game::IGameResourceController> resourceController;
};

} // namespace rr::ui
