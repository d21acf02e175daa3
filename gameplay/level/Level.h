#pragma once

#include "framework/lifetime/IDisposableItem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

#include <memory>

namespace rr::gameplay {

// Reports the track's start marker and finish (the world origin) every frame for the progress bar.
class Level : public platform::Behaviour {
    RR_COMPONENT(Level)

public:
    platform::Ref<platform::Transform> startPoint;

    // Publishes one LevelProgressComponent.
    void Calculate();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("startPoint", startPoint);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<framework::IDisposableItem> updateObject_;
};

} // namespace rr::gameplay
