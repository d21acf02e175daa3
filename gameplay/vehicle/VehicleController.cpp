/*
 * Turns pointer drags into the angle that PlayerCar reads on its physics steps. Tick runs once per
 * frame while the component is enabled, and can steer only after Start has measured the screen
 * width.
 */
#include "gameplay/vehicle/VehicleController.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/rx/Observable.h"

namespace rr::gameplay {

void VehicleController::Start() {
    screenWidth = static_cast<float>(platform::Screen::width());
}

void VehicleController::OnEnable() {
    if (updateTask) updateTask->Dispose();
    updateTask = platform::rx::Observable::EveryUpdate().Subscribe([this] { Tick(); });
}

void VehicleController::OnDisable() {
    if (updateTask) updateTask->Dispose();
    updateTask.reset();
}

void VehicleController::OnDestroy() {
    OnDisable();
}

void VehicleController::Tick() {
    using platform::Input;
    // Without a width there is no fraction to steer by: the angle stays as it is.
    const bool measurable = screenWidth > 0.0f;
    if (Input::GetPointerDown()) {
        pressedOnScreen.SetValue(true);
        // Both positions start equal, so a new press adds no turn of its own.
        if (measurable) prevMousePos = curMousePos = Input::pointerPosition().x / screenWidth;
    }
    if (Input::GetPointer() && measurable) {
        curMousePos = Input::pointerPosition().x / screenWidth;
        static const auto defaults = std::make_shared<game::VehicleParameters>();
        const auto& parameters = cp ? *cp : *defaults;
        // Pressed at 0.6 of the width and dragged to 0.4, with sensitive 100 and prevAngle 10,
        // this gives 30 before clamping to maxAngle.
        angle = platform::Mathf::Clamp((prevMousePos - curMousePos) * parameters.sensitive + prevAngle,
                                       -parameters.maxAngle, parameters.maxAngle);
    }
    if (Input::GetPointerUp()) {
        pressedOnScreen.SetValue(false);
        prevAngle = angle;
    }
}

} // namespace rr::gameplay
