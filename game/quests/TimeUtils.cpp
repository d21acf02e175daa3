/*
 * Gives the platform clock's current UTC time in Unix seconds.
 */
#include "game/quests/TimeUtils.h"

#include "platform/core/Application.h"

namespace rr::game {

std::int64_t TimeUtils::GetEpoch() {
    return platform::Application::UtcNowUnixSeconds();
}

} // namespace rr::game
