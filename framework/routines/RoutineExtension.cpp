/*
 * These waits and per-step updates are coroutines that give up a step with co_yield nullptr and
 * pick up at the same place on the next one.
 */
#include "framework/routines/RoutineExtension.h"

#include "platform/core/Time.h"

namespace rr::framework {

Routine RoutineExtension::OnUpdateCore(std::function<bool(float)> updateAction) {
    if (!updateAction) co_return;
    // Read in the body, which starts at the first step, so time spent between creating and
    // stepping the routine is not counted.
    double previous = platform::Time::unscaledTime();
    while (true) {
        const double now = platform::Time::unscaledTime();
        const bool keepGoing = updateAction(static_cast<float>(now - previous));
        previous = now;
        co_yield nullptr;
        if (!keepGoing) co_return;
    }
}

Routine RoutineExtension::DoDelayedCore(std::function<void()> action) {
    co_yield nullptr;
    if (action) action();
}

Routine RoutineExtension::WaitForSecondsCore(float delay) {
    float timer = 0.0f;
    // With a delay of 0.6 and frames of 0.25 the sum goes 0.25, 0.5, 0.75, so the wait ends on its
    // fourth step.
    while (timer < delay) {
        co_yield nullptr;
        // Inside a fixed step this is the fixed step.
        timer += platform::Time::deltaTime();
    }
}

Routine RoutineExtension::WaitUntilCore(std::function<bool()> completeFunc) {
    // WaitUntil relies on this exit: it passes an empty function for a null source.
    if (!completeFunc) co_return;
    while (!completeFunc())
        co_yield nullptr;
}

Routine RoutineExtension::WaitWhileCore(std::function<bool()> completeFunc) {
    if (!completeFunc) co_return;
    while (completeFunc())
        co_yield nullptr;
}

} // namespace rr::framework
