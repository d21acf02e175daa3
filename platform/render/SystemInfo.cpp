/*
 * Keeps one process-wide flag in a function-local static; the first read or write also registers
 * the reset hook that sets it back to true.
 */
#include "platform/render/SystemInfo.h"

#include "platform/core/Engine.h"

namespace rr::platform {

namespace {
bool& Instancing() {
    static bool value = true;
    static const bool hook = [] {
        Engine::AddResetHook([] { value = true; });
        return true;
    }();
    (void)hook;
    return value;
}
} // namespace

bool SystemInfo::supportsInstancing() {
    return Instancing();
}
void SystemInfo::SetSupportsInstancing(bool supported) {
    Instancing() = supported;
}

} // namespace rr::platform
