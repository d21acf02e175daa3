#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/rx/IDisposable.h"

namespace rr::gameplay {

// On each shake message, jerks its local position toward a hundredth of itself and eases it back.
class JellyScaleEffector : public platform::Behaviour {
    RR_COMPONENT(JellyScaleEffector)

public:
    static constexpr float kSpeed = 20.0f;
    static constexpr float kNear = 0.1f;

    platform::Vector3 startPos;
    bool isactive = false;

    // Does nothing while a shake runs.
    void Shake();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("startPos", startPos);
        f("isactive", isactive);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::gameplay
