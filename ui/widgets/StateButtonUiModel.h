/*
 * Stores the state of a two-state button in public members, and exposes the same objects through
 * the interface its view uses.
 */
#pragma once

#include "ui/widgets/IStateButtonUiModel.h"

namespace rr::ui {

class StateButtonUiModel final : public IStateButtonUiModel {
public:
    platform::rx::ReactiveCommand<> enabledClick;
    platform::rx::ReactiveCommand<> disabledClick;
    platform::rx::ReactiveProperty<bool> state{false};
    // Starts false, so a view bound to a fresh model stays transparent until this is set.
    platform::rx::ReactiveProperty<bool> isActive{false};

    platform::rx::ReactiveCommand<>& EnabledClick() override { return enabledClick; }
    platform::rx::ReactiveCommand<>& DisabledClick() override { return disabledClick; }
    platform::rx::ReactiveProperty<bool>& State() override { return state; }
    platform::rx::ReactiveProperty<bool>& IsActive() override { return isActive; }
};

} // namespace rr::ui
