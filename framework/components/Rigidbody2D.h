#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Rigidbody.h"

namespace rr::framework {

// A 2D body: the Rigidbody of its object held to the x-y plane (no motion along z, rotation about z
// only). It adds the Rigidbody when the object has none.
class Rigidbody2D : public platform::Component {
    RR_COMPONENT(Rigidbody2D)

public:
    // The body's velocity in the plane; zero without a body.
    platform::Vector2 velocity() const;
    void SetVelocity(const platform::Vector2& velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float radiansPerSecond);
    platform::Ref<platform::Rigidbody> body() const { return body_; }

protected:
    void Awake() override;

private:
    platform::Rigidbody* Body() const;

    platform::Ref<platform::Rigidbody> body_;
};

} // namespace rr::framework
