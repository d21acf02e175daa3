/*
 * Defines the quest record and the states a quest can be saved in. Quests are shared objects in a
 * reactive dictionary, so a holder of one changes the saved data directly.
 */
#pragma once

#include "game/profile/OrderedDictionary.h"
#include "game/profile/RecordJson.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rr::game {

// These numbers are stored in saved records, so an existing state must keep its value; a new one
// needs an unused number.
enum class QuestState : std::int32_t {
    InProgress = 10,
    RewardAvailable = 20,
    Done = 30,
    Failed = 40,
    ReadyToRemove = 50
};

// One live quest: its definition id, its state (a QuestState value) and what its machine stored.
class QuestData final {
public:
    std::string Id;
    // Held as a plain integer, so a value outside QuestState is read and written back unchanged.
    std::int32_t State = static_cast<std::int32_t>(QuestState::InProgress);
    OrderedDictionary<std::string, std::string> ProgressStorage;

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

// Saved as "QUEST_DATA".
class QuestsDataModel final {
public:
    // Read fills this dictionary rather than replacing it, so references from Quests() stay valid
    // across a read.
    platform::rx::ReactiveDictionary<std::string, std::shared_ptr<QuestData>> quests;
    platform::rx::ReactiveProperty<std::int64_t> lastGenerationTime{0};
    platform::rx::ReactiveDictionary<std::string, float> lastSeenProgress;

    platform::rx::ReactiveDictionary<std::string, std::shared_ptr<QuestData>>& Quests() { return quests; }
    platform::rx::ReactiveProperty<std::int64_t>& LastGenerationTime() { return lastGenerationTime; }
    platform::rx::ReactiveDictionary<std::string, float>& LastSeenProgress() { return lastSeenProgress; }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

} // namespace rr::game
