/*
 * Each chain is a coroutine that owns its parts: the arguments are moved into its frame and handed
 * on one by one through co_yield.
 */
#include "framework/routines/RoutineContinueWithExtension.h"

#include <utility>

namespace rr::framework {

Routine RoutineContinueWithExtension::ContinueWith(Routine source, Routine couroutine) {
    co_yield std::move(source);
    co_yield std::move(couroutine);
}

Routine RoutineContinueWithExtension::ContinueWhereWith(Routine source, Routine couroutine,
                                                        std::function<bool()> predicate) {
    co_yield std::move(source);
    // Resuming has already destroyed `source`, so the predicate must not use anything its frame
    // owned.
    if (predicate && predicate()) co_yield std::move(couroutine);
}

Routine RoutineContinueWithExtension::ContinueWith(Routine source, std::function<void()> routineFunc) {
    co_yield std::move(source);
    if (routineFunc) routineFunc();
}

} // namespace rr::framework
