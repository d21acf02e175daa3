#pragma once

#include "platform/core/FieldVisitor.h"

#include <string>

namespace rr::platform {

// A named clip of a fixed length, as the animation players that need no pose data keep it.
struct TimedClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;

    void DeclareFields(FieldVisitor& f) {
        f("name", name);
        f("length", length);
        f("loop", loop);
    }
};

} // namespace rr::platform
