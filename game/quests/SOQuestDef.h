#pragma once

#include "game/quests/QuestDef.h"
#include "platform/math/Random.h"

#include <string>
#include <vector>

namespace rr::game {

// A pool of quest definitions; its name is the pool's id.
class SOQuestDef {
public:
    std::string name;
    std::vector<QuestDef> Quests;

    std::vector<std::string> GetAllIds() const;
    // One id drawn by weight; std::logic_error "Unable to generate random quest Id" for an empty pool.
    std::string GetRandomQuestId(platform::Random& random) const;
    std::string GetRandomQuestId() const { return GetRandomQuestId(platform::Random::Default()); }
};

} // namespace rr::game
