#pragma once

#include "platform/core/Behaviour.h"

namespace rr::ui {

// Blinks the text label on its object: first shown for twice `time`, then off and on for `time`
// each, in scaled time.
class Blink final : public platform::Behaviour {
    RR_COMPONENT(Blink)

public:
    float time = 1.0f;
    float timer = 1.0f;
    bool blink = true;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("time", time);
        f("timer", timer);
        f("blink", blink);
    }

protected:
    void Start() override { timer = time; }
    void Update() override;
};

} // namespace rr::ui
