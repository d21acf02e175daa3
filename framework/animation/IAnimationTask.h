#pragma once

#include "platform/rx/ReactiveCommand.h"

#include <memory>

namespace rr::framework {

class IAnimationTask;

// The commands' value is the task that sends them; the pointer is for the call, not to be kept.
using AnimationTaskCommand = platform::rx::ReactiveCommand<IAnimationTask*>;

// A timed step from progress 0 to 1 over `length` seconds of scaled time, telling its subscribers
// about every frame, its start, its pause and its end.
class IAnimationTask {
public:
    virtual ~IAnimationTask() = default;

    virtual const std::shared_ptr<AnimationTaskCommand>& onPlay() const = 0;
    virtual const std::shared_ptr<AnimationTaskCommand>& onPause() const = 0;
    virtual const std::shared_ptr<AnimationTaskCommand>& onUpdate() const = 0;
    virtual const std::shared_ptr<AnimationTaskCommand>& onFinish() const = 0;
    virtual float progress() const = 0;
    virtual float progressInSeconds() const = 0;
    virtual float length() const = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Dispose() = 0;
};

} // namespace rr::framework
