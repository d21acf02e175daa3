#pragma once

#include "framework/routines/Routine.h"
#include "platform/core/Behaviour.h"

namespace rr::game {

// Base of scene behaviours that run while a game state is active.
class GameStateBehaviour : public platform::Behaviour {
public:
    // `data` is for subclasses that drive a routine; the base does not use it.
    void Execute(framework::Routine* data = nullptr) {
        (void)data;
        isActive = true;
        OnExecute();
    }
    void Stop() {
        isActive = false;
        OnStop();
    }
    bool IsActive() const { return isActive; }

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("isActive", isActive);
    }

protected:
    virtual void OnExecute() {}
    virtual void OnStop() {}

private:
    bool isActive = false;
};

} // namespace rr::game
