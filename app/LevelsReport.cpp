/*
 * Keeps one record for each level entered during a run and writes them out as a JSON array.
 * Changes of the game state open and close records through Enter and Leave, while gameplay
 * messages fill in the last one. The inLevel_ flag ties the two together: it is set once a record
 * exists, and messages outside a level are ignored.
 */
#include "app/LevelsReport.h"

#include "game/IGameManager.h"
#include "game/progress/IProgressController.h"
#include "game/state/IGameStateController.h"
#include "gameplay/level/GameplayController.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/rx/MessageBroker.h"

#include <algorithm>

namespace rr::app {

LevelsReport::LevelsReport() {
    // This only spares reallocations; the handlers fetch the last record anew for each message, so
    // the list may grow past 256.
    levels_.reserve(256);
    auto& bus = platform::rx::MessageBroker::Default();
    subscriptions_.push_back(bus.Receive<gameplay::ActivateGameplayStateMessage>().Subscribe(
        [this](const gameplay::ActivateGameplayStateMessage& m) {
            // Without an open level the list may be empty, and back() on an empty vector is
            // undefined.
            if (!inLevel_) return;
            Level& level = levels_.back();
            // Counted before the early return below, so messages that come after the outcome is
            // settled still update the reading.
            CountZombies();
            // A revival takes the level back from its failure.
            if (m.GameplayState == gameplay::GameplayState::Info && level.outcome == "failed") level.outcome.reset();
            if (level.outcome) return;
            if (m.GameplayState == gameplay::GameplayState::FinishPoint) {
                level.outcome = "finish";
                // Taken only on the message that settles the outcome as a finish, so a level that
                // ends as failed has no snapshot and its rewards stay empty.
                level.atFinish = LevelRewardsReport::Held();
            }
            if (m.GameplayState == gameplay::GameplayState::Failed) level.outcome = "failed";
        }));
    subscriptions_.push_back(
        bus.Receive<gameplay::PeopleSavedMessage>().Subscribe([this](const gameplay::PeopleSavedMessage& m) {
            if (inLevel_) levels_.back().saved += m.PeopleSaved;
        }));
    const auto manager = game::IGameManager::Instance();
    const auto states = manager ? manager->GameStateController() : nullptr;
    // Without a state controller nothing calls Enter, so the report stays an empty array.
    if (!states) return;
    subscriptions_.push_back(states->State().Subscribe([this](game::GameState state) {
        if (state == game::GameState::Gameplay) Enter();
        if (state == game::GameState::Menu) Leave();
    }));
}

LevelsReport::~LevelsReport() {
    for (const auto& subscription : subscriptions_)
        if (subscription) subscription->Dispose();
}

// Callers must have a record in the list. Readings of 12, 30 and then 0 leave 30.
void LevelsReport::CountZombies() {
    // The level's counter; it is cleared once the level ends, so the highest reading is kept.
    levels_.back().zombies = std::max(levels_.back().zombies, platform::fsm::GlobalVariables::GetInt(
                                                                  gameplay::GameplayController::LevelZombie));
}

void LevelsReport::Enter() {
    // A repeated Gameplay state does not open a second record. States other than Gameplay and Menu
    // leave the current one open.
    if (inLevel_) return;
    const auto manager = game::IGameManager::Instance();
    const auto progress = manager ? manager->ProgressController() : nullptr;
    const auto level = progress ? progress->ActiveLevel().Value() : nullptr;
    Level entered;
    // An id of 0 stands for a level that could not be looked up.
    entered.id = level ? level->Id() : 0;
    levels_.push_back(std::move(entered));
    inLevel_ = true;
}

void LevelsReport::Leave() {
    if (!inLevel_) return;
    Level& level = levels_.back();
    CountZombies();
    const auto now = LevelRewardsReport::Held();
    if (level.atFinish && now) {
        for (std::size_t i = 0; i < now->size(); ++i) {
            // 200 at the finish and 260 on leaving give 60; unchanged types are left out and a
            // decrease is listed as negative.
            const std::int64_t credited = (*now)[i] - (*level.atFinish)[i];
            if (credited != 0)
                level.rewards[std::string(game::ToString(static_cast<game::ResourceType>(i)))] = credited;
        }
    }
    // The record stays in the list for Describe; clearing the flag only stops later messages from
    // changing it.
    inLevel_ = false;
    ++left_;
}

void LevelsReport::Describe(nlohmann::ordered_json& line) const {
    auto levels = nlohmann::ordered_json::array();
    for (const Level& level : levels_) {
        nlohmann::ordered_json entry;
        entry["id"] = level.id;
        entry["outcome"] = level.outcome.value_or("timeout");
        entry["zombies_killed"] = level.zombies;
        entry["survivors_saved"] = level.saved;
        // Filled in by Leave, so a level still being played shows an empty object here.
        entry["rewards"] = level.rewards;
        levels.push_back(std::move(entry));
    }
    line["levels"] = std::move(levels);
}

} // namespace rr::app
