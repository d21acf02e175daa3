#pragma once

#include "framework/animation/AnimationTask.h"
#include "framework/animation/IAnimationTasksContainer.h"

#include <memory>

namespace rr::framework {

// Runs a group of tasks together and follows the longest of them (the first of equally long ones):
// its length, seconds and progress are the container's. It finishes at its first step at which the
// longest task has finished, and its Stop then stops every task of the group. A container without
// tasks does nothing when played.
class AnimationTasksContainer : public AnimationTask, public IAnimationTasksContainer {
public:
    AnimationTasksContainer();
    explicit AnimationTasksContainer(AnimationTaskList tasks);

    const AnimationTaskList& Tasks() const override { return tasks_; }

    // Stops the previous group first. Empty entries are left out.
    void Initialize(AnimationTaskList tasks);
    using AnimationTask::Initialize;

    void Play() override;
    void Pause() override;
    void Stop() override;
    void Dispose() override;
    AnimationProgress ProgressUpdate(float deltaTime) override;

protected:
    void Update() override {}

    const std::shared_ptr<IAnimationTask>& longestTask() const { return longestTask_; }

private:
    AnimationTaskList tasks_;
    std::shared_ptr<IAnimationTask> longestTask_;
};

} // namespace rr::framework
