#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rr::game {

// A quest machine reports that its "State" changed.
struct QuestStateChangedAction {
    std::string QuestId;
};

// A quest machine's variables as text, to be stored with its record.
struct QuestLocalsUpdated {
    std::string QuestDataId;
    std::vector<std::pair<std::string, std::string>> Values;
};

// A quest machine is done with its quest: the model lets its machine go.
struct QuestProcessingFinishedMessage {
    std::string QuestDataId;
};

} // namespace rr::game
