#pragma once

#include "framework/routines/GameRoutine.h"
#include "framework/routines/Routine.h"
#include "framework/routines/RoutineType.h"

namespace rr::framework {

// The four phase schedulers, each made on first use. Their passes hang on the engine's frame hooks:
// Update after the components' Update, LateUpdate after their LateUpdate, EndOfFrame at the end of the
// frame, FixedUpdate after each fixed step's FixedUpdate. Engine::Reset ends every routine.
class GameRoutineManager {
public:
    // Where the passes run among the other hooks of their engine phase: before the reactive
    // library's streams and timers.
    static constexpr int kHookOrder = -100;

    static RoutineHandler RunGameRoutine(Routine routine, RoutineType routineType, bool moveNextImmediately);
    static bool TryToStopRoutine(RoutineHandler handler);
    static GameRoutine& GetRoutine(RoutineType routineType);
};

} // namespace rr::framework
