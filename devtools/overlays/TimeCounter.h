#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace rr::devtools {

// Shows the seconds played ("TIME: 12s"); at `timeStop` it pauses the editor once and freezes.
class TimeCounter final : public platform::Behaviour {
    RR_COMPONENT(TimeCounter)

public:
    platform::Ref<platform::Text> counter;
    float timer = 0.0f;
    float timeStop = 0.0f;
    bool stopGame = true;
    bool pause = false;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("timeStop", timeStop);
        f("stopGame", stopGame);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace rr::devtools
