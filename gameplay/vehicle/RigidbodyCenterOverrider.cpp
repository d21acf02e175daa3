/*
 * Sets a body's centre of mass once, on waking, after converting a world point to the body's local
 * space where needed.
 */
#include "gameplay/vehicle/RigidbodyCenterOverrider.h"

namespace rr::gameplay {

void KPhysicsExtensions::OverrideCenter(platform::Rigidbody& rb, const platform::Vector3& worldCenter) {
    rb.SetCenterOfMass(rb.transform().InverseTransformPoint(worldCenter));
}

void RigidbodyCenterOverrider::Awake() {
    if (!enableOnAwake) return;
    if (!rb) rb = GetComponent<platform::Rigidbody>();
    auto* body = rb.get();
    if (!body) return;
    // The marker takes precedence; newCenterLocalPos is used only without one.
    if (const auto* center = newCenter.get())
        KPhysicsExtensions::OverrideCenter(*body, *center);
    else
        body->SetCenterOfMass(newCenterLocalPos);
}

} // namespace rr::gameplay
