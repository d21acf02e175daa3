/*
 * Turns a pointer press into an aimed launch. While the button is held, each frame rebuilds the
 * sampled path from the object's position towards the pointer and leaves the resulting force in
 * Data, which the release hands to the rigidbody. Awake has to run first, since it fetches that
 * body and replaces the zero-gravity calculator.
 */
#include "framework/components/BallisticsMotion.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace rr::framework {

void BallisticsMotion::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("_pointsCount", _pointsCount);
    f("_timeShift", _timeShift);
    f("_force", _force);
    f("_forceMode", _forceMode);
}

void BallisticsMotion::Awake() {
    _rigidbody = GetComponent<platform::Rigidbody>();
    Data = BallisticsMotionData{};
    _calculator = RigidbodyBallisticMotionCalculator(platform::Physics::gravity());
}

void BallisticsMotion::Update() {
    // Release is handled before press, so when both fall in one frame the old aim is launched and
    // a new one is armed.
    if (platform::Input::GetMouseButtonUp(0)) {
        if (_isPrepared) ApplyForce();
        _isPrepared = false;
    }
    if (platform::Input::GetMouseButtonDown(0)) {
        _isPrepared = true;
    } else if (!_isPrepared) {
        return;
    }
    auto camera = platform::Camera::main();
    if (!camera) return;
    const auto pointer = platform::Input::mousePosition();
    UpdateTrajectory(camera->ScreenToWorldPoint(platform::Vector3(pointer.x, pointer.y, 10.0f)),
                     _pointsCount);
}

void BallisticsMotion::UpdateTrajectory(const platform::Vector3& worldPoint, std::int32_t pointsCount) {
    Trajectory.clear();
    Data.InitialPosition = transform().position();
    const auto direction = (worldPoint - Data.InitialPosition).normalized();
    // Scaled per component: with the default force, direction (0.6, 0.8, 0) gives (6, 8, 0), and
    // any z is dropped.
    Data.Force = platform::Vector3::Scale(direction, _force);
    for (std::int32_t i = 0; i < pointsCount; ++i) {
        // Point 0 is the start itself. With the defaults and a 0.02 s step, the points lie 0.002 s
        // apart and the last, i = 19, is at 0.038 s.
        Data.Time = _timeShift * static_cast<float>(i) * platform::Time::fixedDeltaTime();
        Trajectory.push_back(_calculator.GetPosition(Data));
    }
}

void BallisticsMotion::ApplyForce() {
    if (auto* body = _rigidbody.get()) body->AddForce(Data.Force, _forceMode);
}

} // namespace rr::framework
