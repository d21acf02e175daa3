/*
 * Maintains the contact tables behind the sensor. The Record methods filter by layer, remember the
 * contact as the latest and store it under the other object's transform; the exit callbacks undo
 * this. Each path sets the flag last, so a subscriber told of a change finds the map already
 * updated.
 */
#include "framework/components/SensorObject.h"

#include "platform/core/GameObject.h"

namespace rr::framework {

void SensorObject::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("collisionMask", collisionMask);
    f("disableOnStayCollisions", disableOnStayCollisions);
    f("_collider", _collider);
}

void SensorObject::SetCollisionMask(const std::vector<std::string_view>& mask) {
    std::int32_t value = 0;
    for (auto name : mask) {
        const int layer = platform::LayerMask::NameToLayer(name);
        // Names that give no layer in 0 to 31 add nothing, and an empty list gives 0. Layers 0 and
        // 3 give 1 | 8 = 9. The shift is unsigned so that bit 31 can be formed.
        if (layer >= 0 && layer < 32) value |= static_cast<std::int32_t>(1u << layer);
    }
    collisionMask.value = value;
}

// Does not stop recording: an object still touching comes back with its next stay callback, unless
// stays are disabled.
void SensorObject::Reset() {
    collisions.clear();
    triggerColliders.clear();
    lastCollisionObject.reset();
    lastTriggerObject.Reset();
    _collisionConnectionChanged.SetValue(false);
    _triggerConnectionChanged.SetValue(false);
}

void SensorObject::RecordCollision(const platform::Collision& collision) {
    auto other = collision.gameObject();
    if (!other || !ValidateCollision(other->layer())) return;
    lastCollisionObject = collision;
    // One entry per transform: a repeated report replaces the older data instead of adding to it.
    collisions.insert_or_assign(collision.transform(), collision);
    _collisionConnectionChanged.SetValue(!collisions.empty());
}

// The layer is not checked here, so a contact recorded before the mask changed is still removed.
// Erasing an unrecorded transform does nothing.
void SensorObject::OnCollisionExit(const platform::Collision& collision) {
    const auto other = collision.transform();
    // Cleared only when the latest object itself leaves; no remaining contact is promoted in its
    // place.
    if (lastCollisionObject && lastCollisionObject->transform() == other) lastCollisionObject.reset();
    collisions.erase(other);
    _collisionConnectionChanged.SetValue(!collisions.empty());
}

void SensorObject::RecordTrigger(platform::Collider& other) {
    if (!ValidateCollision(other.gameObject().layer())) return;
    lastTriggerObject = platform::Ref<platform::Collider>(&other);
    triggerColliders.insert_or_assign(platform::Ref<platform::Transform>(&other.transform()),
                                      lastTriggerObject);
    _triggerConnectionChanged.SetValue(!triggerColliders.empty());
}

void SensorObject::OnTriggerExit(platform::Collider& other) {
    const auto key = platform::Ref<platform::Transform>(&other.transform());
    // Compared by transform, the same identity that keys the map.
    if (auto* last = lastTriggerObject.get(); last && &last->transform() == &other.transform())
        lastTriggerObject.Reset();
    triggerColliders.erase(key);
    _triggerConnectionChanged.SetValue(!triggerColliders.empty());
}

} // namespace rr::framework
