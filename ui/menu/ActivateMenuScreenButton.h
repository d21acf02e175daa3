#pragma once

#include "framework/nodes/NodeInterfaces.h"
#include "platform/core/Behaviour.h"
#include "ui/menu/MainMenuState.h"

namespace rr::ui {

// A scene button's command that publishes ActivateMenuState with its window; it changes no window
// by itself.
class ActivateMenuScreenButton final : public platform::Behaviour, public framework::ICommand {
    RR_COMPONENT(ActivateMenuScreenButton)

public:
    MainMenuState screenType = MainMenuState::None;

    void Execute() override;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("screenType", screenType);
    }
};

} // namespace rr::ui
