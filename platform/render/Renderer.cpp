/*
 * Computes a renderer's world box, manages its shared or own material, and joins or leaves
 * RenderSystem as it is enabled or disabled. One pointer holds either material; hasInstance_ tells
 * which.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace rr::platform {

Renderer::~Renderer() = default;

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    const Vector3 lo = localBounds.min(), hi = localBounds.max();
    Bounds world(t.TransformPoint(lo), Vector3::zero());
    // Each bit of i picks one axis: 5 gives hi.x, lo.y, hi.z. Corner 0 already seeds the box.
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(
            t.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return world;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // The next material() call copies again.
    hasInstance_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!hasInstance_) {
        auto instance = sharedMaterial_ ? sharedMaterial_->Clone() : std::make_shared<Material>();
        instance->SetName((sharedMaterial_ ? sharedMaterial_->name() : std::string()) + " (Instance)");
        sharedMaterial_ = std::move(instance);
        hasInstance_ = true;
        ++materialInstanceCount_;
    }
    return sharedMaterial_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // Counts as the renderer's own, so material() returns it uncopied.
    hasInstance_ = true;
}

void Renderer::OnEnable() {
    RenderSystem::Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Remove(*this);
    // Cleared directly, so no callback runs and no count rises.
    isVisible_ = false;
}

void Renderer::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("localBounds", localBounds);
    f("sharedMaterial", sharedMaterial_);
}

} // namespace rr::platform
