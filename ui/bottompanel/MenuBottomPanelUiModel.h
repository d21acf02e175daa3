/*
 * Holds the bottom panel's state between its controller and its views: the shown window, the
 * command for a requested window and the badge count. The controller writes through the concrete
 * classes, and the views get the same objects through the interfaces. A request and the shown
 * window are kept apart, so a press alone does not change the look of the buttons.
 */
#pragma once

#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/menu/MainMenuState.h"

#include <cstdint>
#include <memory>

namespace rr::ui {

// The badge of parts that can be upgraded right now.
class INotificationUiModel {
public:
    virtual ~INotificationUiModel() = default;
    virtual platform::rx::ReactiveProperty<std::int32_t>& AvailableUpgradesCount() = 0;
};

class NotificationUiModel final : public INotificationUiModel {
public:
    platform::rx::ReactiveProperty<std::int32_t> availableUpgradesCount{0};
    platform::rx::ReactiveProperty<std::int32_t>& AvailableUpgradesCount() override { return availableUpgradesCount; }
};

// The menu's window buttons and the badge.
class IMenuBottomPanelUiModel {
public:
    virtual ~IMenuBottomPanelUiModel() = default;
    virtual std::shared_ptr<INotificationUiModel> NotificationData() const = 0;
    // A window button was pressed.
    virtual platform::rx::ReactiveCommand<MainMenuState>& ActivateState() = 0;
    // The window whose button shows its on look.
    virtual const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& MenuState() const = 0;
};

class MenuBottomPanelUiModel final : public IMenuBottomPanelUiModel {
public:
    // None matches no window button, so none is shown as on until a window is activated.
    platform::rx::ReactiveProperty<MainMenuState> menuState{MainMenuState::None};
    platform::rx::ReactiveCommand<MainMenuState> menuStateCommand;
    // Held by its concrete type so the controller can set the count directly; NotificationData
    // hands out the same object as its interface.
    std::shared_ptr<NotificationUiModel> notificationModel = std::make_shared<NotificationUiModel>();

    std::shared_ptr<INotificationUiModel> NotificationData() const override { return notificationModel; }
    platform::rx::ReactiveCommand<MainMenuState>& ActivateState() override { return menuStateCommand; }
    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& MenuState() const override { return menuState; }
};

} // namespace rr::ui
