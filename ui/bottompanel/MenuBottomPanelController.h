#pragma once

#include "framework/gamesystem/GameController.h"
#include "ui/bottompanel/MenuBottomPanelUiModel.h"
#include "ui/garage/UpgradesUiModel.h"

#include <memory>

namespace rr::ui {

class IMenuBottomPanelController {
public:
    virtual ~IMenuBottomPanelController() = default;
    // The panel's window command.
    virtual platform::rx::ReactiveCommand<MainMenuState>& State() = 0;
    // Recounts the badge on every execution.
    virtual platform::rx::ReactiveCommand<>& UpdatePanelNotification() = 0;
    // The badge: the upgrade panel's lines that can take a step now, for resources or for an ad.
    // A change of a line's status recounts it too.
    virtual void UpdateUpgradeNotification() = 0;
    virtual void Activate(MainMenuState state) = 0;
};

class MenuBottomPanelController final : public framework::GameController, public IMenuBottomPanelController {
public:
    MenuBottomPanelController(std::shared_ptr<MenuBottomPanelUiModel> model, std::shared_ptr<IUpgradesUiModel> upgrades);

    platform::rx::ReactiveCommand<MainMenuState>& State() override { return model->menuStateCommand; }
    platform::rx::ReactiveCommand<>& UpdatePanelNotification() override { return updatePanelCommand; }
    void UpdateUpgradeNotification() override;
    void Activate(MainMenuState state) override { model->menuState.SetValue(state); }

private:
    std::shared_ptr<MenuBottomPanelUiModel> model;
    std::shared_ptr<IUpgradesUiModel> upgrades;
    platform::rx::ReactiveCommand<> updatePanelCommand;
    // Lines whose status changes recount the badge, so it follows the panel's own late refresh.
    std::size_t watchedLines_ = 0;
};

} // namespace rr::ui
