#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace rr::framework {

// Each frame its object sits at the target's position plus the offset; without a target it stays.
class CameraFollow : public platform::Behaviour {
    RR_COMPONENT(CameraFollow)

public:
    platform::Ref<platform::Transform> Target;
    platform::Vector3 Offset;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("Target", Target);
        f("Offset", Offset);
    }

protected:
    void Update() override {
        if (auto* target = Target.get()) transform().SetPosition(target->position() + Offset);
    }
};

// Each frame its object takes the target's x and y and keeps its own z.
class CameraTargetDirectMotion : public platform::Behaviour {
    RR_COMPONENT(CameraTargetDirectMotion)

public:
    platform::Ref<platform::Transform> _target;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("_target", _target);
    }

protected:
    void Update() override {
        auto* target = _target.get();
        if (!target) return;
        const auto own = transform().position();
        const auto aim = target->position();
        transform().SetPosition(platform::Vector3(aim.x, aim.y, own.z));
    }
};

} // namespace rr::framework
