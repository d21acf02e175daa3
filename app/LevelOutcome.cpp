/*
 * Follows a level through messages on the default broker and turns what was gathered into members
 * of a JSON line. The handlers set up in the constructor record the outcome, the start position
 * and the survivor counts. The vehicle is read on demand, and a copy is kept for the time after it
 * is gone. A request for a new level after an ended one clears the results, while other game state
 * requests refresh that copy.
 */
#include "app/LevelOutcome.h"

#include "gameplay/level/GameplayController.h"
#include "game/messages/GameMessages.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/fsm/GlobalVariables.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/weapons/TurretFire.h"
#include "platform/rx/MessageBroker.h"

#include <cmath>

namespace rr::app {
namespace {

// Keeps two decimals: 12.3456 becomes 1234.56, rounds to 1235 and gives 12.35.
double Rounded(double value) {
    return std::round(value * 100.0) / 100.0;
}

} // namespace

LevelOutcome::LevelOutcome() {
    auto& bus = platform::rx::MessageBroker::Default();
    states_ = bus.Receive<gameplay::ActivateGameplayStateMessage>().Subscribe(
        [this](const gameplay::ActivateGameplayStateMessage& m) {
            // A revival takes the level back from its failure.
            if (m.GameplayState == gameplay::GameplayState::Info && outcome_ == "failed") outcome_.reset();
            // The first result stands, so a failure after the finish changes nothing. After a
            // revival the outcome is empty again and a later finish can still be recorded.
            if (outcome_) return;
            if (m.GameplayState == gameplay::GameplayState::FinishPoint) outcome_ = "finish";
            if (m.GameplayState == gameplay::GameplayState::Failed) outcome_ = "failed";
        });
    starts_ = bus.Receive<gameplay::PlayerStartPositionMessage>().Subscribe(
        [this](const gameplay::PlayerStartPositionMessage& m) { start_ = m.Position; });
    savedPeople_ = bus.Receive<gameplay::PeopleSavedMessage>().Subscribe(
        [this](const gameplay::PeopleSavedMessage& m) { saved_ += m.PeopleSaved; });
    registeredPeople_ = bus.Receive<gameplay::RegisterUnsavedPeopleMessage>().Subscribe(
        [this](const gameplay::RegisterUnsavedPeopleMessage& m) { registered_ += m.Count; });
    // The level unloads once it is left: its vehicle is read while it is still there.
    completions_ = bus.Receive<game::LevelCompleteMessage>().Subscribe(
        [this](const game::LevelCompleteMessage&) { KeepVehicle(); });
    gameStates_ = bus.Receive<game::ActivateGameStateMessage>().Subscribe(
        [this](const game::ActivateGameStateMessage& m) {
            // Another level is asked for: the line tells of the last one played.
            if (m.State == game::GameState::Gameplay && outcome_) {
                // Reached only when an outcome is recorded; a Gameplay request without one keeps
                // the counts and goes on to KeepVehicle.
                outcome_.reset();
                kept_.reset();
                saved_ = 0;
                registered_ = 0;
                return;
            }
            KeepVehicle();
        });
}

LevelOutcome::~LevelOutcome() {
    // The handlers capture this, so each subscription has to end before the members they write to
    // are destroyed.
    if (states_) states_->Dispose();
    if (starts_) starts_->Dispose();
    if (savedPeople_) savedPeople_->Dispose();
    if (registeredPeople_) registeredPeople_->Dispose();
    if (completions_) completions_->Dispose();
    if (gameStates_) gameStates_->Dispose();
}

// Describes into a scratch object first and replaces the kept copy only when a health was read. A
// call that comes after the vehicle is gone therefore leaves the last good copy in place.
void LevelOutcome::KeepVehicle() {
    nlohmann::ordered_json vehicle;
    DescribeVehicle(vehicle);
    if (!vehicle["health"].is_null()) kept_ = std::move(vehicle);
}

void LevelOutcome::Describe(nlohmann::ordered_json& line) const {
    line["outcome"] = Outcome();
    // The level's own counter; it reads 0 before a level has run.
    line["zombies_killed"] = platform::fsm::GlobalVariables::GetInt(gameplay::GameplayController::LevelZombie);
    nlohmann::ordered_json vehicle;
    DescribeVehicle(vehicle);
    // The kept copy replaces the whole description, so the survivor counts and shots also date
    // from the moment it was taken.
    if (vehicle["health"].is_null() && kept_) vehicle = *kept_;
    // Copied member by member, because ordered_json keeps insertion order and these have to follow
    // the two members set above.
    for (const auto& [key, value] : vehicle.items()) line[key] = value;
}

void LevelOutcome::DescribeVehicle(nlohmann::ordered_json& line) const {
    const auto* car = gameplay::PlayerCar::instance().Value().get();
    const auto* health = car ? car->healthSystem.get() : nullptr;
    // The members are written as null instead of being left out; KeepVehicle and Describe test the
    // null health to learn that there is no vehicle.
    if (!car || !health) {
        line["distance"] = nullptr;
        line["health"] = nullptr;
        line["max_health"] = nullptr;
    } else {
        // The road runs toward -x from the start.
        const double driven = start_ ? start_->x - car->transform().position().x : 0.0;
        // A start at x = 10 and a car at x = -90 give 100. A car behind its start, or a start not
        // yet known, gives 0.
        line["distance"] = Rounded(std::max(0.0, driven));
        line["health"] = Rounded(health->Health().Value());
        line["max_health"] = Rounded(health->MaxHealth().Value());
    }
    line["survivors_saved"] = saved_;
    line["survivors_registered"] = registered_;
    line["shots"] = gameplay::TurretFire::ShotsFired();
}

} // namespace rr::app
