/*
 * Carries the close request of the settings window as a command, which the view executes and the
 * controller subscribes to.
 */
#pragma once

#include "platform/rx/ReactiveCommand.h"

namespace rr::ui {

class ISettingsUiModel {
public:
    virtual ~ISettingsUiModel() = default;
    virtual platform::rx::ReactiveCommand<>& Close() = 0;
};

class SettingsUiModel final : public ISettingsUiModel {
public:
    platform::rx::ReactiveCommand<>& Close() override { return close; }

private:
    platform::rx::ReactiveCommand<> close;
};

} // namespace rr::ui
