#pragma once

#include "platform/core/Ref.h"
#include "platform/fsm/StateMachine.h"

#include <cstdint>
#include <string>

namespace rr::game {

// One authored quest: its id, text, draw weight and the template machine copied for every live quest.
struct QuestDef {
    std::string Id;
    std::string Description;
    std::int32_t Weight = 1;
    platform::Ref<platform::fsm::StateMachine> QuestFsm;
};

} // namespace rr::game
