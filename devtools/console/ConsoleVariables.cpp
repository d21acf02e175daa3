/*
 * Declares the console's editable variables and reads them back through DevConsole, holding no
 * values of its own.
 */
#include "devtools/console/ConsoleVariables.h"

#include "platform/console/DevConsole.h"

namespace rr::devtools {

using platform::DevConsole;

void ConsoleVariables::Declare() {
    DevConsole::DeclareInt(AdditionalResources, AdditionalResourcesDefault);
    DevConsole::DeclareInt(TargetLevel, TargetLevelDefault);
    DevConsole::DeclareBool(ImmortalMode, ImmortalModeDefault);
}

// The getters pass the same default constants as Declare, so the two cannot drift apart.
std::int32_t ConsoleVariables::Resources() {
    return DevConsole::GetInt(AdditionalResources, AdditionalResourcesDefault);
}

std::int32_t ConsoleVariables::Level() { return DevConsole::GetInt(TargetLevel, TargetLevelDefault); }

bool ConsoleVariables::Immortal() { return DevConsole::GetBool(ImmortalMode, ImmortalModeDefault); }

} // namespace rr::devtools
