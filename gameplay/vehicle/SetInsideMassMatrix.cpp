/*
 * Moves the inner mass toward this object each frame and passes its matrix to the material.
 */
#include "gameplay/vehicle/SetInsideMassMatrix.h"

#include "platform/core/Time.h"

namespace rr::gameplay {

void SetInsideMassMatrix::Update() {
    auto* mass = InsideMassTransform.get();
    if (!mass) return;
    // Covers a deltaTime share of the remaining distance: about 2% at 0.02.
    mass->SetPosition(
        platform::Vector3::Lerp(mass->position(), transform().position(), platform::Time::deltaTime()));
    InsideMassMatrix = mass->localToWorldMatrix();
    if (auto* renderer = JellyRenderer.get()) {
        if (const auto& material = renderer->material())
            material->SetMatrix("_InsideMassMatrix", InsideMassMatrix);
    }
}

} // namespace rr::gameplay
