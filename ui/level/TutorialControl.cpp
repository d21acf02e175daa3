/*
 * Polls for the player's car, then swaps the polling for a subscription to its controller's
 * presses, each of which fires the animator trigger.
 */
#include "ui/level/TutorialControl.h"

#include "gameplay/vehicle/PlayerCar.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"

#include <memory>

namespace rr::ui {

void TutorialControl::Start() {
    // Checks once a frame until a vehicle is there, then follows its presses.
    auto wait = std::make_shared<platform::rx::SerialDisposable>();
    // Held here too, so destruction before a car appears also stops the polling.
    subscriptions_.Add(wait);
    wait->SetDisposable(platform::rx::Observable::EveryUpdate().Subscribe([this, wait](std::int64_t) {
        auto car = gameplay::PlayerCar::instance().Value();
        auto* controller = car ? car->gc.get() : nullptr;
        if (!controller) return;
        subscriptions_.Add(controller->pressedOnScreen.Subscribe([this](bool pressed) {
            if (pressed && animator) animator->SetTrigger(PressedOnScreenAnimatorTrigger);
        }));
        // Ends the polling, so the presses are subscribed to only once.
        wait->Dispose();
    }));
}

} // namespace rr::ui
