#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactPoint.h"

#include <array>
#include <span>
#include <stdexcept>

namespace rr::platform {

class Collider;
class Rigidbody;

// What a collision callback learns about the other party. A value: it may be kept after the
// callback. Exit callbacks carry no contact points.
class Collision {
public:
    static constexpr int kMaxContacts = 4;

    Collision() = default;
    Collision(Ref<Collider> other, Ref<Rigidbody> otherBody, Vector3 relativeVelocity)
        : collider_(other), rigidbody_(otherBody), relativeVelocity_(relativeVelocity) {}

    // The other party's collider, its attached body (empty for a static collider) and its object.
    Ref<Collider> collider() const { return collider_; }
    Ref<Rigidbody> rigidbody() const { return rigidbody_; }
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // The other body's velocity minus this one's, both as they were before the step that found the
    // contact.
    Vector3 relativeVelocity() const { return relativeVelocity_; }

    int contactCount() const { return contactCount_; }
    std::span<const ContactPoint> contacts() const {
        return {contacts_.data(), static_cast<std::size_t>(contactCount_)};
    }
    const ContactPoint& GetContact(int index) const {
        if (index < 0 || index >= contactCount_) throw std::out_of_range("contact index out of range");
        return contacts_[static_cast<std::size_t>(index)];
    }
    void AddContact(const ContactPoint& point) {
        if (contactCount_ < kMaxContacts) contacts_[static_cast<std::size_t>(contactCount_++)] = point;
    }

private:
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    Vector3 relativeVelocity_;
    std::array<ContactPoint, kMaxContacts> contacts_{};
    int contactCount_ = 0;
};

} // namespace rr::platform
