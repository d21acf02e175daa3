#pragma once

#include "framework/routines/Routine.h"

#include <functional>
#include <type_traits>

namespace rr::framework {

// Wait and update routines. The first argument is the owner the call is made for (anything: `this`,
// a handle, a reference); it is not kept, and only WaitUntil looks at it, to end at once when it is
// null.
class RoutineExtension {
public:
    // Calls `updateAction` every step, the first included, with the real seconds since the previous
    // step (0 on the first); ends at the step after a call that answered false.
    template <class Target>
    static Routine OnUpdate(const Target&, std::function<bool(float)> updateAction) {
        return OnUpdateCore(std::move(updateAction));
    }
    // Waits one step, then runs the action and ends.
    template <class Target>
    static Routine DoDelayed(const Target&, std::function<void()> action) {
        return DoDelayedCore(std::move(action));
    }
    // Sums the scaled frame time of its steps after the first; ends at the first step on which the
    // sum is not below `delay` (the first step for a delay of 0 or less).
    template <class Source>
    static Routine WaitForSecond(const Source&, float delay) {
        return WaitForSecondsCore(delay);
    }
    template <class Source>
    static Routine WaitForSeconds(const Source&, float delay) {
        return WaitForSecondsCore(delay);
    }
    // Ends at the first step on which `completeFunc` answers true.
    template <class Source>
    static Routine WaitUntil(const Source& source, std::function<bool()> completeFunc) {
        if (IsNull(source)) completeFunc = nullptr;
        return WaitUntilCore(std::move(completeFunc));
    }
    // Ends at the first step on which `completeFunc` answers false.
    template <class Source>
    static Routine WaitWhile(const Source&, std::function<bool()> completeFunc) {
        return WaitWhileCore(std::move(completeFunc));
    }

private:
    template <class Source>
    static bool IsNull(const Source& source) {
        if constexpr (std::is_pointer_v<Source> || std::is_null_pointer_v<Source>) {
            return source == nullptr;
        } else if constexpr (std::is_constructible_v<bool, const Source&>) {
            return !static_cast<bool>(source);
        } else {
            return false;
        }
    }

    static Routine OnUpdateCore(std::function<bool(float)> updateAction);
    static Routine DoDelayedCore(std::function<void()> action);
    static Routine WaitForSecondsCore(float delay);
    static Routine WaitUntilCore(std::function<bool()> completeFunc);
    static Routine WaitWhileCore(std::function<bool()> completeFunc);
};

} // namespace rr::framework
