#pragma once

namespace rr::game {

// Names shared with the authored quest machines.
struct StorageConstants {
    static constexpr const char* FSM_QUEST_ID_NAME = "QuestDataID";
    static constexpr const char* FSM_QUEST_END_TIME_NAME = "EndTime";
    static constexpr const char* FSM_QUEST_NEW_NAME = "New";
    static constexpr const char* FSM_QUEST_MAX_PROGRESS_NAME = "MaxProgress";
    static constexpr const char* FSM_QUEST_PROGRESS_NAME = "Progress";
    static constexpr const char* FSM_QUEST_STATE_NAME = "State";
    static constexpr const char* FSM_GIVE_REWARD_EVENT = "AddReward";
    // The machine enumeration that "State" holds.
    static constexpr const char* QUEST_STATE_ENUM_NAME = "QuestState";
};

} // namespace rr::game
