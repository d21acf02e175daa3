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
    // Entered before its first step runs: routines that step starts get larger ids and are entered
    // after it, which keeps the table in id order, and a stop or a reset made by that step finds it.
    activeRoutines.Add(id, task.get());
    try {
        task->Initialize(id, std::move(routine), moveNextImmediately);
    } catch (const std::exception& e) {
        platform::Log::Exception(e, ContextName(type_));
        task->Complete();
    } catch (...) {
        platform::Log::Exception("unknown exception", ContextName(type_));
        task->Complete();
    }
    // One stopped by its first step is no longer under its id; the next pass only returns its task to
    // the pool.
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
    // Out of the table first: ending routines runs their destructors, which may start or stop routines.
    const std::vector<GameRoutineTask*> running = activeRoutines.Tasks();
    activeRoutines.Clear();
    for (GameRoutineTask* task : running)
        task->Release();
    // Inside a pass of this phase the tasks stay listed, and the pass retires each of them once.
    if (updating_) return;
    std::vector<std::shared_ptr<GameRoutineTask>> ended;
    ended.swap(routines);
    routines.reserve(200);
    for (auto& task : ended)
        ClassPool::Despawn<GameRoutineTask>(std::move(task));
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
