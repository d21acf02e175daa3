#pragma once

#include <cstdint>

namespace rr::devtools {

// The variables the console lists for the tester to edit; they keep the tester's values until the
// process ends (the engine reset declares them afresh).
struct ConsoleVariables {
    static constexpr const char* AdditionalResources = "Additional Resources";
    static constexpr std::int32_t AdditionalResourcesDefault = 100;
    static constexpr const char* TargetLevel = "Level";
    static constexpr std::int32_t TargetLevelDefault = 0;
    static constexpr const char* ImmortalMode = "Immortal Mode";
    static constexpr bool ImmortalModeDefault = false;

    // Declares the three with their defaults; a value already set is kept.
    static void Declare();
    static std::int32_t Resources();
    static std::int32_t Level();
    static bool Immortal();
};

} // namespace rr::devtools
