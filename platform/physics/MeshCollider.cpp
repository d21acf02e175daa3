/*
 * Copies the given points and describes them to the world as an unscaled convex shape; replacing
 * them reshapes a collider that is already in the world.
 */
#include "platform/physics/MeshCollider.h"

namespace rr::platform {

void MeshCollider::SetVertices(std::span<const Vector3> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    ShapeChanged();
}

ShapeDesc MeshCollider::Shape() const {
    ShapeDesc d;
    d.type = ShapeDesc::Type::ConvexMesh;
    d.points = vertices_;
    return d;
}

void MeshCollider::DeclareFields(FieldVisitor& f) {
    Collider::DeclareFields(f);
    f("vertices", vertices_);
}

} // namespace rr::platform
