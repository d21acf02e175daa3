/*
 * Declares a component that measures the frame rate in its update step and displays it from a
 * routine whose handle it keeps.
 */
#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "framework/routines/Routine.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>

namespace rr::devtools {

// Shows the frame rate over real-time intervals of `updateInterval` seconds ("FPS: 59.94").
class FPS final : public platform::Behaviour {
    RR_COMPONENT(FPS)

public:
    float updateInterval = 0.5f;
    // Real time at which the current count began; a double, because a float gets coarser as the
    // seconds since startup grow.
    double lastInterval = 0.0;
    std::int32_t frames = 0;
    // Rate of the last finished interval, 0 until the first one ends.
    float fps = 0.0f;
    platform::Ref<platform::Text> _text;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("updateInterval", updateInterval);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    framework::Routine Display();

    // Display loops for ever, so OnDestroy needs this handle to end it.
    std::shared_ptr<framework::IDisposableItem> display_;
};

} // namespace rr::devtools
