#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "ui/toppanel/ITopPanelUiModel.h"

namespace rr::ui {

// The gold, the panel's commands and the quests button's state. The quests switch and start level
// are read from the game's services on every read; without them quests read as off and level 0.
class TopPanelUiModel final : public ITopPanelUiModel {
public:
    platform::rx::ReactiveProperty<bool> questsAvailable{false};
    platform::rx::ReactiveProperty<std::int32_t> gold{0};
    platform::rx::ReactiveCommand<> menuCommand;
    platform::rx::ReactiveCommand<> shopCommand;
    platform::rx::ReactiveCommand<> questsCommand;

    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Gold() const override { return gold; }
    platform::rx::ReactiveCommand<>& MenuCommand() override { return menuCommand; }
    platform::rx::ReactiveCommand<>& ShopCommand() override { return shopCommand; }
    platform::rx::ReactiveCommand<>& QuestsCommand() override { return questsCommand; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& QuestsActive() const override;
    const platform::rx::IReadOnlyReactiveProperty<bool>& QuestsAvailable() const override {
        return questsAvailable;
    }
    std::int32_t QuestsAvailableLevel() const override;
};

} // namespace rr::ui
