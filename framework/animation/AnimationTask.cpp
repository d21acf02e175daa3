/*
 * Drives one timed task: Play subscribes Step to the per-frame stream, and each step advances the
 * time, sends the update command and, at full progress, sends the finish command and stops.
 * Subscribers run inside Step and may destroy the task, so the alive flag is checked after each
 * call out. Dispose ends the stepping and swaps the play, update and finish commands for fresh
 * ones, but leaves the pause command and its subscriptions in place.
 */
#include "framework/animation/AnimationTask.h"

#include "platform/core/Time.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace rr::framework {

namespace {

// Sends the command unless it is disposed; the local copy keeps it alive should a subscriber
// replace it.
void Send(const std::shared_ptr<AnimationTaskCommand>& command, IAnimationTask* task) {
    if (auto held = command; held && !held->IsDisposed()) held->Execute(task);
}

} // namespace

AnimationTask::AnimationTask(float length) : alive_(std::make_shared<bool>(true)) {
    onPlay_ = std::make_shared<AnimationTaskCommand>();
    onPause_ = std::make_shared<AnimationTaskCommand>();
    onUpdate_ = std::make_shared<AnimationTaskCommand>();
    onFinish_ = std::make_shared<AnimationTaskCommand>();
    // Virtual calls in a constructor reach this class's versions, so a derived override of
    // SetLength or Initialize doesn't run here.
    SetLength(length);
    Initialize();
}

AnimationTask::~AnimationTask() {
    *alive_ = false;
    // The subscription's callback captures this, so it must end before the object is gone.
    EndUpdateTask();
}

void AnimationTask::Initialize() {
    if (!onPlay_) onPlay_ = std::make_shared<AnimationTaskCommand>();
    if (!onPause_) onPause_ = std::make_shared<AnimationTaskCommand>();
    if (!onUpdate_) onUpdate_ = std::make_shared<AnimationTaskCommand>();
    if (!onFinish_) onFinish_ = std::make_shared<AnimationTaskCommand>();
}

void AnimationTask::Play() {
    // After a finish, Stop has put the seconds back to 0 but left progress at 1, so only progress
    // needs resetting.
    if (progress() >= 1.0f) SetProgress(0.0f);
    EndUpdateTask();
    updateTask = platform::rx::Observable::EveryUpdate().Subscribe(
        [this](std::int64_t) { Step(platform::Time::deltaTime()); });
    Send(onPlay(), this);
}

void AnimationTask::Pause() {
    EndUpdateTask();
    Send(onPause(), this);
}

void AnimationTask::Stop() {
    SetProgressInSeconds(0.0f);
    Dispose();
}

void AnimationTask::Dispose() {
    EndUpdateTask();
    if (onPlay() && !onPlay()->IsDisposed()) {
        onPlay()->Dispose();
        SetOnPlay(std::make_shared<AnimationTaskCommand>());
    }
    if (onUpdate() && !onUpdate()->IsDisposed()) {
        onUpdate()->Dispose();
        SetOnUpdate(std::make_shared<AnimationTaskCommand>());
    }
    if (onFinish() && !onFinish()->IsDisposed()) {
        onFinish()->Dispose();
        SetOnFinish(std::make_shared<AnimationTaskCommand>());
    }
}

AnimationProgress AnimationTask::ProgressUpdate(float deltaTime) {
    const float seconds = progressInSeconds() + deltaTime;
    const float total = length();
    // Nothing to wait for: done at the first step.
    if (!(total > 0.0f)) return {seconds, 1.0f};
    // Only progress is clamped: with a length of 2 and 1.5 seconds played, a delta of 1 gives 2.5
    // seconds and progress 1.
    return {seconds, std::clamp(seconds / total, 0.0f, 1.0f)};
}

void AnimationTask::EndUpdateTask() {
    // The member is emptied before the subscription is disposed, so a nested call finds nothing
    // left to end.
    if (auto subscription = std::exchange(updateTask, nullptr)) subscription->Dispose();
}

void AnimationTask::Step(float deltaTime) {
    // This copy keeps the flag readable after a subscriber has destroyed the task and its members.
    const std::shared_ptr<bool> alive = alive_;
    const AnimationProgress next = ProgressUpdate(deltaTime);
    SetProgressInSeconds(next.seconds);
    SetProgress(next.progress);
    Update();
    if (!*alive) return;
    Send(onUpdate(), this);
    // Progress is read again because an update subscriber may have set it back, in which case the
    // task plays on.
    if (!*alive || progress() < 1.0f) return;
    // With this flag on, the last step sends the update command twice, the second time just before
    // the finish.
    if (executeOnUpdateOnFinish()) {
        Send(onUpdate(), this);
        if (!*alive) return;
    }
    Send(onFinish(), this);
    if (!*alive) return;
    Stop();
}

} // namespace rr::framework
