/*
 * Stores the box's centre and size and copies them into the ShapeDesc. Each setter assigns before
 * calling ShapeChanged(), so a shape read from then on has the new value.
 */
#include "platform/physics/BoxCollider.h"

namespace rr::platform {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

ShapeDesc BoxCollider::Shape() const {
    ShapeDesc d;
    d.type = ShapeDesc::Type::Box;
    d.center = center_;
    d.size = size_;
    return d;
}

void BoxCollider::DeclareFields(FieldVisitor& f) {
    Collider::DeclareFields(f);
    f("center", center_);
    f("size", size_);
}

} // namespace rr::platform
