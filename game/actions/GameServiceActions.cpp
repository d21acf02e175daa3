/*
 * Actions that pass a request to a service or the message broker when their state is entered. Each
 * calls Finish first and does its work afterwards in the same call. Analytics and CheckLevelBoss
 * get their service through ServiceFor, which logs a missing one, while AddPredictedGold and
 * SetGameState only publish a message and need no manager.
 */
#include "game/actions/GameServiceActions.h"

#include "game/actions/ActionSupport.h"
#include "game/actions/GameFsmEnums.h"
#include "game/analytics/IAnalyticsHandler.h"
#include "game/messages/AddPredictedGoldMessage.h"
#include "game/messages/GameMessages.h"
#include "game/rewards/LevelsRewardsConfiguration.h"
#include "platform/rx/MessageBroker.h"

#include <algorithm>

namespace rr::game {

using platform::rx::MessageBroker;

void Analytics::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("eventName", eventName);
}

void Analytics::OnEnter() {
    Finish();
    if (const auto analytics = ServiceFor(TypeName(), "analytics controller",
                                          [](IGameManager& m) { return m.AnalyticsController(); }))
        analytics->SendMarketEvent(eventName.Value());
}

void AddPredictedGold::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("resourceAmount", resourceAmount);
}

void AddPredictedGold::OnEnter() {
    Finish();
    MessageBroker::Default().Publish(AddPredictedGoldMessage{resourceAmount.Value()});
}

void CheckLevelBoss::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("levelNumber", levelNumber);
    p.Param("eventOnTrue", eventOnTrue);
    p.Param("eventOnFalse", eventOnFalse);
}

void CheckLevelBoss::OnEnter() {
    Finish();
    const auto rewards = ServiceFor(TypeName(), "level rewards configuration",
                                    [](IGameManager& m) { return m.LevelsRewardsMap(); });
    // Without the configuration neither event is sent, so a machine waiting for one of them stays
    // where it is.
    if (!rewards) return;
    const auto& bosses = rewards->BossLevels();
    // Matches the exact number: with boss levels 5 and 10, level 10 sends eventOnTrue and level 11
    // eventOnFalse.
    const bool boss = std::find(bosses.begin(), bosses.end(), levelNumber.Value()) != bosses.end();
    SendEvent(boss ? eventOnTrue : eventOnFalse);
}

// Ties the parameter to its enumeration before DeclareParams reads it.
SetGameState::SetGameState() : gameState(GameStateFsmEnum()) {}

void SetGameState::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("gameState", gameState);
}

void SetGameState::OnEnter() {
    Finish();
    MessageBroker::Default().Publish(ActivateGameStateMessage{gameState.As<GameState>()});
}

} // namespace rr::game
