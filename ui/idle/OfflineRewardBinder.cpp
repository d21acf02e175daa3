/*
 * Keeps the offline reward screen in step with resources, idle level and reward availability, and
 * carries its two reward buttons to the service. Screen refreshes go through the controller's
 * update command with the idle level as argument. Level changes and claims also ask the data
 * controller to save.
 */
#include "ui/idle/OfflineRewardBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

OfflineRewardBinder::OfflineRewardBinder(std::shared_ptr<game::IUserIdleUpgradeData> idleUpgradeData,
                                         std::shared_ptr<IOfflineUpgradeUiModel> screenModel,
                                         std::shared_ptr<IOfflineUpgradeUiController> controller,
                                         std::shared_ptr<game::IOfflineUpgradeController> offlineUpgradeController,
                                         std::shared_ptr<game::IGameResourceController> resourceController,
                                         std::shared_ptr<game::IGameDataController> dataController)
    : idleUpgradeData(std::move(idleUpgradeData)), screenModel(std::move(screenModel)),
      controller(std::move(controller)), offlineUpgradeController(std::move(offlineUpgradeController)),
      resourceController(std::move(resourceController)), dataController(std::move(dataController)) {}

void OfflineRewardBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    using framework::RxLifetimeExtension;
    const auto add = [&lifeTime](platform::rx::DisposablePtr subscription) {
        RxLifetimeExtension::AddTo(std::move(subscription), lifeTime);
    };
    auto screen = controller;
    auto idle = idleUpgradeData;
    auto data = dataController;
    auto service = offlineUpgradeController;
    // The level is read when the event fires, not when Bind runs, so a resource change after an
    // upgrade uses the new level.
    const auto refresh = [screen, idle] { screen->UpdateCommand().Execute(idle->Level().Value()); };
    add(resourceController->ResourceChanges().Subscribe(refresh));
    // Here the notification itself brings the level, so it is passed straight on.
    add(idleUpgradeData->Level().Subscribe([screen](std::int32_t level) { screen->UpdateCommand().Execute(level); }));
    // A separate subscription to the same level, so that a level notification also requests a
    // save.
    add(idleUpgradeData->Level().Subscribe([data] { data->SaveCommand().Execute(); }));
    add(offlineUpgradeController->IsRewardAvailable().Subscribe(refresh));
    // Read once, at binding: the button subscriptions below belong to this particular object.
    const auto info = screenModel->RewardInfo().Value();
    // Without reward info only the buttons stay unbound; the refresh and save subscriptions above
    // remain.
    if (!info) return;
    // The service pays a waiting reward once, however many presses come in.
    add(info->DoubleReward().Subscribe([service, data] {
        // True asks for the doubled reward, false below for the plain one. The save is requested
        // after the claim, so the claim comes first.
        service->TryApplyReward().Execute(true);
        data->SaveCommand().Execute();
    }));
    add(info->GetReward().Subscribe([service, data] {
        service->TryApplyReward().Execute(false);
        data->SaveCommand().Execute();
    }));
}

} // namespace rr::ui
