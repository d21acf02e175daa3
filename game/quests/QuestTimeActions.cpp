/*
 * State machine actions that read and store quest progress and work out the time until the next
 * quest regeneration. Each OnEnter calls Finish before its work, so the early returns also leave
 * the action finished. The progress actions reach the profile's quest data through QuestRecordFor,
 * and both update-time actions share NextUpdateTimeFor, so they agree on the same midnight.
 */
#include "game/profile/UserProfileModel.h"
#include "game/quests/QuestTimeActions.h"

#include "game/actions/ActionSupport.h"
#include "game/persistence/IGameDataController.h"
#include "game/profile/QuestsDataModel.h"
#include "game/quests/DateTimeUtils.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/fsm/FsmParamReader.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace rr::game {

using platform::Application;
using platform::fsm::FsmParamReader;

namespace {

// Null when the game manager has no user profile, so each caller tests the result before use.
std::shared_ptr<QuestsDataModel> QuestRecordFor(std::string_view action) {
    return ServiceFor(action, "user profile", [](IGameManager& m) {
        const auto profile = m.UserProfile();
        return profile ? profile->QuestData() : nullptr;
    });
}

// The next regeneration time of the published profile; nothing without one.
std::optional<std::int64_t> NextUpdateTimeFor(std::string_view action) {
    const auto quests = QuestRecordFor(action);
    if (!quests) return std::nullopt;
    return GetNextQuestUpdateTime::NextUpdateTime(quests->LastGenerationTime().Value());
}

} // namespace

void GetQuestLastSeenProgress::DeclareParams(FsmParamReader& p) {
    p.Param("QuestID", QuestID);
    p.Param("StoreTo", StoreTo);
}

void GetQuestLastSeenProgress::OnEnter() {
    Finish();
    // Written before the lookup, so a missing profile or an unknown quest gives 0 and not the
    // value of an earlier run.
    StoreTo.SetValue(0.0f);
    const auto quests = QuestRecordFor(TypeName());
    if (!quests) return;
    if (const float* seen = quests->LastSeenProgress().Find(QuestID.Value())) StoreTo.SetValue(*seen);
}

void SetQuestLastSeenProgress::DeclareParams(FsmParamReader& p) {
    p.Param("QuestId", QuestId);
    p.Param("Value", Value);
}

void SetQuestLastSeenProgress::OnEnter() {
    Finish();
    const auto quests = QuestRecordFor(TypeName());
    if (!quests) return;
    // A value that is refused here leaves the record unchanged and starts no save.
    if (!StorableFloat(Value.Value(),
                       fmt::format("{0}: the progress of quest \"{1}\"", TypeName(), QuestId.Value())))
        return;
    // The record is changed before the save command runs, so the save can include the new value.
    // Without a data controller the value stays in memory only.
    quests->LastSeenProgress().Set(QuestId.Value(), Value.Value());
    if (const auto data =
            ServiceFor(TypeName(), "data controller", [](IGameManager& m) { return m.DataController(); }))
        data->SaveCommand().Execute();
}

// The offset is read on each call. With an offset of 3600, a generation at 0 is 01:00 local time,
// so the next midnight is 82800.
std::int64_t GetNextQuestUpdateTime::NextUpdateTime(std::int64_t lastGeneration) {
    return DateTimeUtils::NextLocalMidnight(lastGeneration, Application::LocalUtcOffsetSeconds());
}

void GetNextQuestUpdateTime::DeclareParams(FsmParamReader& p) {
    p.Param("StoreTo", StoreTo);
}

void GetNextQuestUpdateTime::OnEnter() {
    Finish();
    // Without a profile StoreTo keeps its old value. For present-day Unix times a float moves in
    // steps of 128 seconds.
    if (const auto next = NextUpdateTimeFor(TypeName())) StoreTo.SetValue(static_cast<float>(*next));
}

void GetNextQuestUpdateTimeDelay::DeclareParams(FsmParamReader& p) {
    p.Param("StoreTo", StoreTo);
}

void GetNextQuestUpdateTimeDelay::OnEnter() {
    Finish();
    // The subtraction is done in whole seconds before the cast, so a delay of up to a day is
    // exact, unlike the absolute time above.
    if (const auto next = NextUpdateTimeFor(TypeName()))
        StoreTo.SetValue(
            static_cast<float>(std::max<std::int64_t>(0, *next - Application::UtcNowUnixSeconds())));
}

std::string FormatTimeLeft::TimeLeftText(std::int64_t target, std::int64_t now) {
    const std::int64_t left = std::max<std::int64_t>(0, target - now);
    // 90061 seconds are 25 hours, 1 minute and 1 second: 25 % 24 gives 1, so the text is 01:01:01.
    return fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60);
}

void FormatTimeLeft::DeclareParams(FsmParamReader& p) {
    p.Param("LocalTimestamp", LocalTimestamp);
    p.Param("Format", Format);
    p.Param("StoreTo", StoreTo);
}

void FormatTimeLeft::OnEnter() {
    Finish();
    const float stamp = LocalTimestamp.Value();
    const std::int64_t now = Application::UtcNowUnixSeconds();
    // Starting from now means that a rejected timestamp shows 00:00:00. The limit below also keeps
    // the subtraction in TimeLeftText within 64 bits.
    std::int64_t target = now;
    // Beyond ±2^62 seconds (or not a number) there is no time to count.
    if (std::isfinite(stamp) && std::fabs(stamp) < 4.6e18f)
        target = static_cast<std::int64_t>(std::floor(static_cast<double>(stamp)));
    else
        platform::Log::Error(
            fmt::format("{}: the timestamp {} is out of range, no time left shown", TypeName(), stamp));
    const std::string left = TimeLeftText(target, now);
    try {
        // The format is known only at run time, so a bad one shows up here as a format_error.
        StoreTo.SetValue(fmt::format(fmt::runtime(Format.Value()), left));
    } catch (const fmt::format_error& e) {
        platform::Log::Error(fmt::format("{}: bad format \"{}\" ({}), the time left stands alone", TypeName(),
                                         Format.Value(), e.what()));
        StoreTo.SetValue(left);
    }
}

} // namespace rr::game
