/*
 * Lists the ids of a quest pool and draws one by weight, passing the weights in the order of
 * Quests so that the drawn index leads back to its definition.
 */
#include "game/quests/SOQuestDef.h"

#include "game/quests/WeightedDraw.h"

#include <stdexcept>

namespace rr::game {

std::vector<std::string> SOQuestDef::GetAllIds() const {
    std::vector<std::string> ids;
    ids.reserve(Quests.size());
    for (const auto& def : Quests)
        ids.push_back(def.Id);
    return ids;
}

std::string SOQuestDef::GetRandomQuestId(platform::Random& random) const {
    std::vector<float> weights;
    weights.reserve(Quests.size());
    for (const auto& def : Quests)
        weights.push_back(static_cast<float>(def.Weight));
    const auto index = DrawByWeight(weights, random);
    if (!index) throw std::logic_error("Unable to generate random quest Id");
    return Quests[*index].Id;
}

} // namespace rr::game
