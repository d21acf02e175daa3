#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <string>

namespace rr::platform {

// A scene or object hierarchy as indented text, one line per object and per component with its
// declared fields; for debugging and for tests that compare whole worlds.
class SceneDump {
public:
    static std::string Dump(const GameObject& root);
    static std::string Dump(Scene scene);
};

} // namespace rr::platform
