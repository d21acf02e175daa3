/*
 * Keeps the badge count in step with the upgrade lines by recounting them all on the panel's
 * command and on each watched line's status change. The subscriptions capture this and end with
 * the controller's own lifetime.
 */
#include "ui/bottompanel/MenuBottomPanelController.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

MenuBottomPanelController::MenuBottomPanelController(std::shared_ptr<MenuBottomPanelUiModel> model,
                                                     std::shared_ptr<IUpgradesUiModel> upgrades)
    : model(std::move(model)), upgrades(std::move(upgrades)) {
    framework::RxLifetimeExtension::AddTo(updatePanelCommand.Subscribe([this] { UpdateUpgradeNotification(); }),
                                          LifeTime());
}

void MenuBottomPanelController::UpdateUpgradeNotification() {
    const auto& lines = upgrades->UpgradeModels();
    // Subscribes only to lines not seen before: with 3 watched and 5 present, just indexes 3 and
    // 4. A null entry is passed over for good.
    while (watchedLines_ < lines.size()) {
        const auto& line = lines[watchedLines_++];
        if (!line) continue;
        // Skip(1) drops the value delivered on subscribing, which would otherwise call this method
        // again from inside the loop.
        framework::RxLifetimeExtension::AddTo(line->UpgradeValue()->UpgradeStatus().Skip(1).Subscribe(
                                                  [this] { UpdateUpgradeNotification(); }),
                                              LifeTime());
    }
    std::int32_t count = 0;
    for (const auto& line : lines) {
        if (!line) continue;
        const auto status = line->UpgradeValue()->UpgradeStatus().Value();
        if (status == game::UpgradeStatus::UpgradeAvailable || status == game::UpgradeStatus::UpgradeAds) ++count;
    }
    model->notificationModel->availableUpgradesCount.SetValue(count);
}

} // namespace rr::ui
