#pragma once

#include "platform/core/Behaviour.h"

namespace rr::ui {

// The level's restart button: hidden at first; `Restart` clears the level's counters and loads the
// level scene again.
class MenuGameRestart : public platform::Behaviour {
    RR_COMPONENT(MenuGameRestart)

public:
    static platform::Ref<MenuGameRestart>& instance();

    void Restart();

protected:
    void Awake() override;
};

} // namespace rr::ui
