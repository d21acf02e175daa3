#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "framework/routines/Routine.h"
#include "framework/routines/RoutineType.h"

#include <memory>

namespace rr::framework {

// Starting routines on the scheduler.
class GameRoutineExtension {
public:
    // Starts the routine in the phase and returns its stop handle (disposing it stops the routine
    // once). With `moveNextImmediately` the first step runs inside this call, otherwise at the phase's
    // next pass.
    static std::shared_ptr<IDisposableItem> ExecuteRoutine(Routine routine,
                                                           RoutineType routineType = RoutineType::Update,
                                                           bool moveNextImmediately = false);
    static std::shared_ptr<IDisposableItem> RunWithSubRoutines(Routine routine,
                                                               RoutineType routineType = RoutineType::Update);
    // The same without a handle; the handler's Id is 0 when nothing was started.
    static RoutineHandler Execute(Routine routine, RoutineType routineType = RoutineType::Update,
                                  bool moveNextImmediately = false);
};

class RoutineStatusExtension {
public:
    // A pooled handle whose first disposal stops the routine; later ones do nothing.
    static std::shared_ptr<IDisposableItem> AsDisposable(RoutineHandler handler);
};

} // namespace rr::framework
