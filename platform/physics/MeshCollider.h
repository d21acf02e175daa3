#pragma once

#include "platform/physics/Collider.h"

#include <span>
#include <vector>

namespace rr::platform {

// The convex hull of a set of points in the collider's frame. Concave meshes are not supported:
// every mesh collider is convex.
class MeshCollider final : public Collider {
    RR_COMPONENT(MeshCollider)

public:
    MeshCollider() = default;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::span<const Vector3> vertices);

    void DeclareFields(FieldVisitor& f) override;

protected:
    ShapeDesc Shape() const override;

private:
    std::vector<Vector3> vertices_;
};

} // namespace rr::platform
