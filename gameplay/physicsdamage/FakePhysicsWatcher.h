#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "gameplay/physicsdamage/UpdateType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace rr::gameplay {

// Measures the velocity of an object moved by animation or code instead of by physics: the
// displacement per second between two ticks of its phase.
class FakePhysicsWatcher : public platform::Behaviour {
    RR_COMPONENT(FakePhysicsWatcher)

public:
    platform::Vector3 velocity;
    // Change of the Euler angles per second, per component, without wrap-around handling.
    platform::Vector3 torque;

    UpdateType updatePhysiscsType() const { return updatePhysiscsType_; }
    // A different phase restarts the measurement in it.
    void SetUpdatePhysiscsType(UpdateType type);

    // One measurement over `dt` seconds; a tick of no time keeps the last rates.
    void Sample(float dt);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartMeasuring();
    void StopMeasuring();

    UpdateType updatePhysiscsType_ = UpdateType::LateUpdate;
    platform::Ref<platform::Transform> cachedTransform;
    platform::Vector3 lastPos;
    platform::Vector3 lastRotation;
    std::shared_ptr<framework::IDisposableItem> lifeTime;
};

} // namespace rr::gameplay
