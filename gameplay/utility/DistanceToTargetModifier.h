#pragma once

#include "gameplay/physicsdamage/FakePhysicsWatcher.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/rx/CompositeDisposable.h"

#include <memory>

namespace rr::framework {
class IDisposableItem;
}

namespace rr::gameplay {

// Keeps its object `multDistanceValue` from the target on every physics step and lets it lag by
// the watched velocity; on disabling it can settle under the target's parent.
class DistanceToTargetModifier : public platform::Behaviour {
    RR_COMPONENT(DistanceToTargetModifier)

public:
    platform::Ref<platform::Transform> followTarget;
    float multDistanceValue = 0.5f;
    float addInertiaMult = 0.1f;
    float inertiaLerpValuePerSec = 0.5f;
    bool snapAndParentOnDisable = true;
    platform::Ref<FakePhysicsWatcher> physics;
    platform::Vector3 inertia;

    void MultDistance();
    void InertiaCalculations();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("followTarget", followTarget);
        f("multDistanceValue", multDistanceValue);
        f("addInertiaMult", addInertiaMult);
        f("inertiaLerpValuePerSec", inertiaLerpValuePerSec);
        f("snapAndParentOnDisable", snapAndParentOnDisable);
        f("physics", physics);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::rx::CompositeDisposable subscriptions_;
    std::shared_ptr<framework::IDisposableItem> snap_;
    bool reported_ = false;
};

} // namespace rr::gameplay
