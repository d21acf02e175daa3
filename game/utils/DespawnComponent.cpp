/*
 * Runs a countdown that starts on enabling and ends by returning the object to its pool. The
 * subscription handle doubles as the sign that a despawn is still pending. Disabling, going off
 * screen and running out each cancel it first, so one enabling leads to one despawn at most.
 */
#include "game/utils/DespawnComponent.h"

#include "framework/lifetime/RxExtension.h"
#include "framework/pools/BatchedPoolExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/rx/Observable.h"

namespace rr::game {

void DespawnComponent::OnEnable() {
    despawnDisposable = framework::RxExtension::Cancel(despawnDisposable);
    platform::Ref<DespawnComponent> self(this);
    // Made anew on each enabling, so a reused object counts from zero. Shared pointers let the
    // callback change the values it captured.
    auto elapsed = std::make_shared<float>(0.0f);
    auto first = std::make_shared<bool>(true);
    despawnDisposable =
        platform::rx::Observable::EveryUpdate().Subscribe([self, elapsed, first](std::int64_t) {
            DespawnComponent* component = self.get();
            if (!component) return;
            // Only the first update checks that the component is still active; later on, OnDisable
            // ends the countdown.
            if (*first) {
                *first = false;
                if (!component->isActiveAndEnabled()) {
                    component->despawnDisposable =
                        framework::RxExtension::Cancel(component->despawnDisposable);
                    return;
                }
            }
            *elapsed += platform::Time::deltaTime();
            // With a delay of 3 and updates of 0.5 seconds, the sixth update passes this line. A
            // delay of zero passes on the first.
            if (*elapsed < component->delay) return;
            component->despawnDisposable = framework::RxExtension::Cancel(component->despawnDisposable);
            framework::ObjectPool::Despawn(platform::Ref<platform::GameObject>(&component->gameObject()));
        });
}

void DespawnComponent::OnDisable() {
    despawnDisposable = framework::RxExtension::Cancel(despawnDisposable);
}

void DespawnComponent::OnBecameInvisible() {
    // Without a pending countdown the object is already on its way out, or disabled, and must not
    // be despawned again.
    if (!isActiveAndEnabled() || !despawnOnInvisible || !despawnDisposable) return;
    despawnDisposable = framework::RxExtension::Cancel(despawnDisposable);
    framework::BatchedPoolExtensions::DespawnBatched(platform::Ref<platform::GameObject>(&gameObject()),
                                                     false);
}

} // namespace rr::game
