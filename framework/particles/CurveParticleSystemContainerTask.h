#pragma once

#include "framework/animation/AnimationTasksContainer.h"
#include "framework/particles/CurveVector3.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace rr::framework {

// Flies one group of particles of its own particle system, each particle along its task of the
// group (every task a CurveVector3). Busy from Play until its system has no live particle left.
class CurveParticleSystemContainerTask final : public AnimationTasksContainer {
public:
    static constexpr std::string_view kBusyMessage =
        "One Animation Curve Particle System can process only one group of particles at the same time";

    // Instantiates its particle system from the template (a missing template is logged; the
    // container then flies its tasks without particles).
    explicit CurveParticleSystemContainerTask(
        const platform::Ref<platform::ParticleSystem>& particleSystemTemplate);

    // Emits one particle per task and plays the group; std::logic_error (kBusyMessage) while the
    // particles of an earlier group still live.
    void Play() override;

    bool IsFree() const;
    // False once a particle system it made has been destroyed (its scene went away, say).
    bool HasUsableSystem() const { return !madeSystem_ || static_cast<bool>(ps); }
    const platform::Ref<platform::ParticleSystem>& particleSystem() const { return ps; }

protected:
    // Moves each live particle to its task's point.
    void Update() override;

private:
    platform::Ref<platform::ParticleSystem> ps;
    bool madeSystem_ = false;
    std::vector<platform::Particle> particlesCacheArray;
    std::vector<std::shared_ptr<CurveVector3>> curveTasks_;
};

} // namespace rr::framework
