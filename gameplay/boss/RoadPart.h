#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

namespace rr::platform {
class Camera;
}

namespace rr::gameplay {

// One piece of the boss level's looping road, with its entry and exit points.
class RoadPart : public platform::Behaviour {
    RR_COMPONENT(RoadPart)

public:
    platform::Ref<platform::Transform> beginTransform;
    platform::Ref<platform::Transform> endTransform;

    // The exit point has left the bottom of the screen. A piece without an exit point is never passed.
    bool IsPassed(const platform::Camera& camera) const;
    // The entry point is not above the top of the screen. A piece without an entry point is visible.
    bool IsVisible(const platform::Camera& camera) const;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("beginTransform", beginTransform);
        f("endTransform", endTransform);
    }
};

} // namespace rr::gameplay
