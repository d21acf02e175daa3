/*
 * Adds up frame time and shows it as whole seconds; once the limit is reached Update returns
 * early, so timer and text stay as they were.
 */
#include "devtools/overlays/TimeCounter.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"

#include <string>

namespace rr::devtools {

void TimeCounter::Start() {
    counter = GetComponent<platform::Text>();
    timer = 0.0f;
    // A limit of 0 means no limit; otherwise the first Update would stop at once, as 0 >= 0.
    if (timeStop == 0.0f) stopGame = false;
}

void TimeCounter::Update() {
    if (timer >= timeStop && stopGame) {
        if (!pause) {
            pause = true;
            platform::Application::PauseEditor();
        }
        return;
    }
    timer += platform::Time::deltaTime();
    // The cast drops the fraction: 12.9 shows as 12s.
    if (counter) counter->SetText("TIME: " + std::to_string(static_cast<long long>(timer)) + "s");
}

} // namespace rr::devtools
