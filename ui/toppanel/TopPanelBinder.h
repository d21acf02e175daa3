#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/resources/IGameResourceController.h"
#include "ui/toppanel/ITopPanelUiController.h"

#include <memory>

namespace rr::ui {

// Keeps the panel's gold current: any resource change refreshes it from the resource service.
class TopPanelBinder final : public framework::IBinder {
public:
    TopPanelBinder(std::shared_ptr<ITopPanelUiController> topPanelUiController,
                   std::shared_ptr<game::IGameResourceController> resourceController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<ITopPanelUiController> topPanelUiController;
    std::shared_ptr<game::IGameResourceController> resourceController;
};

} // namespace rr::ui
