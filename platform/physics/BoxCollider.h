/*
 * A box Collider that starts as a unit cube centred on zero; its setters are defined out of line
 * because each must also report the change through ShapeChanged().
 */
#pragma once

#include "platform/physics/Collider.h"

namespace rr::platform {

class BoxCollider final : public Collider {
    RR_COMPONENT(BoxCollider)

public:
    BoxCollider() = default;

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

    void DeclareFields(FieldVisitor& f) override;

protected:
    ShapeDesc Shape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

} // namespace rr::platform
