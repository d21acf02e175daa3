/*
 * Plays a group of tasks side by side with a per-frame step of its own. That step keeps no time:
 * ProgressUpdate copies the longest task's seconds and progress, and the inherited Step finishes
 * once that progress reaches 1. Pause, Stop and Dispose go to the tasks first and then to the
 * container itself. They loop over copies of the list, since a subscriber may replace the group
 * meanwhile.
 */
#include "framework/animation/AnimationTasksContainer.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace rr::framework {

AnimationTasksContainer::AnimationTasksContainer() : AnimationTask(1.0f) {}

// The length of 1 is replaced at once by the longest task's, or by 0 for an empty group.
AnimationTasksContainer::AnimationTasksContainer(AnimationTaskList tasks) : AnimationTask(1.0f) {
    Initialize(std::move(tasks));
}

void AnimationTasksContainer::Initialize(AnimationTaskList tasks) {
    // Must come before tasks_ is replaced, as Stop acts on the tasks still stored there.
    Stop();
    const auto empty = std::remove(tasks.begin(), tasks.end(), nullptr);
    if (empty != tasks.end()) {
        platform::Log::Error("AnimationTasksContainer: empty tasks in the group are left out");
        tasks.erase(empty, tasks.end());
    }
    tasks_ = std::move(tasks);
    longestTask_.reset();
    for (const auto& task : tasks_) {
        // Strictly greater, so with lengths 2, 3 and 3 the second task is followed.
        if (!longestTask_ || task->length() > longestTask_->length()) longestTask_ = task;
    }
    SetLength(longestTask_ ? longestTask_->length() : 0.0f);
}

void AnimationTasksContainer::Play() {
    if (tasks_.empty()) return;
    AnimationTask::Play();
    // A copy: a subscriber may start another group on this container.
    const AnimationTaskList tasks = tasks_;
    for (const auto& task : tasks)
        task->Play();
}

void AnimationTasksContainer::Pause() {
    const AnimationTaskList tasks = tasks_;
    for (const auto& task : tasks)
        task->Pause();
    AnimationTask::Pause();
}

void AnimationTasksContainer::Stop() {
    const AnimationTaskList tasks = tasks_;
    for (const auto& task : tasks)
        task->Stop();
    SetProgressInSeconds(0.0f);
    Dispose();
}

void AnimationTasksContainer::Dispose() {
    const AnimationTaskList tasks = tasks_;
    for (const auto& task : tasks)
        task->Dispose();
    AnimationTask::Dispose();
}

AnimationProgress AnimationTasksContainer::ProgressUpdate(float) {
    // Progress stays at 0 without a task to follow, so a step can't reach the finish.
    if (!longestTask_) return {0.0f, 0.0f};
    // An AnimationTask that has finished is back at 0 seconds but keeps progress 1, so the
    // container still sees the end.
    return {longestTask_->progressInSeconds(), longestTask_->progress()};
}

} // namespace rr::framework
