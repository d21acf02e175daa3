/*
 * Starts a one-shot timer on enabling and cancels it on disabling, so an object that left early is
 * not despawned by an old timer after its next use.
 */
#include "gameplay/utility/DespawnAfter.h"

#include "framework/pools/ObjectPoolExtension.h"
#include "platform/rx/Observable.h"

namespace rr::gameplay {

void DespawnAfter::OnEnable() {
    if (timer_) timer_->Dispose();
    platform::Ref<platform::GameObject> object(&gameObject());
    timer_ = platform::rx::Observable::Timer(timeInSeconds).Subscribe(
        [object](std::int64_t) { framework::ObjectPoolExtension::Despawn(object); });
}

void DespawnAfter::OnDisable() {
    if (timer_) timer_->Dispose();
    timer_.reset();
}

} // namespace rr::gameplay
