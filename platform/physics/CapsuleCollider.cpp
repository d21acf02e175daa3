/*
 * Stores the capsule's dimensions and axis, reports each setter's change through ShapeChanged(),
 * and describes the result in Shape().
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace rr::platform {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Out-of-range axes are pulled to the nearest end: -1 becomes 0 and 5 becomes 2.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ShapeDesc CapsuleCollider::Shape() const {
    ShapeDesc d;
    d.type = ShapeDesc::Type::Capsule;
    d.center = center_;
    d.radius = radius_;
    d.height = height_;
    // Clamped again because DeclareFields hands direction_ straight to the visitor, without going
    // through SetDirection.
    d.direction = std::clamp(direction_, 0, 2);
    return d;
}

void CapsuleCollider::DeclareFields(FieldVisitor& f) {
    Collider::DeclareFields(f);
    f("center", center_);
    f("radius", radius_);
    f("height", height_);
    f("direction", direction_);
}

} // namespace rr::platform
