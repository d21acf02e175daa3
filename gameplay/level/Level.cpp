/*
 * Publishes the level's progress endpoints once on wake and then from an update routine that Awake
 * starts and OnDestroy disposes.
 */
#include "gameplay/level/Level.h"

#include "framework/routines/GameRoutineExtension.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/rx/MessageBroker.h"

namespace rr::gameplay {
namespace {

// Ends for good the first frame the component is not active and enabled.
framework::Routine UpdateObject(platform::Ref<Level> level) {
    for (;;) {
        // The reference is resolved anew on each pass because the level may be gone since the last
        // yield.
        auto* self = level.get();
        if (!self || !self->isActiveAndEnabled()) co_return;
        self->Calculate();
        co_yield nullptr;
    }
}

} // namespace

void Level::Awake() {
    updateObject_ = framework::GameRoutineExtension::ExecuteRoutine(UpdateObject(platform::Ref<Level>(this)),
                                                                    framework::RoutineType::Update);
    // Publishes at once, without relying on when the routine first runs.
    Calculate();
}

void Level::OnDestroy() {
    if (updateObject_) updateObject_->Dispose();
    updateObject_.reset();
}

void Level::Calculate() {
    const auto* start = startPoint.get();
    // A missing start marker is reported as the world origin.
    platform::rx::MessageBroker::Default().Publish(LevelProgressComponent{
        start ? start->position() : platform::Vector3::zero(), platform::Vector3::zero()});
}

} // namespace rr::gameplay
