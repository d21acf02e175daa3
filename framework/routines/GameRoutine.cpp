#include "framework/routines/GameRoutine.h"

#include "framework/pools/ClassPool.h"
#include "platform/core/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace rr::framework {
namespace {

class UpdatingFlag {
public:
    explicit UpdatingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdatingFlag() { flag_ = false; }
    UpdatingFlag(const UpdatingFlag&) = delete;
    UpdatingFlag& operator=(const UpdatingFlag&) = delete;

private:
    bool& flag_;
};

std::string ContextName(RoutineType type) {
    return std::string("GameRoutine ") + std::string(ToString(type));
}

} // namespace

GameRoutine::GameRoutine(RoutineType type) : type_(type) {
    routines.reserve(200);
    bufferRoutines.reserve(200);
}

GameRoutine::~GameRoutine() = default;

bool GameRoutine::CancelRoutine(std::int32_t id) {
    GameRoutineTask* task = activeRoutines.Find(id);
    if (!task) return false;
    // Out of the table first: ending the routine runs its destructors, which may stop routines too.
    activeRoutines.Remove(id);
    task->Release();
    return true;
}

std::int32_t GameRoutine::AddRoutine(Routine routine, bool moveNextImmediately) {
    if (!routine) return 0;
    auto task = ClassPool::Spawn<GameRoutineTask>();
    const std::int32_t id = idCounter++;
    try {
        task->Initialize(id, std::move(routine), moveNextImmediately);
    } catch (const std::exception& e) {
        platform::Log::Exception(e, ContextName(type_));
        task->Complete();
    } catch (...) {
        platform::Log::Exception("unknown exception", ContextName(type_));
        task->Complete();
    }
    // A routine that stopped itself in its first step is no longer under its id; the next pass only
    // returns its task to the pool.
    if (task->Id() == id) activeRoutines.Add(id, task.get());
    routines.push_back(std::move(task));
    return id;
}

void GameRoutine::Update() {
    // A pass asked for from inside a step of this phase would step routines twice.
    if (updating_) return;
    UpdatingFlag updating(updating_);

    bufferRoutines.clear();
    // The length is read anew each time: routines started by a step are stepped in this pass.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        std::shared_ptr<GameRoutineTask> task = routines[i];
        switch (task->State()) {
        case RoutineState::Paused:
            bufferRoutines.push_back(std::move(task));
            break;
        case RoutineState::Complete:
            Retire(std::move(task));
            break;
        default:
            if (StepGuarded(*task)) {
                bufferRoutines.push_back(std::move(task));
            } else {
                task->Complete();
                Retire(std::move(task));
            }
            break;
        }
    }
    std::swap(routines, bufferRoutines);
    bufferRoutines.clear();
}

void GameRoutine::Clear() {
    // Ending routines runs their destructors, which may start routines: those land in the new list.
    std::vector<std::shared_ptr<GameRoutineTask>> ended;
    ended.swap(routines);
    routines.reserve(200);
    activeRoutines.Clear();
    for (auto& task : ended) {
        task->Release();
        ClassPool::Despawn<GameRoutineTask>(std::move(task));
    }
}

void GameRoutine::Retire(std::shared_ptr<GameRoutineTask> task) {
    CancelRoutine(task->Id());
    ClassPool::Despawn<GameRoutineTask>(std::move(task));
}

bool GameRoutine::StepGuarded(GameRoutineTask& task) {
    try {
        return task.MoveNext();
    } catch (const std::exception& e) {
        platform::Log::Exception(e, ContextName(type_));
    } catch (...) {
        platform::Log::Exception("unknown exception", ContextName(type_));
    }
    return false;
}

} // namespace rr::framework
