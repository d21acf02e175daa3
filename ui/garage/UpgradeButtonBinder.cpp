/*
 * Wires events to the main upgrade button. Changes of vehicle, level or resources end in the
 * controller's UpdateCommand(), and presses on the model go out through the message broker. The
 * subscriptions belong to the lifetime passed to Bind() and end with it.
 */
#include "ui/garage/UpgradeButtonBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "platform/rx/MessageBroker.h"

namespace rr::ui {

UpgradeButtonBinder::UpgradeButtonBinder(std::shared_ptr<IUpgradeSourceUiModel> model,
                                         std::shared_ptr<game::IGameResourceController> resourceController,
                                         std::shared_ptr<IUpgradeButtonUiController> controller,
                                         std::shared_ptr<game::IVehiclesController> vehiclesController,
                                         std::shared_ptr<game::IAdsController> adsController)
    : model(std::move(model)), resourceController(std::move(resourceController)), controller(std::move(controller)),
      vehiclesController(std::move(vehiclesController)), adsController(std::move(adsController)) {}

void UpgradeButtonBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    using framework::RxLifetimeExtension;
    // Captures a copy of the controller pointer and not the binder, so the subscriptions do not
    // depend on the binder staying alive.
    const auto refresh = [target = controller] { target->UpdateCommand().Execute(); };
    RxLifetimeExtension::AddTo(vehiclesController->ActiveVehicle().Subscribe(refresh), lifeTime);
    RxLifetimeExtension::AddTo(vehiclesController->UpgradeLevel().Subscribe(refresh), lifeTime);
    RxLifetimeExtension::AddTo(resourceController->ResourceChanges().Subscribe(refresh), lifeTime);
    // The handler is subscribed to the model's own observable; a strong pointer in it would let
    // the model keep itself alive for as long as the subscription lasts.
    std::weak_ptr<IUpgradeSourceUiModel> weak = model;
    RxLifetimeExtension::AddTo(model->Upgrade().Subscribe([weak] {
        if (auto source = weak.lock())
            platform::rx::MessageBroker::Default().Publish(game::UpgradeButtonActionMessage{source->Source().Value()});
    }),
                               lifeTime);
}

} // namespace rr::ui
