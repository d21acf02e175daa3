#pragma once

#include "framework/routines/Routine.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace rr::gameplay {

class CarElementAssembleController;

// One moving piece of a part view; remembers its rest pose when it wakes.
class PartMover : public platform::Behaviour {
    RR_COMPONENT(PartMover)

public:
    platform::Ref<CarElementAssembleController> controller;
    platform::Vector3 startPosition;
    // The halfway point, local.
    platform::Vector3 targetPosition;
    platform::Vector3 startScale{1.0f, 1.0f, 1.0f};
    platform::Quaternion startRotation = platform::Quaternion::identity();
    float delay = 0.0f;
    std::vector<platform::Ref<platform::ParticleSystem>> contantParticles;
    float animationTime = 0.3f;

    // Waits the piece's delay, then runs its two phases. The routines hold the piece by handle and
    // end when it is gone.
    framework::Routine StartMove();
    framework::Routine AssemblyRoutine();
    // One motion step toward `destPoint` at the rates (position, rotation, scale) of `progression`.
    void UpdateMotion(platform::Transform& t, const platform::Vector3& destPoint,
                      const platform::Vector3& progression);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
};

} // namespace rr::gameplay
