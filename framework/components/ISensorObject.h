/*
 * Gives access to a contact recorder: current collisions and trigger colliders are looked up by
 * the other object's transform, next to the latest of each kind and one observable flag per kind.
 * A caller sets the layer mask, then polls the maps or subscribes to the flags.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rr::framework {

// Records the contacts of its object with objects on chosen layers.
class ISensorObject {
public:
    virtual ~ISensorObject() = default;

    virtual const std::unordered_map<platform::Ref<platform::Transform>, platform::Collision>&
    CollisionData() const = 0;
    virtual const std::unordered_map<platform::Ref<platform::Transform>, platform::Ref<platform::Collider>>&
    TriggersData() const = 0;
    virtual platform::Ref<platform::Collider> LastTriggerObject() const = 0;
    // None while no collision is recorded.
    virtual const platform::Collision* LastCollisionObject() const = 0;
    virtual platform::Ref<platform::Collider> Collider() const = 0;
    // Bit n set means that layer n is recorded.
    virtual std::int32_t CollisionMask() const = 0;
    virtual platform::Vector3 Position() const = 0;
    virtual platform::Transform& Transform() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& TriggerConnectionChanged() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& CollisionConnectionChanged() const = 0;
    virtual void SetCollisionMask(std::int32_t mask) = 0;
    // Takes layer names and replaces the whole mask with their bits rather than adding to it.
    virtual void SetCollisionMask(const std::vector<std::string_view>& mask) = 0;
    // Forgets the recorded contacts and lowers both flags; the mask stays.
    virtual void Reset() = 0;
};

} // namespace rr::framework
