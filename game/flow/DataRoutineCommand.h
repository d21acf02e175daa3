#pragma once

#include "framework/context/IContext.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/nodes/ILifeTimeCommand.h"
#include "framework/nodes/IPortValue.h"
#include "framework/pools/IPoolable.h"
#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineContinueWithExtension.h"

#include <functional>
#include <memory>

namespace rr::game {

// For one run: each T on the port starts a routine of the routine function, one at a time. With
// `restart` every value stops the running routine and starts a new one; without it a value that
// arrives while a routine runs is ignored. A none value stops the running routine and starts the
// function with none. The routine stops with the run.
template <class T>
class DataRoutineCommand : public framework::ILifeTimeCommand, public framework::IPoolable {
public:
    using RoutineFunction =
        std::function<framework::Routine(const T&, const std::shared_ptr<framework::ILifeTime>&)>;

    DataRoutineCommand() {
        // No routine runs yet, so the first value starts one.
        routineDefinition.Terminate();
    }

    DataRoutineCommand& Initialize(RoutineFunction action, std::shared_ptr<framework::IPortValue> targetPort,
                                   bool restartOnData, framework::RoutineType type) {
        routine = std::move(action);
        port = std::move(targetPort);
        routineType = type;
        restart = restartOnData;
        routimeLifeTime = routineDefinition.LifeTime();
        return *this;
    }

    void Execute(const std::shared_ptr<framework::ILifeTime>& lifeTime) override {
        if (!port) return;
        framework::RxLifetimeExtension::AddTo(
            port->template Receive<T>().Subscribe([this](const T& value) { OnRoutineAction(value); }),
            lifeTime);
        lifeTime->AddCleanUpAction([this] { routineDefinition.Terminate(); });
    }

    void Release() override {
        routineDefinition.Terminate();
        routine = nullptr;
        port = nullptr;
        restart = false;
        routineType = framework::RoutineType::Update;
    }

    bool restart = false;
    framework::RoutineType routineType = framework::RoutineType::Update;
    bool immediateUpdate = true;

private:
    static bool IsNone(const T& value) {
        if constexpr (requires { value == nullptr; }) {
            return value == nullptr;
        } else {
            return false;
        }
    }

    void OnRoutineAction(const T& value) {
        if (IsNone(value) || restart) routineDefinition.Terminate();
        // An open scope means the routine of an earlier value still runs.
        if (!routineDefinition.IsTerminated()) return;
        if (!routine) return;
        routineDefinition.Release();
        auto chained = framework::RoutineContinueWithExtension::ContinueWith(
            routine(value, routimeLifeTime),
            std::function<void()>([this] { routineDefinition.Terminate(); }));
        framework::RxLifetimeExtension::AddTo(
            framework::GameRoutineExtension::ExecuteRoutine(std::move(chained), routineType, immediateUpdate),
            routimeLifeTime);
    }

    framework::LifeTimeDefinition routineDefinition;
    std::shared_ptr<framework::ILifeTime> routimeLifeTime = routineDefinition.LifeTime();
    RoutineFunction routine;
    std::shared_ptr<framework::IPortValue> port;
};

// The data-routine command over contexts.
class ContextRoutineCommand final : public DataRoutineCommand<std::shared_ptr<framework::IContext>> {};

} // namespace rr::game
