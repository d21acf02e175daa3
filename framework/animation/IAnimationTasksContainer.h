#pragma once

#include "framework/animation/IAnimationTask.h"

#include <memory>
#include <vector>

namespace rr::framework {

using AnimationTaskList = std::vector<std::shared_ptr<IAnimationTask>>;

// A task that runs a group of tasks together.
class IAnimationTasksContainer : public virtual IAnimationTask {
public:
    virtual const AnimationTaskList& Tasks() const = 0;
};

} // namespace rr::framework
