#pragma once

#include "game/vehicles/VehicleParameters.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace rr::gameplay {

// Steering by dragging: the horizontal drag, as a fraction of the screen width, turns the target
// heading; it stays where the finger left it and a new drag continues from there.
class VehicleController : public platform::Behaviour {
    RR_COMPONENT(VehicleController)

public:
    std::shared_ptr<game::VehicleParameters> cp;
    float screenWidth = 0.0f;
    float prevMousePos = 0.0f;
    float curMousePos = 0.0f;
    float prevAngle = 0.0f;
    // The target heading offset in degrees; dragging left turns toward positive angles.
    float angle = 0.0f;
    platform::rx::ReactiveProperty<bool> pressedOnScreen{false};

    // One frame of input.
    void Tick();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("cp", cp);
        f("screenWidth", screenWidth);
        f("prevMousePos", prevMousePos);
        f("curMousePos", curMousePos);
        f("prevAngle", prevAngle);
        f("angle", angle);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::rx::DisposablePtr updateTask;
};

} // namespace rr::gameplay
