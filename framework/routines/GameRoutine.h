#pragma once

#include "framework/routines/ActiveRoutines.h"
#include "framework/routines/GameRoutineTask.h"
#include "framework/routines/Routine.h"
#include "framework/routines/RoutineType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rr::framework {

// The scheduler of one phase. Each pass (Update) steps every running routine once, in order of start;
// routines started during a pass are stepped in that same pass. A routine whose step throws is logged
// and ends; the pass goes on with the next one.
class GameRoutine {
public:
    explicit GameRoutine(RoutineType type);
    GameRoutine(const GameRoutine&) = delete;
    GameRoutine& operator=(const GameRoutine&) = delete;
    ~GameRoutine();

    // Stops a running routine; false when the id names none (never started, ended or stopped).
    bool CancelRoutine(std::int32_t id);
    // Starts a routine and answers its id; 0 (and nothing started) for an empty routine.
    std::int32_t AddRoutine(Routine routine, bool moveNextImmediately);
    // One pass of the phase.
    void Update();
    // Ends every routine of the phase (a world reset). Ids keep counting: a stop handle kept from
    // before never reaches a routine started after.
    void Clear();

    RoutineType Type() const { return type_; }
    // Routines neither ended nor stopped.
    std::size_t ActiveCount() const { return activeRoutines.Count(); }

private:
    // Removes an ended or stopped task from the phase and returns it to the class pool, once.
    void Retire(std::shared_ptr<GameRoutineTask> task);
    // The task's step, with a throwing routine logged and ended.
    bool StepGuarded(GameRoutineTask& task);

    RoutineType type_;
    std::int32_t idCounter = 1;
    ActiveRoutines activeRoutines;
    std::vector<std::shared_ptr<GameRoutineTask>> routines;
    std::vector<std::shared_ptr<GameRoutineTask>> bufferRoutines;
    bool updating_ = false;
};

} // namespace rr::framework
