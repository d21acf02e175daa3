#pragma once

#include "platform/fsm/FsmAction.h"

namespace rr::game {

// Sends a market event to the analytics controller.
class Analytics final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::StringParam eventName;
};

// Publishes AddPredictedGoldMessage for the running level.
class AddPredictedGold final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::IntParam resourceAmount;
};

// Sends `eventOnTrue` when the level rewards configuration lists `levelNumber` as a boss level,
// `eventOnFalse` otherwise; an event left unset is not sent.
class CheckLevelBoss final : public platform::fsm::FsmAction {
public:
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::IntParam levelNumber;
    platform::fsm::EventParam eventOnTrue;
    platform::fsm::EventParam eventOnFalse;
};

// Requests a game state through ActivateGameStateMessage.
class SetGameState final : public platform::fsm::FsmAction {
public:
    SetGameState();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    platform::fsm::EnumParam gameState;
};

} // namespace rr::game
