/*
 * Ties a group of animation tasks to the particles of one system by index: particle i follows task
 * i. Play emits as many particles as there are tasks, and each Update reads the live particles
 * into a cache, overwrites their positions with the task values and writes them back.
 */
#include "framework/particles/CurveParticleSystemContainerTask.h"

#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace rr::framework {

CurveParticleSystemContainerTask::CurveParticleSystemContainerTask(
    const platform::Ref<platform::ParticleSystem>& particleSystemTemplate) {
    if (!particleSystemTemplate) {
        platform::Log::Error("CurveParticleSystemContainerTask: no particle system template");
        return;
    }
    ps = platform::Instantiate(particleSystemTemplate);
    madeSystem_ = true;
}

bool CurveParticleSystemContainerTask::IsFree() const {
    const platform::ParticleSystem* system = ps.get();
    // Having no system counts as free, so Play can run the tasks without particles.
    return !system || system->particleCount() == 0;
}

void CurveParticleSystemContainerTask::Play() {
    const std::size_t count = Tasks().size();
    particlesCacheArray.assign(count, platform::Particle{});
    curveTasks_.clear();
    // A task of another type leaves a null here, which keeps the indices aligned; Update skips it
    // and its particle keeps its own position.
    for (const auto& task : Tasks())
        curveTasks_.push_back(std::dynamic_pointer_cast<CurveVector3>(task));
    if (!IsFree()) throw std::logic_error(std::string(kBusyMessage));
    if (auto* system = ps.get(); system && count > 0) system->Emit(static_cast<int>(count));
    AnimationTasksContainer::Play();
}

void CurveParticleSystemContainerTask::Update() {
    platform::ParticleSystem* system = ps.get();
    if (!system) return;
    const int live = system->GetParticles(std::span<platform::Particle>(particlesCacheArray));
    // With 5 live particles and 3 tasks only the first 3 are moved, which keeps the task index in
    // range.
    const int moved = std::min(live, static_cast<int>(curveTasks_.size()));
    for (int i = 0; i < moved; ++i) {
        if (const auto& task = curveTasks_[static_cast<std::size_t>(i)])
            particlesCacheArray[static_cast<std::size_t>(i)].position = task->value();
    }
    // Only the particles read back: entries past them are left over from earlier frames, and writing
    // them would bring dead particles back.
    system->SetParticles(std::span<const platform::Particle>(particlesCacheArray), live);
}

} // namespace rr::framework
