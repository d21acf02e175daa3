#pragma once

#include "game/IGameManager.h"

#include <string_view>
#include <utility>

namespace rr::game {

// Logs that `action` found no `what` to work on and so did nothing.
void LogNothingDone(std::string_view action, std::string_view what);

// A service of the built composition root for an action: `get(manager)`, or empty with a warning
// naming the action when the root is not built yet or has no such service.
template <class Get>
auto ServiceFor(std::string_view action, std::string_view service, Get&& get) {
    using Result = decltype(std::forward<Get>(get)(std::declval<IGameManager&>()));
    auto manager = IGameManager::Instance();
    if (!manager) {
        LogNothingDone(action, "game manager");
        return Result{};
    }
    Result result = std::forward<Get>(get)(*manager);
    if (!result) LogNothingDone(action, service);
    return result;
}

} // namespace rr::game
