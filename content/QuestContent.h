#pragma once

#include "game/quests/SOQuestDef.h"

#include <memory>
#include <string_view>
#include <vector>

namespace rr::content {

// The authored quests: the quest machines (content/quests/*.json, under "Fsm/Quests/<name>"), one
// object template per quest definition ("Quests/<id>") carrying its machine, and the pools.
class QuestContent {
public:
    // Registers the quest actions and enumeration, the machines and the templates. Idempotent.
    static void Register();
    // The pools in authored order, each definition aimed at its template's machine. A pool or entry
    // that cannot be read is logged and left out.
    static std::vector<std::shared_ptr<game::SOQuestDef>> LoadPools();
    // The same from the text of a pools file (`source` names it in what is reported).
    static std::vector<std::shared_ptr<game::SOQuestDef>> LoadPools(std::string_view text,
                                                                    std::string_view source);
};

} // namespace rr::content
