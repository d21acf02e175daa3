#include "gameplay/parts/PartMover.h"

#include "framework/logging/GameLog.h"
#include "framework/routines/RoutineExtension.h"
#include "gameplay/parts/CarElementAssembleController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace rr::gameplay {
namespace {

using framework::Routine;
using framework::RoutineExtension;
using platform::Ref;
using platform::Vector3;

// One phase: every frame a step toward the phase's point, for the piece's animation time.
Routine Phase(Ref<PartMover> self, bool fast) {
    float timer = 0.0f;
    co_yield RoutineExtension::OnUpdate(self, [self, fast, &timer](float x) {
        auto* mover = self.get();
        auto* controller = mover ? mover->controller.get() : nullptr;
        if (!controller) return false;
        timer += x;
        if (timer > mover->animationTime) return false;
        const Vector3 rates = fast ? Vector3{controller->assembleSpeedPositionFast,
                                             controller->assembleSpeedRotation * 4.0f, controller->assembleSpeedScale}
                                   : Vector3{controller->assembleSpeedPosition, controller->assembleSpeedRotation,
                                             controller->assembleSpeedScale};
        mover->UpdateMotion(mover->transform(), fast ? mover->startPosition : mover->targetPosition, rates * x);
        return true;
    });
}

Routine Assembly(Ref<PartMover> self) {
    co_yield Phase(self, false);
    auto* mover = self.get();
    auto* controller = mover ? mover->controller.get() : nullptr;
    if (!controller) co_return;
    co_yield RoutineExtension::WaitForSeconds(self, controller->switchPointDelay);
    co_yield Phase(self, true);
    mover = self.get();
    if (!mover) co_return;
    for (const auto& entry : mover->contantParticles) {
        auto* particles = entry.get();
        if (!particles) {
            framework::GameLog::LogError("VEHICLE ASSEMBLY " + mover->gameObject().name() +
                                         " partical system is NULL");
            continue;
        }
        particles->gameObject().SetActive(true);
        particles->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Play();
    }
}

Routine Move(Ref<PartMover> self) {
    if (auto* mover = self.get()) co_yield RoutineExtension::WaitForSeconds(self, mover->delay);
    if (self) co_yield Assembly(self);
}

} // namespace

void PartMover::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("controller", controller);
    f("startPosition", startPosition);
    f("targetPosition", targetPosition);
    f("startScale", startScale);
    f("startRotation", startRotation);
    f("delay", delay);
    f("contantParticles", contantParticles);
    f("animationTime", animationTime);
}

void PartMover::Awake() {
    startPosition = transform().localPosition();
    startScale = transform().localScale();
    startRotation = transform().localRotation();
}

Routine PartMover::StartMove() {
    return Move(Ref<PartMover>(this));
}

Routine PartMover::AssemblyRoutine() {
    return Assembly(Ref<PartMover>(this));
}

void PartMover::UpdateMotion(platform::Transform& t, const Vector3& destPoint, const Vector3& progression) {
    t.SetLocalPosition(Vector3::Lerp(t.localPosition(), destPoint, progression.x));
    t.SetLocalRotation(platform::Quaternion::Lerp(t.localRotation(), startRotation, progression.y));
    t.SetLocalScale(Vector3::MoveTowards(t.localScale(), startScale, progression.z));
}

} // namespace rr::gameplay
