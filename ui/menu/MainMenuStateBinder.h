#pragma once

#include "framework/gamesystem/IBinder.h"
#include "platform/core/Ref.h"
#include "ui/menu/IMainMenuStateController.h"
#include "ui/menu/IStateCameraMover.h"

#include <memory>

namespace rr::ui {

// Window changes become camera moves and, for the main window and the garage, screen-view reports.
class MainMenuStateBinder final : public framework::IBinder {
public:
    MainMenuStateBinder(platform::Ref<IStateCameraMover> cameraMover,
                        std::shared_ptr<IMainMenuStateController> stateController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    platform::Ref<IStateCameraMover> cameraMover;
    std::shared_ptr<IMainMenuStateController> stateController;
};

} // namespace rr::ui
