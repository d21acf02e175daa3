#include "framework/routines/GameRoutineTask.h"

#include <utility>

namespace rr::framework {

class GameRoutineTask::StepScope {
public:
    explicit StepScope(GameRoutineTask& task) : task_(task) {
        task_.stepping_ = true;
        task_.releasedInStep_ = false;
    }
    ~StepScope() {
        task_.stepping_ = false;
        task_.releasedRoot_ = Routine();
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    GameRoutineTask& task_;
};

GameRoutineTask::GameRoutineTask() {
    awaiters.reserve(8);
}

void GameRoutineTask::Initialize(std::int32_t id, Routine routine, bool moveNextImmediately) {
    Release();
    IdValue = id;
    rootEnumerator = std::move(routine);
    current_ = &rootEnumerator;
    state = RoutineState::Active;
    if (moveNextImmediately) MoveNext();
}

bool GameRoutineTask::MoveNext() {
    if (state == RoutineState::Paused) return true;
    if (state == RoutineState::Complete) return false;
    const bool running = Step();
    if (!running) state = RoutineState::Complete;
    return running;
}

bool GameRoutineTask::Step() {
    StepScope scope(*this);
    Routine* current = current_;
    if (!current) {
        Release();
        return false;
    }
    if (!current->MoveNext()) {
        if (releasedInStep_ || awaiters.empty()) return false;
        // The parent goes on at the next pass, not in this one.
        current_ = awaiters.back();
        awaiters.pop_back();
        return true;
    }
    // Yielded sub-routines are entered at once, to any depth. One that ends in its first step stays
    // current; the next pass finds it ended.
    while (!releasedInStep_) {
        Routine* sub = current->Yielded();
        if (!sub) break;
        awaiters.push_back(current);
        current = sub;
        current_ = current;
        if (!current->MoveNext()) break;
    }
    return true;
}

void GameRoutineTask::Release() {
    if (stepping_) {
        // The routine is running this very step: its frames must outlive the step.
        if (rootEnumerator) releasedRoot_ = std::move(rootEnumerator);
        releasedInStep_ = true;
    } else {
        rootEnumerator = Routine();
    }
    current_ = nullptr;
    IdValue = 0;
    state = RoutineState::Complete;
    awaiters.clear();
    lifeTimeDefinition.Release();
}

void GameRoutineTask::Pause() {
    if (state != RoutineState::Complete) state = RoutineState::Paused;
}

void GameRoutineTask::Unpause() {
    if (state != RoutineState::Complete) state = RoutineState::Active;
}

} // namespace rr::framework
