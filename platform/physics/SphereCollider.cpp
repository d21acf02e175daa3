/*
 * Each setter stores its value first and calls ShapeChanged after it, so a Shape() call made from
 * then on describes the new sphere and not the old one.
 */
#include "platform/physics/SphereCollider.h"

namespace rr::platform {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ShapeDesc SphereCollider::Shape() const {
    ShapeDesc d;
    d.type = ShapeDesc::Type::Sphere;
    d.center = center_;
    d.radius = radius_;
    return d;
}

void SphereCollider::DeclareFields(FieldVisitor& f) {
    Collider::DeclareFields(f);
    f("center", center_);
    f("radius", radius_);
}

} // namespace rr::platform
