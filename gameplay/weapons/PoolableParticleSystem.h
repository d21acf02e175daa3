#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/ParticleSystem.h"

namespace rr::gameplay {

// A pooled effect: plays when enabled, switches its object off after `disableAfter` seconds, and
// with `despawn` goes back to its pool whenever it is disabled.
class PoolableParticleSystem : public platform::Behaviour {
    RR_COMPONENT(PoolableParticleSystem)

public:
    platform::Ref<platform::ParticleSystem> particleSystem;
    bool playOnEnable = true;
    bool withChildren = true;
    bool despawn = false;
    float disableAfter = 4.0f;

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // The pending switch-off: seconds left, or below 0 when none.
    float disableAfterTask_ = -1.0f;
};

} // namespace rr::gameplay
