#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Button.h"

namespace rr::ui {

// A window button as a pair of looks: on while its window is shown, off (the one to press)
// otherwise.
class MenuDownButton final : public platform::Behaviour {
    RR_COMPONENT(MenuDownButton)

public:
    platform::Ref<platform::Button> onButton;
    platform::Ref<platform::Button> offButton;

    void SetButton(bool active) {
        if (onButton) onButton->gameObject().SetActive(active);
        if (offButton) offButton->gameObject().SetActive(!active);
    }

    void DeclareFields(platform::FieldVisitor& f) override {
        f("onButton", onButton);
        f("offButton", offButton);
    }
};

} // namespace rr::ui
