#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <memory>

namespace rr::platform {

// Base of everything that would draw: a box in its object's local space (`localBounds`) that the
// cameras test each frame, and a material. Headless, so nothing is drawn; what is recorded is
// whether a camera sees it (`isVisible`), how often that changed, and which material it uses.
//
// `material()` gives the renderer its own copy of the shared material on first access (so changing
// it leaves other renderers alone); `sharedMaterial()` is the shared one. A renderer that is
// disabled or whose object is deactivated counts as invisible at once, without a callback (its
// object cannot receive one); the next pass that sees it again calls OnBecameVisible.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    Bounds localBounds{Vector3::zero(), Vector3::one()};

    // The world-space box around `localBounds`.
    Bounds bounds() const;
    bool isVisible() const { return isVisible_; }

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own instance: a copy of the shared material made on first access (an empty
    // material when none is set); from then on it is also the shared material.
    const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> material);
    bool hasMaterialInstance() const { return hasInstance_; }

    // Records.
    std::int64_t becameVisibleCount() const { return becameVisibleCount_; }
    std::int64_t becameInvisibleCount() const { return becameInvisibleCount_; }
    std::int64_t materialInstanceCount() const { return materialInstanceCount_; }

    void DeclareFields(FieldVisitor& f) override;

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    std::shared_ptr<Material> sharedMaterial_;
    bool hasInstance_ = false;
    bool isVisible_ = false;
    std::int32_t registryIndex_ = -1;
    std::int64_t becameVisibleCount_ = 0;
    std::int64_t becameInvisibleCount_ = 0;
    std::int64_t materialInstanceCount_ = 0;
};

// A static or skinned mesh: only its box and material matter headless.
class MeshRenderer final : public Renderer {
    RR_COMPONENT(MeshRenderer)
};

class SkinnedMeshRenderer final : public Renderer {
    RR_COMPONENT(SkinnedMeshRenderer)
};

} // namespace rr::platform
