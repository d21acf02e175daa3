/*
 * Works out a level's rewards as the difference between two snapshots of the held resources, one
 * taken at the finish and one when completion is reported. Both handlers read the amounts through
 * Held, and Describe subtracts them. A pair stays until another finish arrives after a completion.
 */
#include "app/LevelRewardsReport.h"

#include "game/IGameManager.h"
#include "game/messages/GameMessages.h"
#include "game/resources/IGameResourceController.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/rx/MessageBroker.h"

#include <string>

namespace rr::app {

LevelRewardsReport::LevelRewardsReport() {
    auto& bus = platform::rx::MessageBroker::Default();
    finishes_ = bus.Receive<gameplay::ActivateGameplayStateMessage>().Subscribe(
        [this](const gameplay::ActivateGameplayStateMessage& m) {
            if (m.GameplayState != gameplay::GameplayState::FinishPoint) return;
            // Another level's finish: the line tells of the last level completed.
            if (completed_) {
                completed_.reset();
                atFinish_.reset();
            }
            // A repeated finish before the completion keeps the first snapshot, so what was
            // credited in between still counts.
            if (!atFinish_) atFinish_ = Held();
        });
    completions_ = bus.Receive<game::LevelCompleteMessage>().Subscribe([this](const game::LevelCompleteMessage&) {
        if (!completed_) completed_ = Held();
    });
}

LevelRewardsReport::~LevelRewardsReport() {
    if (finishes_) finishes_->Dispose();
    if (completions_) completions_->Dispose();
}

std::optional<LevelRewardsReport::Amounts> LevelRewardsReport::Held() {
    const auto manager = game::IGameManager::Instance();
    const auto resources = manager ? manager->ResourceController() : nullptr;
    // Empty means the amounts could not be read, which differs from holding zero of everything.
    if (!resources) return std::nullopt;
    Amounts held{};
    // The index doubles as the ResourceType value, so the array relies on the values running from
    // 0 to Car.
    for (std::size_t i = 0; i < held.size(); ++i)
        held[i] = resources->GetResource(static_cast<game::ResourceType>(i)).Count;
    return held;
}

void LevelRewardsReport::Describe(nlohmann::ordered_json& line) const {
    auto rewards = nlohmann::ordered_json::object();
    if (atFinish_ && completed_) {
        for (std::size_t i = 0; i < atFinish_->size(); ++i) {
            // 100 at the finish and 150 at the completion give 50; a type that went down is listed
            // with a negative number.
            const std::int64_t credited = (*completed_)[i] - (*atFinish_)[i];
            if (credited != 0) rewards[std::string(game::ToString(static_cast<game::ResourceType>(i)))] = credited;
        }
    }
    line["rewards"] = std::move(rewards);
}

} // namespace rr::app
