/*
 * Counts frames in Update and turns them into a rate when an interval ends, while a separate
 * routine writes the latest rate to the label. The two run on their own timers and share fps, so
 * the label can trail the newest value. Start launches the routine and OnDestroy disposes it.
 */
#include "devtools/overlays/FPS.h"

#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineExtension.h"
#include "framework/routines/RoutineType.h"
#include "platform/core/Application.h"

#include <fmt/format.h>

namespace rr::devtools {

void FPS::Start() {
    _text = GetComponent<platform::Text>();
    frames = 0;
    lastInterval = platform::Application::realtimeSinceStartup();
    display_ = framework::GameRoutineExtension::ExecuteRoutine(Display(), framework::RoutineType::Update, true);
}

void FPS::Update() {
    ++frames;
    const double now = platform::Application::realtimeSinceStartup();
    if (now > lastInterval + updateInterval) {
        // Divides by the time really passed, since the closing frame overshoots the interval: 31
        // frames in 0.52 s give about 59.6.
        fps = static_cast<float>(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
}

void FPS::OnDestroy() {
    if (display_) display_->Dispose();
}

framework::Routine FPS::Display() {
    for (;;) {
        if (_text) _text->SetText(fmt::format("FPS: {:.2f}", fps));
        co_yield framework::RoutineExtension::WaitForSeconds(this, updateInterval);
        // The end of the frame: one more pass.
        co_yield nullptr;
    }
}

} // namespace rr::devtools
