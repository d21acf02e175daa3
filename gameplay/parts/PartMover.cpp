#include "gameplay/parts/PartMover.h"

#include "framework/logging/GameLog.h"
#include "gameplay/parts/CarElementAssembleController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace rr::gameplay {
namespace {

using framework::Routine;
using platform::Ref;
using platform::Vector3;

// Waits and phases run inline, in one routine: a finished sub-routine would hand control back a
// frame late, which would stretch the stagger and the pause between the phases.
// One motion step of a phase with the real time `x` since the previous one; false once the phase's
// time is up (or the piece is gone).
bool PhaseStep(const Ref<PartMover>& self, bool fast, float x, float& timer) {
    auto* mover = self.get();
    auto* controller = mover ? mover->controller.get() : nullptr;
    if (!controller) return false;
    timer += x;
    if (timer > mover->animationTime) return false;
    const Vector3 rates = fast ? Vector3{controller->assembleSpeedPositionFast, controller->assembleSpeedRotation * 4.0f,
                                         controller->assembleSpeedScale}
                               : Vector3{controller->assembleSpeedPosition, controller->assembleSpeedRotation,
                                         controller->assembleSpeedScale};
    mover->UpdateMotion(mover->transform(), fast ? mover->startPosition : mover->targetPosition, rates * x);
    return true;
}

void PlayLandingEffects(PartMover& mover) {
    for (const auto& entry : mover.contantParticles) {
        auto* particles = entry.get();
        if (!particles) {
            framework::GameLog::LogError("VEHICLE ASSEMBLY " + mover.gameObject().name() +
                                         " partical system is NULL");
            continue;
        }
        particles->gameObject().SetActive(true);
        particles->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Play();
    }
}

Routine Assembly(Ref<PartMover> self, bool wait) {
    if (wait) {
        const auto* mover = self.get();
        if (!mover) co_return;
        float timer = 0.0f;
        while (timer < mover->delay) {
            co_yield nullptr;
            timer += platform::Time::deltaTime();
        }
    }
    for (const bool fast : {false, true}) {
        if (fast) {
            auto* mover = self.get();
            auto* controller = mover ? mover->controller.get() : nullptr;
            if (!controller) co_return;
            const float pause = controller->switchPointDelay;
            float timer = 0.0f;
            while (timer < pause) {
                co_yield nullptr;
                timer += platform::Time::deltaTime();
            }
        }
        // Once per frame with the real time since the previous call (0 on the first), until a call
        // answers false; the next phase starts on the frame after.
        float timer = 0.0f;
        double previous = platform::Time::unscaledTime();
        while (true) {
            const double now = platform::Time::unscaledTime();
            const bool more = PhaseStep(self, fast, static_cast<float>(now - previous), timer);
            previous = now;
            co_yield nullptr;
            if (!more) break;
        }
    }
    if (auto* mover = self.get()) PlayLandingEffects(*mover);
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
    return Assembly(Ref<PartMover>(this), true);
}

Routine PartMover::AssemblyRoutine() {
    return Assembly(Ref<PartMover>(this), false);
}

void PartMover::UpdateMotion(platform::Transform& t, const Vector3& destPoint, const Vector3& progression) {
    t.SetLocalPosition(Vector3::Lerp(t.localPosition(), destPoint, progression.x));
    t.SetLocalRotation(platform::Quaternion::Lerp(t.localRotation(), startRotation, progression.y));
    t.SetLocalScale(Vector3::MoveTowards(t.localScale(), startScale, progression.z));
}

} // namespace rr::gameplay
