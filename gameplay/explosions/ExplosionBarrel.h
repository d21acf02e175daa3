#pragma once

#include "gameplay/explosions/ExplosionSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/IDisposable.h"

#include <memory>

namespace rr::gameplay {

// A barrel that explodes when its health dies, then leaves the scene through its pool.
class ExplosionBarrel : public platform::Behaviour {
    RR_COMPONENT(ExplosionBarrel)

public:
    std::shared_ptr<ExplosionSettings> settings;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("settings", settings);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Explode();

    platform::rx::DisposablePtr aliveSubscription;
};

} // namespace rr::gameplay
