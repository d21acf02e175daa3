#pragma once

#include "platform/physics/Collider.h"

namespace rr::platform {

// A capsule along one local axis (`direction`: 0 x, 1 y, 2 z); `height` is measured end to end and
// is never less than the diameter.
class CapsuleCollider final : public Collider {
    RR_COMPONENT(CapsuleCollider)

public:
    CapsuleCollider() = default;

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    void DeclareFields(FieldVisitor& f) override;

protected:
    ShapeDesc Shape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    std::int32_t direction_ = 1;
};

} // namespace rr::platform
