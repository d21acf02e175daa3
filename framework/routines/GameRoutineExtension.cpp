/*
 * Starting goes through the phase schedulers, and the resulting handler, an id plus a phase, can
 * be wrapped in a pooled handle. That handle holds no reference to the routine itself, so
 * disposing it after the routine has ended finds no such id and stops nothing.
 */
#include "framework/routines/GameRoutineExtension.h"

#include "framework/lifetime/DisposableAction.h"
#include "framework/pools/ClassPool.h"
#include "framework/routines/GameRoutineManager.h"

#include <utility>

namespace rr::framework {

std::shared_ptr<IDisposableItem>
GameRoutineExtension::ExecuteRoutine(Routine routine, RoutineType routineType, bool moveNextImmediately) {
    return RoutineStatusExtension::AsDisposable(
        Execute(std::move(routine), routineType, moveNextImmediately));
}

std::shared_ptr<IDisposableItem> GameRoutineExtension::RunWithSubRoutines(Routine routine,
                                                                          RoutineType routineType) {
    return ExecuteRoutine(std::move(routine), routineType, false);
}

RoutineHandler GameRoutineExtension::Execute(Routine routine, RoutineType routineType,
                                             bool moveNextImmediately) {
    return GameRoutineManager::RunGameRoutine(std::move(routine), routineType, moveNextImmediately);
}

std::shared_ptr<IDisposableItem> RoutineStatusExtension::AsDisposable(RoutineHandler handler) {
    auto handle = ClassPool::Spawn<DisposableAction>();
    // The handler is captured by value because the parameter is gone by the time the handle is
    // disposed. For an empty routine it carries Id 0, which no routine has.
    handle->Initialize([handler] { GameRoutineManager::TryToStopRoutine(handler); });
    return handle;
}

} // namespace rr::framework
