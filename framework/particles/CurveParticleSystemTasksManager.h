#pragma once

#include "framework/particles/CurveParticleSystemContainerTask.h"
#include "framework/particles/CurveParticleSystemManagerSettings.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <vector>

namespace rr::framework {

// Emits groups of curve particles, each through a free container of its own; the list of containers
// grows to the largest number of groups alive at once and never shrinks.
class CurveParticleSystemTasksManager {
public:
    // Missing settings are logged and the defaults serve.
    explicit CurveParticleSystemTasksManager(std::shared_ptr<CurveParticleSystemManagerSettings> settings);

    // Flies a group from `startPosition` to `endPosition` and returns the container that flies it.
    std::shared_ptr<CurveParticleSystemContainerTask> Emit(const platform::Vector3& startPosition,
                                                           const platform::Vector3& endPosition);

    const std::vector<std::shared_ptr<CurveParticleSystemContainerTask>>& psContainers() const {
        return psContainers_;
    }
    const std::shared_ptr<CurveParticleSystemManagerSettings>& settings() const { return settings_; }

    // A point at most `radius` away: a random direction scaled by a length drawn in [0, radius].
    static platform::Vector3 RandomRadiusVector(float radius);

private:
    std::shared_ptr<CurveParticleSystemManagerSettings> settings_;
    std::vector<std::shared_ptr<CurveParticleSystemContainerTask>> psContainers_;
};

} // namespace rr::framework
