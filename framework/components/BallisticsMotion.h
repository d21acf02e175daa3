#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"

#include <cstdint>
#include <vector>

namespace rr::framework {

struct BallisticsMotionData {
    platform::Vector3 InitialPosition;
    platform::Vector3 Force;
    float Time = 0.0f;
};

// Where a body launched with `Force` as its initial velocity is after `Time` seconds.
class RigidbodyBallisticMotionCalculator {
public:
    explicit RigidbodyBallisticMotionCalculator(const platform::Vector3& gravity)
        : _gravity(gravity), _halfGravity(gravity * 0.5f) {}

    platform::Vector3 GetPosition(const BallisticsMotionData& data) const {
        return data.InitialPosition + data.Force * data.Time + _halfGravity * (data.Time * data.Time);
    }

private:
    platform::Vector3 _gravity;
    platform::Vector3 _halfGravity;
};

// Aims its body with the pointer: pressing arms the launch, the predicted path follows the pointer
// while the button is held, and releasing launches the body with the force of the last path.
class BallisticsMotion : public platform::Behaviour {
    RR_COMPONENT(BallisticsMotion)

public:
    BallisticsMotionData Data;
    std::vector<platform::Vector3> Trajectory;
    std::int32_t _pointsCount = 20;
    // In fixed physics steps.
    float _timeShift = 0.1f;
    platform::Vector3 _force{10.0f, 10.0f, 0.0f};
    platform::ForceMode _forceMode = platform::ForceMode::Impulse;

    bool IsPrepared() const { return _isPrepared; }
    // Rebuilds the predicted path towards a world point.
    void UpdateTrajectory(const platform::Vector3& worldPoint, std::int32_t pointsCount);
    void ApplyForce();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Rigidbody> _rigidbody;
    bool _isPrepared = false;
    RigidbodyBallisticMotionCalculator _calculator{platform::Vector3(0.0f, 0.0f, 0.0f)};
};

} // namespace rr::framework
