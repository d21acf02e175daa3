#pragma once

#include "platform/fsm/FsmAction.h"

#include <cstdint>
#include <string>

namespace rr::game {

// StoreTo = the progress last shown for QuestID, 0 when none is stored.
class GetQuestLastSeenProgress final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam QuestID;
    platform::fsm::FloatParam StoreTo;
};

// Stores Value as the progress last shown for QuestId, then saves the profile.
class SetQuestLastSeenProgress final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::StringParam QuestId;
    platform::fsm::FloatParam Value;
};

// StoreTo = when the quests are next regenerated: the first local midnight after the last
// regeneration, in Unix seconds (as a float, so rounded to what a float holds).
class GetNextQuestUpdateTime final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::FloatParam StoreTo;

    // The next regeneration time of a profile last regenerated at `lastGeneration` (Unix seconds).
    static std::int64_t NextUpdateTime(std::int64_t lastGeneration);
};

// StoreTo = the seconds from now until the next regeneration, never below 0.
class GetNextQuestUpdateTimeDelay final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::FloatParam StoreTo;
};

// StoreTo = Format with {0} replaced by the time left until LocalTimestamp (Unix seconds) as
// "hh:mm:ss"; whole days are dropped and a time already past shows 00:00:00.
class FormatTimeLeft final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    platform::fsm::FloatParam LocalTimestamp;
    platform::fsm::StringParam Format;
    platform::fsm::StringParam StoreTo;

    // "hh:mm:ss" of the seconds from `now` to `target`.
    static std::string TimeLeftText(std::int64_t target, std::int64_t now);
};

} // namespace rr::game
