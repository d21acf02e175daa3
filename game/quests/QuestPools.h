#pragma once

#include "game/quests/SOQuestDef.h"
#include "platform/core/Asset.h"

#include <memory>
#include <vector>

namespace rr::game {

// The authored quest pools as one asset, so a template can name them by resource path.
class QuestPools final : public platform::Asset {
    RR_ASSET(QuestPools)

public:
    std::vector<std::shared_ptr<SOQuestDef>> pools;
};

} // namespace rr::game
