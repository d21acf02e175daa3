#pragma once

#include "gameplay/weapons/TurretSettings.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace rr::gameplay {

// Turns a turret toward its target once per physics step: the horizontal rotator about y, the
// vertical one about x, only for targets within `maxRotateAngle` of the rest direction. Plain part
// of a TurretController, which steps it.
struct TurretRotator {
    std::shared_ptr<const TurretRotatorSettings> settings;
    platform::Ref<platform::Transform> verticalRotator;
    platform::Ref<platform::Transform> horizontalRotator;
    // Origin and forward of the aim.
    platform::Ref<platform::Transform> lookPoint;
    // Its forward is the turret's rest direction.
    platform::Ref<platform::Transform> turretForward;
    platform::rx::ReactiveProperty<bool> isRotatedToTarget{false};

    void OnTargetChanged(const platform::Ref<platform::Transform>& target);
    // The physics step's aim, while there is a target.
    void FixedStep();
    void RotateToTarget(const platform::Vector3& targetPos);

    bool tracking() const { return tracking_; }

    void DeclareFields(platform::FieldVisitor& f) {
        f("verticalRotator", verticalRotator);
        f("horizontalRotator", horizontalRotator);
        f("lookPoint", lookPoint);
        f("turretForward", turretForward);
    }

private:
    bool tracking_ = false;
    bool hasCollider_ = false;
    platform::Ref<platform::Transform> target_;
    platform::Ref<platform::Collider> targetCollider_;
};

} // namespace rr::gameplay
