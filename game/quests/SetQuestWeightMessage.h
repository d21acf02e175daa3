#pragma once

#include <cstdint>
#include <string>

namespace rr::game {

// Changes the draw weight of a quest definition until the process ends.
struct SetQuestWeightMessage {
    std::string QuestId;
    std::int32_t NewWeight = 0;
};

} // namespace rr::game
