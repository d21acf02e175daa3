#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <memory>

namespace rr::gameplay {

// Scrolls the texture of a track (caterpillar) mesh.
class TrackAnimator : public platform::Behaviour {
    RR_COMPONENT(TrackAnimator)

public:
    // "_MainTex".
    static std::int32_t Property();

    // Texture units per second.
    float speed = 0.0f;
    // The renderer's own material, taken when it wakes.
    std::shared_ptr<platform::Material> trackMaterial;
    // Kept within [0, 1): the texture repeats, and a growing offset would lose its fraction.
    float currentOffset = 0.0f;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace rr::gameplay
