/*
 * Counts frame updates and, once per period, calls Calculate on the FollowBones found on the same
 * object. The subscription that drives it is made on enable and dropped on disable or destroy.
 */
#include "gameplay/ragdoll/FakeRigdollUpdater.h"

#include "platform/rx/Observable.h"

#include <algorithm>

namespace rr::gameplay {

void FakeRigdollUpdater::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("updatePeriod", updatePeriod);
}

void FakeRigdollUpdater::Awake() {
    followBones = GetComponent<FollowBones>();
}

void FakeRigdollUpdater::OnEnable() {
    counter = 0;
    // Drops any earlier subscription first, so that two can never advance the counter together.
    Stop();
    const platform::Ref<FakeRigdollUpdater> self(this);
    routine_ = platform::rx::Observable::EveryUpdate().Subscribe([self](std::int64_t) {
        if (auto* updater = self.get(); updater && updater->isActiveAndEnabled()) updater->Tick();
    });
}

void FakeRigdollUpdater::OnDisable() {
    Stop();
}

void FakeRigdollUpdater::OnDestroy() {
    Stop();
}

void FakeRigdollUpdater::Stop() {
    if (routine_) routine_->Dispose();
    routine_.reset();
}

void FakeRigdollUpdater::Tick() {
    // A period of 0 would divide by zero.
    counter %= std::max<std::int32_t>(1, updatePeriod);
    // With a period of 3 the counter reads 0, 1, 2, 0, so ticks 1, 4 and 7 do the work.
    if (counter == 0)
        if (auto* bones = followBones.get()) bones->Calculate();
    ++counter;
}

} // namespace rr::gameplay
