/*
 * Joins physics callbacks to the sensor interface: enter and stay callbacks feed the Record
 * methods, exits remove entries, and the getters expose the stored state directly. The mask
 * decides what gets in, and one switch covers the stay callbacks of both contact kinds.
 */
#pragma once

#include "framework/components/ISensorObject.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/LayerMask.h"
#include "platform/rx/ReactiveProperty.h"

#include <optional>

namespace rr::framework {

// Keeps the latest collision and the trigger collider of every object touching its own, for objects
// whose layer is in the mask. Each map's property tells whether the map holds anything.
class SensorObject : public platform::Behaviour, public ISensorObject {
    RR_COMPONENT(SensorObject)

public:
    using TransformRef = platform::Ref<platform::Transform>;

    // A reference to the live map, not a snapshot: later callbacks and Reset() change it under the
    // caller.
    const std::unordered_map<TransformRef, platform::Collision>& CollisionData() const override {
        return collisions;
    }
    const std::unordered_map<TransformRef, platform::Ref<platform::Collider>>& TriggersData() const override {
        return triggerColliders;
    }
    platform::Ref<platform::Collider> LastTriggerObject() const override { return lastTriggerObject; }
    // Points into this object's own storage. The next recorded collision overwrites the value, and
    // the exit of that object or Reset() ends it, so copy what must be kept.
    const platform::Collision* LastCollisionObject() const override {
        return lastCollisionObject ? &*lastCollisionObject : nullptr;
    }
    platform::Ref<platform::Collider> Collider() const override { return _collider; }
    std::int32_t CollisionMask() const override { return collisionMask.value; }
    platform::Vector3 Position() const override { return transform().position(); }
    platform::Transform& Transform() const override { return transform(); }
    const platform::rx::IReadOnlyReactiveProperty<bool>& TriggerConnectionChanged() const override {
        return _triggerConnectionChanged;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CollisionConnectionChanged() const override {
        return _collisionConnectionChanged;
    }
    // Affects later reports only: contacts already recorded stay until they exit or Reset() is
    // called, even if their layer is no longer in the mask.
    void SetCollisionMask(std::int32_t mask) override { collisionMask.value = mask; }
    void SetCollisionMask(const std::vector<std::string_view>& mask) override;
    void Reset() override;

    // The one filter for both collisions and triggers, applied when a contact is recorded.
    bool ValidateCollision(int layer) const { return collisionMask.Contains(layer); }

    void DeclareFields(platform::FieldVisitor& f) override;

    platform::LayerMask collisionMask;
    // When true, only enter callbacks record, so stored collision data stays as it was on entry,
    // and after Reset() a touching object is missing until it enters again. Applies to triggers as
    // well.
    bool disableOnStayCollisions = false;
    // Only handed out through Collider(); recording does not consult it.
    platform::Ref<platform::Collider> _collider;

protected:
    void OnCollisionEnter(const platform::Collision& collision) override { RecordCollision(collision); }
    // Refreshes the stored collision while contact lasts, which also makes the latest object the
    // one reported last, not the one that entered last.
    void OnCollisionStay(const platform::Collision& collision) override {
        if (!disableOnStayCollisions) RecordCollision(collision);
    }
    void OnCollisionExit(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override { RecordTrigger(other); }
    void OnTriggerStay(platform::Collider& other) override {
        if (!disableOnStayCollisions) RecordTrigger(other);
    }
    void OnTriggerExit(platform::Collider& other) override;

private:
    void RecordCollision(const platform::Collision& collision);
    void RecordTrigger(platform::Collider& other);

    // Holds copies of the reported collisions, so entries outlast the callback that delivered
    // them.
    std::unordered_map<TransformRef, platform::Collision> collisions;
    std::unordered_map<TransformRef, platform::Ref<platform::Collider>> triggerColliders;
    // A separate copy, not a link into the map, so recording and exit have to update both.
    std::optional<platform::Collision> lastCollisionObject;
    platform::Ref<platform::Collider> lastTriggerObject;
    // Both flags start false to match the empty maps; whatever changes a map has to set its flag
    // afterwards.
    platform::rx::ReactiveProperty<bool> _collisionConnectionChanged{false};
    platform::rx::ReactiveProperty<bool> _triggerConnectionChanged{false};
};

} // namespace rr::framework
