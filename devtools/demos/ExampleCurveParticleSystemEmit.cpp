/*
 * Emits a group of curve particles whenever more than one animation length has passed since the
 * last emission, and subscribes to the finish notice of each task in it to log the arrival.
 */
#include "devtools/demos/ExampleCurveParticleSystemEmit.h"

#include "framework/animation/IAnimationTask.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace rr::devtools {

void ExampleCurveParticleSystemEmit::Start() {
    if (!manager) manager = std::make_shared<framework::CurveParticleSystemTasksManager>(settings);
}

void ExampleCurveParticleSystemEmit::Update() {
    if (!manager || !startPoint || !endPoint) return;
    const float now = static_cast<float>(platform::Time::time());
    // lastEmitTime starts at 0, so with a length of 2 the first group waits until the time is past
    // 2.
    if (now - lastEmitTime <= manager->settings()->animationLength) return;
    // Set before the group is checked, so an emission without a group also waits a full length
    // before the next try.
    lastEmitTime = now;
    const auto group = manager->Emit(startPoint->position(), endPoint->position());
    if (!group) return;
    for (const auto& task : group->Tasks()) {
        // One report per flight: the subscription ends with it.
        if (task)
            task->onFinish()->Take(1).Subscribe(
                [](framework::IAnimationTask*) { platform::Log::Info("Particle Finished Movement"); });
    }
}

} // namespace rr::devtools
