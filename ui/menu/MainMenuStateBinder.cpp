/*
 * Follows the active window with three separate subscriptions: one moves the camera, the other two
 * publish a screen-view message for the main window and the garage. All three are tied to the
 * lifetime passed to Bind.
 */
#include "ui/menu/MainMenuStateBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/rx/MessageBroker.h"

namespace rr::ui {

MainMenuStateBinder::MainMenuStateBinder(platform::Ref<IStateCameraMover> cameraMover,
                                         std::shared_ptr<IMainMenuStateController> stateController)
    : cameraMover(std::move(cameraMover)), stateController(std::move(stateController)) {}

void MainMenuStateBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    using framework::RxLifetimeExtension;
    const auto& state = stateController->ActiveState();
    // Captures a copy of the mover reference and not `this`, so the handler does not depend on the
    // binder staying alive.
    RxLifetimeExtension::AddTo(state.Subscribe([mover = cameraMover](MainMenuState value) {
        mover->MoveTo(value);
    }),
                               lifeTime);
    // Builds a handler for one window and one screen. Each handler sees every window change and
    // publishes just for its own: Garage sends UpgradeScreen, while Shop matches neither handler
    // and sends nothing.
    const auto report = [](MainMenuState window, gameplay::ScreenType screen) {
        return [window, screen](MainMenuState value) {
            if (value == window) platform::rx::MessageBroker::Default().Publish(gameplay::ScreenViewMessage{screen});
        };
    };
    RxLifetimeExtension::AddTo(state.Subscribe(report(MainMenuState::Main, gameplay::ScreenType::MenuScreen)),
                               lifeTime);
    RxLifetimeExtension::AddTo(
        state.Subscribe(report(MainMenuState::Garage, gameplay::ScreenType::UpgradeScreen)), lifeTime);
}

} // namespace rr::ui
