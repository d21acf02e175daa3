#pragma once

#include "framework/particles/CurveVector3.h"
#include "framework/particles/Vector3CurveRandomized.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace rr::ui {

// Flies screen objects (reward icons) along a randomised curve from one point to another, scaling
// them over the flight.
class CanvasObjectParticle final : public platform::Behaviour {
    RR_COMPONENT(CanvasObjectParticle)

public:
    platform::Ref<platform::Canvas> canvas;
    framework::Vector3CurveRandomized objectsSettings;
    platform::Ref<platform::Transform> parentTo;
    float lengthRandomize = 0.1f;
    float fromPositionRandomize = 1.0f;
    platform::AnimationCurve scaleCurve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    // Moves the object from about `from` to `to`; the task's finish tells when it landed. The task
    // is held here until then, and the flight ends when this component or the object goes.
    std::shared_ptr<framework::CurveVector3> Animate(const platform::Ref<platform::GameObject>& object,
                                                     const platform::Vector3& from, const platform::Vector3& to,
                                                     float animationLength);

    // Flights in the air.
    std::size_t FlightCount() const {
        return static_cast<std::size_t>(std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return !f.landed; }));
    }

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("canvas", canvas);
        f("objectsSettings", objectsSettings);
        f("parentTo", parentTo);
        f("lengthRandomize", lengthRandomize);
        f("fromPositionRandomize", fromPositionRandomize);
        f("scaleCurve", scaleCurve);
    }

protected:
    void OnDestroy() override;

private:
    struct Flight {
        std::shared_ptr<framework::CurveVector3> task;
        platform::Ref<platform::GameObject> object;
        bool landed = false;
    };
    void Land(const framework::IAnimationTask* task);

    std::vector<Flight> flights_;
};

} // namespace rr::ui
