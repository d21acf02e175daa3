#pragma once

#include "framework/lifetime/ILifeTime.h"
#include "framework/lifetime/LifeTime.h"

#include <memory>

namespace rr::framework {

// The owner's handle of one lifetime. The owner keeps it private and hands out LifeTime(), which is
// the same object for as long as the definition lives, across every run.
class LifeTimeDefinition {
public:
    LifeTimeDefinition();
    LifeTimeDefinition(const LifeTimeDefinition&) = delete;
    LifeTimeDefinition& operator=(const LifeTimeDefinition&) = delete;

    // Ends the lifetime for good (until a later Release).
    void Terminate();
    // Ends the current run and opens the lifetime again at once.
    void Release();
    bool IsTerminated() const { return _lifeTime->IsTerminated(); }
    const std::shared_ptr<ILifeTime>& LifeTime() const { return handle_; }

private:
    std::shared_ptr<rr::framework::LifeTime> _lifeTime;
    std::shared_ptr<ILifeTime> handle_;
};

} // namespace rr::framework
