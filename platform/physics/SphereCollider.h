/*
 * Sphere collider with a centre and a radius that are read directly but written through setters,
 * which also call ShapeChanged; DeclareFields names both fields to a visitor.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace rr::platform {

class SphereCollider final : public Collider {
    RR_COMPONENT(SphereCollider)

public:
    SphereCollider() = default;

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void DeclareFields(FieldVisitor& f) override;

protected:
    ShapeDesc Shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace rr::platform
