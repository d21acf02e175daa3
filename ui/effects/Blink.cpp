/*
 * Counts the timer down each frame and, once it falls below zero, applies the stored state and
 * flips it for the next turn.
 */
#include "ui/effects/Blink.h"

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace rr::ui {

void Blink::Update() {
    timer -= platform::Time::deltaTime();
    if (timer >= 0.0f) return;
    if (auto text = GetComponent<platform::Text>()) text->SetEnabled(blink);
    timer = time;
    blink = !blink;
}

} // namespace rr::ui
