#pragma once

#include "game/state/GameState.h"
#include "platform/core/Behaviour.h"

namespace rr::game {

// Carried by each scene: once the scene starts (after `delay` seconds of game time) it asks the game
// state machine for the scene's state, waiting frame by frame for the composition root to exist.
class GameStateTrigger final : public platform::Behaviour {
    RR_COMPONENT(GameStateTrigger)

public:
    float delay = 0.0f;
    bool applyOnStart = true;
    GameState state = GameState::Initialize;

    // Requests the component's `state`; the argument is not used.
    void ChangeState(GameState gameState);

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("delay", delay);
        f("applyOnStart", applyOnStart);
        f("state", state);
    }

protected:
    void Start() override;

private:
    // False while no manager exists (logged).
    bool TryRequest();
};

} // namespace rr::game
