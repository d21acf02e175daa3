#pragma once

#include <cstdint>
#include <string_view>

namespace rr::framework {

// The frame phase a routine runs in.
enum class RoutineType : std::uint8_t {
    Update = 0,      // once per frame, after the components' Update
    EndOfFrame = 1,  // once per frame, at its end
    FixedUpdate = 2, // after each fixed step (none while the time scale is 0)
    LateUpdate = 3,  // once per frame, after the components' LateUpdate
};

constexpr std::string_view ToString(RoutineType type) {
    switch (type) {
    case RoutineType::Update:
        return "Update";
    case RoutineType::EndOfFrame:
        return "EndOfFrame";
    case RoutineType::FixedUpdate:
        return "FixedUpdate";
    case RoutineType::LateUpdate:
        return "LateUpdate";
    }
    return "?";
}

enum class RoutineState : std::int32_t { None = 0, Active = 1, Paused = 2, Complete = 3 };

// Names a started routine; Id 0 names none. Ids of different phases may coincide.
struct RoutineHandler {
    std::int32_t Id = 0;
    RoutineType Type = RoutineType::Update;
};

} // namespace rr::framework
