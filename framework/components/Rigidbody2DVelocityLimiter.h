#pragma once

#include "framework/components/Rigidbody2D.h"
#include "platform/core/Behaviour.h"

namespace rr::framework {

// Keeps the speed of a 2D body between limits at each fixed step. The thresholds are the squares of
// the limits as they were when it woke; the new speed is the limit's current value.
class Rigidbody2DVelocityLimiter : public platform::Behaviour {
    RR_COMPONENT(Rigidbody2DVelocityLimiter)

public:
    float MinVelocity = 0.0f;
    float MaxVelocity = 0.0f;
    bool UseMinValocity = false;
    bool UseMaxValocity = false;
    platform::Ref<framework::Rigidbody2D> Rigidbody2D;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float _sqrMinVelocity = 0.0f;
    float _sqrMaxValocity = 0.0f;
};

} // namespace rr::framework
