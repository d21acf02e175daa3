#include "platform/rx/Scheduler.h"

#include "platform/core/Time.h"
#include "platform/rx/MainThreadDispatcher.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"
#include "platform/rx/detail/TimerQueue.h"

namespace rr::platform::rx {

void Scheduler::TickUpdate() {
    MainThreadDispatcher::RunPending();
    detail::FrameStream(detail::FramePhase::Update).OnNext(Time::frameCount());
    detail::TimerQueue::Tick();
}

void Scheduler::TickFixedUpdate() {
    detail::FrameStream(detail::FramePhase::FixedUpdate).OnNext(Time::frameCount());
}

void Scheduler::TickLateUpdate() {
    detail::FrameStream(detail::FramePhase::LateUpdate).OnNext(Time::frameCount());
}

void Scheduler::Reset() {
    MessageBroker::Default().Clear();
    for (auto phase :
         {detail::FramePhase::Update, detail::FramePhase::FixedUpdate, detail::FramePhase::LateUpdate}) {
        detail::FrameStream(phase).Clear();
    }
    detail::TimerQueue::Clear();
    MainThreadDispatcher::Clear();
}

void Scheduler::EnsureEngineHooks() {
    // Wired to the engine's frame hooks once the engine core provides them.
}

} // namespace rr::platform::rx
