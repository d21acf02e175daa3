#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rr::framework {

// The pool of one template (a scene object, or a component on one), on a scene object of its own.
// Idle copies are kept inactive; copies of a component template are kept as that component of
// each copy. ObjectPool makes these on demand; one placed in a scene by hand tops up when it wakes.
class AssetsPool final : public platform::Component {
    RR_COMPONENT(AssetsPool)

public:
    platform::Ref<platform::Object> Asset;
    // Copies made ahead of demand.
    std::int32_t Preload = 0;
    // Most copies this pool ever makes; 0 or less is unlimited.
    std::int32_t Capacity = 0;

    void Initialize(const platform::Ref<platform::Object>& asset, std::int32_t preload);

    // An idle copy placed as asked and left inactive, or a new copy in the template's active state;
    // empty when the template is gone or the capacity is used up. Records no link.
    platform::Ref<platform::Object> FastSpawn(const platform::Vector3& position,
                                              const platform::Quaternion& rotation,
                                              platform::Transform* parent, bool worldPositionStays);
    // Takes a copy back: Release() for a poolable copy, then destroyed (at the end of the frame) or
    // deactivated and kept. Touches no link.
    void FastDespawn(const platform::Ref<platform::Object>& copy, bool destroy);

    void PreloadAsset();
    void UpdatePreload();

    // Copies made so far, preloaded or on demand; never decreases.
    std::int32_t total() const { return total_; }
    std::size_t idleCount() const { return cache_.size(); }

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UseAsset(const platform::Ref<platform::Object>& asset);
    platform::Ref<platform::Object> MakeCopy(const platform::Vector3& position,
                                             const platform::Quaternion& rotation,
                                             platform::Transform* parent, bool worldPositionStays);
    void ResetCopy(platform::GameObject& copy);

    std::int32_t total_ = 0;
    std::vector<platform::Ref<platform::Object>> cache_;
    platform::Ref<platform::GameObject> sceneObjectAsset_;
    platform::Ref<platform::Component> componentAsset_;
};

// The scene object of a pooled copy: the object itself, or the object of a component; null when gone.
platform::GameObject* SceneObjectOf(const platform::Ref<platform::Object>& object);

} // namespace rr::framework
