#pragma once

#include "gameplay/poses/PoseInfo.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

namespace rr::gameplay {

// A seat on the vehicle: where a survivor lands, the pose it takes there and who sits in it. A seat
// once taken stays taken for the rest of the level.
struct SurvivorJumpPlace {
    platform::Ref<platform::Transform> jumpTo;
    platform::Ref<PoseInfo> pose;
    platform::Ref<platform::Transform> currentSurvivor;

    bool isEmpty() const { return !currentSurvivor; }

    void DeclareFields(platform::FieldVisitor& f) {
        f("jumpTo", jumpTo);
        f("pose", pose);
        f("currentSurvivor", currentSurvivor);
    }
};

} // namespace rr::gameplay
