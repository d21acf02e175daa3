#pragma once

#include "framework/animation/IAnimationTask.h"
#include "platform/rx/IDisposable.h"

#include <memory>

namespace rr::framework {

// Seconds played and progress of one step.
struct AnimationProgress {
    float seconds = 0.0f;
    float progress = 0.0f;
};

// A task that advances on the reactive library's per-frame stream by the frame's scaled delta time.
// Finishing, Stop and Dispose replace the play, update and finish commands, so their subscriptions
// last for one run. A task of length 0 or less finishes at its first step.
class AnimationTask : public virtual IAnimationTask {
public:
    explicit AnimationTask(float length);
    ~AnimationTask() override;
    AnimationTask(const AnimationTask&) = delete;
    AnimationTask& operator=(const AnimationTask&) = delete;

    virtual bool executeOnUpdateOnFinish() const { return executeOnUpdateOnFinish_; }
    virtual void SetExecuteOnUpdateOnFinish(bool value) { executeOnUpdateOnFinish_ = value; }

    const std::shared_ptr<AnimationTaskCommand>& onPlay() const override { return onPlay_; }
    const std::shared_ptr<AnimationTaskCommand>& onPause() const override { return onPause_; }
    const std::shared_ptr<AnimationTaskCommand>& onUpdate() const override { return onUpdate_; }
    const std::shared_ptr<AnimationTaskCommand>& onFinish() const override { return onFinish_; }
    virtual void SetOnPlay(std::shared_ptr<AnimationTaskCommand> command) { onPlay_ = std::move(command); }
    virtual void SetOnPause(std::shared_ptr<AnimationTaskCommand> command) { onPause_ = std::move(command); }
    virtual void SetOnUpdate(std::shared_ptr<AnimationTaskCommand> command) {
        onUpdate_ = std::move(command);
    }
    virtual void SetOnFinish(std::shared_ptr<AnimationTaskCommand> command) {
        onFinish_ = std::move(command);
    }

    float progress() const override { return progress_; }
    float progressInSeconds() const override { return progressInSeconds_; }
    float length() const override { return length_; }
    virtual void SetProgress(float value) { progress_ = value; }
    virtual void SetProgressInSeconds(float value) { progressInSeconds_ = value; }
    virtual void SetLength(float value) { length_ = value; }

    // Makes each command that is missing.
    virtual void Initialize();
    // Starts or continues from the seconds reached; a finished task starts over. Playing a task that
    // plays already restarts its per-frame step (there is only ever one).
    void Play() override;
    void Pause() override;
    // Back to 0 seconds without a finish notice.
    void Stop() override;
    void Dispose() override;

    virtual AnimationProgress ProgressUpdate(float deltaTime);

protected:
    // Run at every step, after progress is set and before the update notice.
    virtual void Update() {}

private:
    void Step(float deltaTime);
    void EndUpdateTask();

    platform::rx::DisposablePtr updateTask;
    bool executeOnUpdateOnFinish_ = true;
    std::shared_ptr<AnimationTaskCommand> onPlay_;
    std::shared_ptr<AnimationTaskCommand> onPause_;
    std::shared_ptr<AnimationTaskCommand> onUpdate_;
    std::shared_ptr<AnimationTaskCommand> onFinish_;
    float progress_ = 0.0f;
    float progressInSeconds_ = 0.0f;
    float length_ = 0.0f;
    // Turns false when the task is destroyed, so a step whose subscriber dropped the task stops.
    std::shared_ptr<bool> alive_;
};

} // namespace rr::framework
