#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rr::platform {

// The haptic kinds the game asks for.
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

std::string_view ToString(HapticType type);

// Vibration and typed haptic feedback. The machine the game runs on has no motor, so every request
// is recorded for tests to read. Main thread only.
class Haptics {
public:
    enum class Kind { Initialize, Vibrate, Haptic };
    struct Event {
        Kind kind = Kind::Vibrate;
        HapticType type = HapticType::None; // for Haptic
        std::int64_t frame = 0;             // Time::frameCount() when it was asked for
    };

    // Most recent events kept; older ones are dropped so a long run does not grow without bound.
    static constexpr std::size_t kRecordLimit = 256;

    static void Initialize();
    static bool IsInitialized();
    // The device's default vibration.
    static void Vibrate();
    // A haptic of the given kind; no plain vibration stands in where haptics are missing.
    static void Haptic(HapticType type);

    static const std::vector<Event>& Recorded();
    // Requests since the last reset, including those no longer kept in Recorded().
    static std::size_t TotalCount();
    static void ClearRecord();
    // Forgets the initialisation and the record; Engine::Reset does this too.
    static void Reset();
};

} // namespace rr::platform
