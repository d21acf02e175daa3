#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveCommand.h"

#include <cstdint>

namespace rr::ui {

// The top panel as its view reads it.
class ITopPanelUiModel {
public:
    virtual ~ITopPanelUiModel() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Gold() const = 0;
    virtual platform::rx::ReactiveCommand<>& MenuCommand() = 0;
    virtual platform::rx::ReactiveCommand<>& ShopCommand() = 0;
    virtual platform::rx::ReactiveCommand<>& QuestsCommand() = 0;
    // The remote switch that turns quests on.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& QuestsActive() const = 0;
    // Whether the quests button may be used.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& QuestsAvailable() const = 0;
    // The remote start level of quests.
    virtual std::int32_t QuestsAvailableLevel() const = 0;
};

} // namespace rr::ui
