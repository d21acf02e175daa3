#pragma once

#include "framework/lifetime/ILifeTime.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/pools/IPoolable.h"
#include "framework/routines/Routine.h"
#include "framework/routines/RoutineType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::framework {

// One running routine of a phase, pooled in the class pool. It steps the innermost sub-routine the
// routine is waiting on and climbs back to the parent once that sub-routine has ended. Only the
// scheduler holds tasks.
class GameRoutineTask final : public IPoolable {
public:
    GameRoutineTask();
    GameRoutineTask(const GameRoutineTask&) = delete;
    GameRoutineTask& operator=(const GameRoutineTask&) = delete;

    std::int32_t Id() const { return IdValue; }
    // The routine being stepped now: the root or a sub-routine nested in it; none once released.
    Routine* Current() const { return current_; }
    void Dispose() { Release(); }

    // The task's step: true while the routine runs (a paused task answers true without stepping),
    // false once it has ended.
    bool MoveNext();
    // Frees the task: no routine, id 0, Complete; its lifetime ends and opens again. A task released
    // from inside its own step keeps the routine's frames until that step has returned.
    void Release() override;
    const std::shared_ptr<ILifeTime>& LifeTime() const { return lifeTimeDefinition.LifeTime(); }

    bool IsCompleted() const { return state == RoutineState::Complete; }
    RoutineState State() const { return state; }
    void Pause();
    void Unpause();
    void Complete() { state = RoutineState::Complete; }

    // Starts `routine` under `id`; with `moveNextImmediately` its first step runs now.
    void Initialize(std::int32_t id, Routine routine, bool moveNextImmediately);

private:
    class StepScope;
    bool Step();

    std::int32_t IdValue = 0;
    Routine rootEnumerator;
    Routine* current_ = nullptr;
    // The routines suspended above current_, the direct parent last. Keeps its capacity when cleared.
    std::vector<Routine*> awaiters;
    RoutineState state = RoutineState::Complete;
    LifeTimeDefinition lifeTimeDefinition;

    bool stepping_ = false;
    bool releasedInStep_ = false;
    // The routine of a task released from inside its own step, destroyed once the step returns.
    Routine releasedRoot_;
};

} // namespace rr::framework
