/*
 * Turns haptic requests into entries in one process-wide log instead of driving a motor.
 * Initialize, Vibrate and Haptic all go through Record, which stamps the current frame, trims the
 * log and counts the request. Vibrate and Haptic don't look at the initialized flag, so requests
 * made before Initialize are recorded too.
 */
#include "platform/haptics/Haptics.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace rr::platform {

namespace {

struct State {
    bool initialized = false;
    std::vector<Haptics::Event> events;
    std::size_t total = 0;
};

State& GetState() {
    static State state;
    static const bool resetHook = [] {
        Engine::AddResetHook([] { Haptics::Reset(); });
        return true;
    }();
    (void)resetHook;
    return state;
}

// Hooks are installed before main, never while the engine is walking a hook list.
[[maybe_unused]] const bool kHooksInstalled = (GetState(), true);

void Record(Haptics::Kind kind, HapticType type) {
    State& state = GetState();
    // Trimming drops half the log at once rather than one entry per call: with 256 events stored,
    // the next request erases the oldest 128 and then appends, leaving 129.
    if (state.events.size() >= Haptics::kRecordLimit)
        state.events.erase(state.events.begin(), state.events.begin() + Haptics::kRecordLimit / 2);
    state.events.push_back({kind, type, Time::frameCount()});
    // Trimming does not lower this, so it can exceed events.size().
    ++state.total;
}

} // namespace

std::string_view ToString(HapticType type) {
    switch (type) {
    case HapticType::Selection:
        return "Selection";
    case HapticType::Success:
        return "Success";
    case HapticType::Warning:
        return "Warning";
    case HapticType::Failure:
        return "Failure";
    case HapticType::LightImpact:
        return "LightImpact";
    case HapticType::MediumImpact:
        return "MediumImpact";
    case HapticType::HeavyImpact:
        return "HeavyImpact";
    case HapticType::None:
        return "None";
    }
    // Reached only by a value outside the enumerators.
    return "None";
}

void Haptics::Initialize() {
    GetState().initialized = true;
    Record(Kind::Initialize, HapticType::None);
}

bool Haptics::IsInitialized() {
    return GetState().initialized;
}

void Haptics::Vibrate() {
    Record(Kind::Vibrate, HapticType::None);
}

void Haptics::Haptic(HapticType type) {
    Record(Kind::Haptic, type);
}

const std::vector<Haptics::Event>& Haptics::Recorded() {
    // This refers to the live vector, so later requests or a clear change what the caller sees.
    return GetState().events;
}

std::size_t Haptics::TotalCount() {
    return GetState().total;
}

void Haptics::ClearRecord() {
    GetState().events.clear();
    GetState().total = 0;
}

void Haptics::Reset() {
    GetState().initialized = false;
    ClearRecord();
}

} // namespace rr::platform
