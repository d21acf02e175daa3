#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rx/IDisposable.h"

namespace rr::gameplay {

class HealthSystemComponent;

// A box that swaps its whole model for the broken one when its health dies.
class ExplosionObstacles : public platform::Behaviour {
    RR_COMPONENT(ExplosionObstacles)

public:
    platform::Ref<platform::GameObject> wholeBox;
    platform::Ref<platform::GameObject> brokenBox;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("wholeBox", wholeBox);
        f("brokenBox", brokenBox);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<HealthSystemComponent> healthSystem;
    platform::rx::DisposablePtr aliveSubscription;
};

} // namespace rr::gameplay
