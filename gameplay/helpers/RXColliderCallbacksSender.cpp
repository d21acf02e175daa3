/*
 * Filters physics contacts by layer and republishes them as reactive commands. Both Relay
 * overloads apply the filter before executing a command, so the united streams built by Initialize
 * on top of those commands carry only contacts that passed.
 */
#include "gameplay/helpers/RXColliderCallbacksSender.h"

#include "gameplay/helpers/EngineExtensions.h"
#include "platform/core/GameObject.h"

namespace rr::gameplay {

using platform::Collision;

namespace {
// Select turns each collision into its collider so that both sources have one element type and can
// merge.
platform::rx::Stream<RXColliderCallbacksSender::ColliderRef>
Unite(const platform::rx::ReactiveCommand<RXColliderCallbacksSender::ColliderRef>& triggers,
      const platform::rx::ReactiveCommand<Collision>& collisions) {
    return triggers.Merge(collisions.Select([](const Collision& collision) { return collision.collider(); }));
}
} // namespace

void RXColliderCallbacksSender::Initialize() {
    // Awake and outside callers may both come here; a second build would replace streams that
    // readers may already have taken.
    if (isInitialized) return;
    UnitedOnColliderEnterCallback = Unite(OnTriggerEnterCallback, OnCollisionEnterCallback);
    UnitedOnColliderStayCallback = Unite(OnTriggerStayCallback, OnCollisionStayCallback);
    UnitedOnColliderExitCallback = Unite(OnTriggerExitCallback, OnCollisionExitCallback);
    isInitialized = true;
}

void RXColliderCallbacksSender::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("useLayerMaskCheck", useLayerMaskCheck);
    f("layerMask", layerMask);
}

bool RXColliderCallbacksSender::Passes(int layer) const {
    // With the check on, a mask of 5 (bits 0 and 2) passes layers 0 and 2 and rejects layer 1.
    return !useLayerMaskCheck || EngineExtensions::LayerCheck(layerMask.value, layer);
}

void RXColliderCallbacksSender::Relay(const Collision& collision,
                                      platform::rx::ReactiveCommand<Collision>& command) {
    const auto other = collision.gameObject();
    // A collision without an other object is dropped even when the layer check is off.
    if (!other || !Passes(other->layer())) return;
    command.Execute(collision);
}

void RXColliderCallbacksSender::Relay(platform::Collider& other,
                                      platform::rx::ReactiveCommand<ColliderRef>& command) {
    if (!Passes(other.gameObject().layer())) return;
    command.Execute(ColliderRef(&other));
}

} // namespace rr::gameplay
