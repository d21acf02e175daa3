/*
 * Turns a point of the level into a particle burst on the HUD canvas. The point is projected to
 * the screen, a pooled task manager emits from there to the end point, and the emitted system is
 * then moved under the canvas and its first particle put at the start.
 */
#include "ui/level/ParticleAnimationForCounter.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace rr::ui {

using platform::Ref;
using platform::Vector3;

Ref<ParticleAnimationForCounter> ParticleAnimationForCounter::GetPeopleCounter() {
    return CounterAnimation::GetPeopleCounter().As<ParticleAnimationForCounter>();
}

Ref<ParticleAnimationForCounter> ParticleAnimationForCounter::GetZombieCounter() {
    return CounterAnimation::GetZombieCounter().As<ParticleAnimationForCounter>();
}

Ref<platform::Camera> ParticleAnimationForCounter::AnimationCamera() {
    if (!mainCamera) mainCamera = platform::Camera::main();
    return mainCamera;
}

void ParticleAnimationForCounter::CreateAnimation(const Vector3& worldStartPoint) {
    auto camera = AnimationCamera();
    const Vector3 screen = camera ? camera->WorldToScreenPoint(worldStartPoint) : worldStartPoint;
    // The projected depth gives way to the canvas's plane distance: (300, 200, 15) with a distance
    // of 10 becomes (300, 200, 10).
    const Vector3 start{screen.x, screen.y, canvas ? canvas->planeDistance : 0.0f};
    // Built on the first burst and kept, so `particlesManager` has to be set before that call.
    if (!manager_) manager_ = std::make_unique<framework::CurveParticleSystemTasksManager>(particlesManager);
    const Vector3 end = endPoint ? endPoint->position() : Vector3::zero();
    auto container = manager_->Emit(start, end);
    auto* system = container ? container->particleSystem().get() : nullptr;
    if (!system) return;

    platform::Transform& t = system->transform();
    if (auto* parent = canvasRect.get()) t.SetParent(&parent->transform(), true);
    if (auto rect = system->gameObject().GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition({0.0f, 0.0f});
    // Done after the reparenting, because local position and scale are relative to the new parent.
    const Vector3 local = t.localPosition();
    t.SetLocalPosition({local.x, local.y, 0.0f});
    t.SetLocalScale(Vector3::one());

    particles_.resize(static_cast<std::size_t>(system->particleCount()));
    const int count = system->GetParticles(particles_);
    if (count <= 0) return;
    // Edits a copy, which has no effect on the system until SetParticles writes it back.
    particles_[0].position = start;
    system->SetParticles(particles_, count);
}

} // namespace rr::ui
