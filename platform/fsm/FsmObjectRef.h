#pragma once

#include <string>

namespace rr::platform::fsm {

// What an object or scene-object variable holds.
struct FsmObjectRef {
    bool IsNone() const { return true; }
    std::string Name() const { return {}; }
    bool operator==(const FsmObjectRef&) const = default;
};

} // namespace rr::platform::fsm
