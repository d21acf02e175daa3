#pragma once

#include "framework/particles/CurveParticleSystemManagerSettings.h"
#include "framework/particles/CurveParticleSystemTasksManager.h"
#include "platform/core/Behaviour.h"

#include <memory>

namespace rr::devtools {

// A demo of the curve particles: once every animation length it flies a group from `startPoint` to
// `endPoint` and logs each particle's arrival.
class ExampleCurveParticleSystemEmit final : public platform::Behaviour {
    RR_COMPONENT(ExampleCurveParticleSystemEmit)

public:
    std::shared_ptr<framework::CurveParticleSystemManagerSettings> settings;
    // Built from `settings` when it starts, unless given.
    std::shared_ptr<framework::CurveParticleSystemTasksManager> manager;
    platform::Ref<platform::Transform> startPoint;
    platform::Ref<platform::Transform> endPoint;
    float lastEmitTime = 0.0f;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("settings", settings);
        f("startPoint", startPoint);
        f("endPoint", endPoint);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace rr::devtools
