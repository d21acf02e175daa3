#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace rr::game {

// The quests component as the root hands it out.
class IQuestController {
public:
    virtual ~IQuestController() = default;
    virtual void RegenerateQuests() = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& QuestsActive() const = 0;
};

} // namespace rr::game
