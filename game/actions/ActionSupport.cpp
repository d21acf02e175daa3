/*
 * Builds the shared warning text of actions: "AddResources" with "game manager" gives
 * "AddResources: no game manager, nothing done".
 */
#include "game/actions/ActionSupport.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace rr::game {

void LogNothingDone(std::string_view action, std::string_view what) {
    platform::Log::Warning(fmt::format("{}: no {}, nothing done", action, what));
}

} // namespace rr::game
