/*
 * Copies progress and vehicle state into the state machines' global variables. Bind starts a
 * routine that waits for the level number global to be declared, then BindValues subscribes to the
 * controllers. Each callback recomputes its globals from the controllers' current values through
 * the shared Links. The routine and the subscriptions are attached to the lifetime given to Bind.
 */
#include "game/bridge/ScriptGraphBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "framework/routines/GameRoutineExtension.h"
#include "game/utils/SaturatingInt.h"
#include "platform/fsm/GlobalVariables.h"

#include <string>

namespace rr::game {

using platform::fsm::GlobalVariables;

namespace {

// Checks first and writes only a declared global. The result may be ignored, as WriteMilestones
// does, so one missing global does not stop the others from being written.
bool TrySetIntGlobalValue(std::string_view name, std::int32_t value) {
    if (GlobalVariables::HasInt(name)) {
        GlobalVariables::SetInt(name, value);
        return true;
    }
    framework::GameLog::LogError("GlobalVariables : " + std::string(name) + " is NULL");
    return false;
}

void LogMissing(std::string_view name) {
    framework::GameLog::LogError("GlobalVariables : " + std::string(name) + " is NULL");
}

} // namespace

// Shared by the callbacks, so the controllers stay reachable for them even when the binder itself
// is gone.
struct ScriptGraphBinder::Links {
    std::shared_ptr<IProgressController> progress;
    std::shared_ptr<IVehiclesController> vehicles;

    // Always the completed count + 1: the count already includes endless levels, so subtracting them
    // would make the number stall or go back once an endless level was completed.
    void WriteLevelNumber() const {
        // With 4 levels completed this writes 5. The saturating add stops at the 32-bit maximum
        // instead of overflowing.
        const std::int32_t value = SaturatingInt::Add(progress->LevelsCounter().Value(), 1);
        if (GlobalVariables::HasInt(LevelNumberValueKey)) {
            GlobalVariables::SetInt(LevelNumberValueKey, value);
        } else {
            LogMissing(LevelNumberValueKey);
        }
    }

    void WriteUnlimited() const {
        if (!GlobalVariables::HasBool(IsUnlimitedLevelKey)) {
            LogMissing(IsUnlimitedLevelKey);
            return;
        }
        const auto levels = static_cast<std::int64_t>(progress->GetActiveEpisode().size());
        // The count of completed levels equals the zero-based index of the next one. In an episode
        // of 10 levels, 9 completed gives false and 10 gives true; an empty episode gives true
        // from 0 on.
        GlobalVariables::SetBool(IsUnlimitedLevelKey, progress->LevelsCounter().Value() >= levels);
    }

    void WriteMilestones() const {
        // The unlock levels of the active vehicle and of the next one frame the current upgrade
        // level. All three are read before the first write, so the globals come from one pass over
        // the controllers.
        const std::int32_t prev = vehicles->GetVehicleUnlockLevel(vehicles->ActiveVehicle().Value());
        const std::int32_t next = vehicles->GetVehicleUnlockLevel(vehicles->GetNextUnlockedVehicle());
        const std::int32_t level = vehicles->UpgradeLevel().Value();
        TrySetIntGlobalValue(NextVehicleUnlockLevelKey, next);
        TrySetIntGlobalValue(ActiveVehicleUnlockLevelKey, prev);
        TrySetIntGlobalValue(VehicleUpgradeLevelKey, level);
    }
};

ScriptGraphBinder::ScriptGraphBinder(std::shared_ptr<IProgressController> progressController,
                                     std::shared_ptr<IVehiclesController> vehiclesController)
    : progressController(std::move(progressController)), vehiclesController(std::move(vehiclesController)) {}

namespace {

// Waits inline rather than through a sub-routine, so the binding happens in the very pass on which
// the level number is first declared.
framework::Routine WaitAndBind(std::weak_ptr<framework::ILifeTime> lifeTime,
                               std::function<void(framework::ILifeTime&)> bind) {
    // The parameters are taken by value because the routine outlives the call that started it. The
    // weak pointer keeps the wait from prolonging the lifetime. Only the level number is waited
    // for; the other globals are checked when written.
    while (!GlobalVariables::HasInt(ScriptGraphBinder::LevelNumberValueKey))
        co_yield nullptr;
    // The lifetime may have ended during the wait, in which case nothing is bound.
    const auto alive = lifeTime.lock();
    if (alive && !alive->IsTerminated()) bind(*alive);
}

} // namespace

void ScriptGraphBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    // The routine's callback captures the links and not the binder, so the wait does not rely on
    // the binder staying alive.
    auto links = std::make_shared<Links>(Links{progressController, vehiclesController});
    auto handle = framework::GameRoutineExtension::ExecuteRoutine(
        WaitAndBind(lifeTime, [links](framework::ILifeTime& lt) { BindValues(links, lt); }),
        framework::RoutineType::Update, false);
    // Attaches the wait itself to the lifetime; the subscriptions made later are attached
    // separately in BindValues.
    framework::RxLifetimeExtension::AddTo(handle, lifeTime);
}

void ScriptGraphBinder::BindValues(const std::shared_ptr<Links>& links, framework::ILifeTime& lifeTime) {
    using framework::RxLifetimeExtension;
    const Links* l = links.get();
    RxLifetimeExtension::AddTo(
        links->progress->ActiveLevel().Subscribe([links](const IProgressController::LevelPtr& level) {
            // The active level can be null; the last scene name then stays in the global.
            if (!level) return;
            if (GlobalVariables::HasString(NextLevelName)) {
                GlobalVariables::SetString(NextLevelName, level->Scene());
            } else {
                LogMissing(NextLevelName);
            }
        }),
        lifeTime);
    RxLifetimeExtension::AddTo(
        links->progress->LevelsCounter().Subscribe([links](std::int32_t) { links->WriteLevelNumber(); }),
        lifeTime);
    RxLifetimeExtension::AddTo(
        links->progress->TotalLevelsCounter().Subscribe([links](std::int32_t) { links->WriteUnlimited(); }),
        lifeTime);
    // A new vehicle moves both unlock levels, while an upgrade moves the current level. Either
    // change rewrites all three globals, which keeps them in step.
    RxLifetimeExtension::AddTo(
        links->vehicles->ActiveVehicle().Subscribe([links](std::int32_t) { links->WriteMilestones(); }),
        lifeTime);
    RxLifetimeExtension::AddTo(
        links->vehicles->UpgradeLevel().Subscribe([links](std::int32_t) { links->WriteMilestones(); }),
        lifeTime);
    // Writes the starting values without relying on a change to arrive. Writing them again is
    // harmless, since both methods recompute from current state and add nothing up.
    l->WriteLevelNumber();
    l->WriteMilestones();
}

} // namespace rr::game
