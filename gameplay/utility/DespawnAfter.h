#pragma once

#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"

namespace rr::gameplay {

// Sends its object back to its pool `timeInSeconds` of game time after each enabling.
class DespawnAfter : public platform::Behaviour {
    RR_COMPONENT(DespawnAfter)

public:
    float timeInSeconds = 5.0f;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("timeInSeconds", timeInSeconds);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::rx::DisposablePtr timer_;
};

} // namespace rr::gameplay
