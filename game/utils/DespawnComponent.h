#pragma once

#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"

namespace rr::game {

// Returns its object to its pool `delay` seconds of game time after it was enabled, or as soon as it
// goes off screen.
class DespawnComponent : public platform::Behaviour {
    RR_COMPONENT(DespawnComponent)

public:
    float delay = 3.0f;
    bool despawnOnInvisible = true;
    platform::rx::DisposablePtr despawnDisposable;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("delay", delay);
        f("despawnOnInvisible", despawnOnInvisible);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBecameInvisible() override;
};

} // namespace rr::game
