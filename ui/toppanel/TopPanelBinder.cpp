/*
 * Connects the resource service's change stream to the panel controller for the lifetime handed to
 * Bind.
 */
#include "ui/toppanel/TopPanelBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

TopPanelBinder::TopPanelBinder(std::shared_ptr<ITopPanelUiController> topPanelUiController,
                               std::shared_ptr<game::IGameResourceController> resourceController)
    : topPanelUiController(std::move(topPanelUiController)), resourceController(std::move(resourceController)) {}

void TopPanelBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    framework::RxLifetimeExtension::AddTo(
        resourceController->ResourceChanges().Subscribe(
            [controller = topPanelUiController](const game::ResourceData&) { controller->UpgradeResourceCounter(); }),
        lifeTime);
}

} // namespace rr::ui
