/*
 * Launches groups of particles along curves, reusing containers whose particles have died. Each
 * Emit picks or creates a container, builds one task per particle with optional random variation,
 * then hands the group over and starts it. Containers stay in the list for later calls.
 */
#include "framework/particles/CurveParticleSystemTasksManager.h"

#include "platform/core/Log.h"
#include "platform/math/Random.h"

#include <utility>

namespace rr::framework {

CurveParticleSystemTasksManager::CurveParticleSystemTasksManager(
    std::shared_ptr<CurveParticleSystemManagerSettings> settings)
    : settings_(std::move(settings)) {
    if (!settings_) {
        platform::Log::Error("CurveParticleSystemTasksManager: no settings, the defaults serve");
        settings_ = std::make_shared<CurveParticleSystemManagerSettings>();
    }
}

platform::Vector3 CurveParticleSystemTasksManager::RandomRadiusVector(float radius) {
    auto& random = platform::Random::Default();
    // Separate statements fix the order of the draws, which constructor arguments would leave
    // unspecified.
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    return platform::Vector3(x, y, z).normalized() * random.Range(0.0f, radius);
}

std::shared_ptr<CurveParticleSystemContainerTask>
CurveParticleSystemTasksManager::Emit(const platform::Vector3& startPosition,
                                      const platform::Vector3& endPosition) {
    const CurveParticleSystemManagerSettings& s = *settings_;
    std::shared_ptr<CurveParticleSystemContainerTask> container;
    for (const auto& candidate : psContainers_) {
        // Both checks are needed: a container whose system was destroyed also reports free, but
        // could no longer show particles.
        if (candidate->IsFree() && candidate->HasUsableSystem()) {
            container = candidate;
            break;
        }
    }
    if (!container) {
        container = std::make_shared<CurveParticleSystemContainerTask>(s.particleSystemTemplate);
        psContainers_.push_back(container);
    }

    if (s.count < 0) platform::Log::Error("CurveParticleSystemTasksManager: negative count, no particles");
    // A negative count becomes 0, so the reserve below gets a valid size and an empty group is
    // played.
    const int count = s.count > 0 ? s.count : 0;
    auto& random = platform::Random::Default();
    AnimationTaskList tasks;
    tasks.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        platform::Vector3 begin = startPosition;
        if (s.randomStartPositionOffset > 0.0f) begin += RandomRadiusVector(s.randomStartPositionOffset);
        platform::Vector3 end = endPosition;
        if (s.randomEndPositionOffset > 0.0f) end += RandomRadiusVector(s.randomEndPositionOffset);
        float length = s.animationLength;
        // With a length of 3 and an offset of 0.5, each flight lasts between 2.5 and 3.5 seconds.
        // An offset of zero or less draws nothing.
        if (s.randomLengthOffset > 0.0f) length += random.Range(-s.randomLengthOffset, s.randomLengthOffset);
        tasks.push_back(std::make_shared<CurveVector3>(s.sharedInfo, begin, end, length));
    }
    // The tasks must be in place before Play, which takes its particle count from them.
    container->Initialize(std::move(tasks));
    container->Play();
    return container;
}

} // namespace rr::framework
