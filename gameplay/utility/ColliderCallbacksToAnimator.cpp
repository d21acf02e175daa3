/*
 * Turns four physics callbacks into animator parameters through Relay, which does the filtering in
 * one place. Each callback supplies its one-shot trigger and the value of the matching held bool:
 * true on entering, false on leaving.
 */
#include "gameplay/utility/ColliderCallbacksToAnimator.h"

#include "gameplay/helpers/EngineExtensions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace rr::gameplay {
namespace {

// Gives -1 when the collision has no object, which Relay rejects.
int LayerOf(const platform::Collision& collision) {
    const auto object = collision.gameObject();
    return object ? object->layer() : -1;
}

} // namespace

void ColliderCallbacksToAnimator::Relay(int layer, std::uint32_t trigger, std::uint32_t flag, bool value) {
    // The sign is tested first, so -1 never reaches LayerCheck.
    if (layer < 0 || !EngineExtensions::LayerCheck(layerMask, layer)) return;
    auto* target = animator.get();
    if (!target) return;
    // Trigger and bool change in the same call, so a transition may test both together.
    target->SetTrigger(trigger);
    target->SetBool(flag, value);
}

void ColliderCallbacksToAnimator::OnCollisionEnter(const platform::Collision& collision) {
    Relay(LayerOf(collision), kCollisionEnter, kCollisionStay, true);
}

void ColliderCallbacksToAnimator::OnCollisionExit(const platform::Collision& collision) {
    Relay(LayerOf(collision), kCollisionExit, kCollisionStay, false);
}

void ColliderCallbacksToAnimator::OnTriggerEnter(platform::Collider& other) {
    Relay(other.gameObject().layer(), kTriggerEnter, kTriggerStay, true);
}

void ColliderCallbacksToAnimator::OnTriggerExit(platform::Collider& other) {
    Relay(other.gameObject().layer(), kTriggerExit, kTriggerStay, false);
}

} // namespace rr::gameplay
