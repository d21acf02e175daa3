/*
 * Advances a texture offset each frame and writes it to the V axis of the renderer's material;
 * without a renderer only the offset advances.
 */
#include "gameplay/parts/TrackAnimator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace rr::gameplay {

std::int32_t TrackAnimator::Property() {
    static const std::int32_t id = platform::Shader::PropertyToID("_MainTex");
    return id;
}

void TrackAnimator::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("speed", speed);
    f("currentOffset", currentOffset);
}

void TrackAnimator::Awake() {
    if (auto renderer = GetComponent<platform::Renderer>()) trackMaterial = renderer->material();
}

void TrackAnimator::Update() {
    // Wraps in both directions: 0.95 plus a step of 0.10 gives 0.05, and 0.02 minus 0.05 gives
    // 0.97.
    currentOffset = platform::Mathf::Repeat(currentOffset + speed * platform::Time::deltaTime(), 1.0f);
    if (trackMaterial) trackMaterial->SetTextureOffset(Property(), {0.0f, currentOffset});
}

} // namespace rr::gameplay
