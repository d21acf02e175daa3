#pragma once

#include "framework/routines/Routine.h"

#include <functional>

namespace rr::framework {

// Chains routines. Each yields `source` first (an empty one waits one pass) and goes on at the step
// after it has ended.
class RoutineContinueWithExtension {
public:
    // Then yields `couroutine` and ends at the step after it has ended.
    static Routine ContinueWith(Routine source, Routine couroutine);
    // Then yields `couroutine` only when `predicate` is given and answers true at that moment.
    static Routine ContinueWhereWith(Routine source, Routine couroutine, std::function<bool()> predicate);
    // Then runs `routineFunc` (when given) and ends.
    static Routine ContinueWith(Routine source, std::function<void()> routineFunc);
};

} // namespace rr::framework
