/*
 * Solves a list of IK components by hand, in list order, from a LateUpdate routine that lives
 * between enable and disable.
 */
#include "gameplay/poses/IkHelper.h"

#include "framework/routines/GameRoutineExtension.h"

namespace rr::gameplay {
namespace {

framework::Routine LateUpdates(platform::Ref<IkHelper> helper) {
    for (;;) {
        auto* self = helper.get();
        if (!self) co_return;
        // The flag is read on each tick, so switching it takes effect without restarting the
        // routine.
        if (self->updateEveryFrame) self->UpdateAllIK();
        co_yield nullptr;
    }
}

} // namespace

void IkHelper::OnEnable() {
    if (routine_) routine_->Dispose();
    routine_ = framework::GameRoutineExtension::ExecuteRoutine(LateUpdates(platform::Ref<IkHelper>(this)),
                                                               framework::RoutineType::LateUpdate);
}

void IkHelper::OnDisable() {
    if (routine_) routine_->Dispose();
    routine_.reset();
}

void IkHelper::UpdateAllIK() {
    for (const auto& ik : iks)
        if (auto* component = ik.get()) component->UpdateSolver();
}

void IkHelper::EnableAll() {
    for (const auto& ik : iks)
        if (auto* component = ik.get()) component->SetEnabled(true);
}

void IkHelper::DisableAll() {
    // EnableAll does not set this again; whoever wants per-frame solving back must set the flag as
    // well.
    updateEveryFrame = false;
    for (const auto& ik : iks)
        if (auto* component = ik.get()) component->SetEnabled(false);
}

} // namespace rr::gameplay
