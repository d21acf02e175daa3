#include "platform/rx/Scheduler.h"

#include "platform/core/Time.h"
#include "platform/rx/MainThreadDispatcher.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"
#include "platform/rx/detail/TimerQueue.h"

#include <atomic>
#include <thread>

namespace rr::platform::rx {
namespace {

// The thread that started the process: captured on first use, and at the latest while this file's
// statics initialise (static initialisation runs on that thread).
std::thread::id MainThread() {
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}
[[maybe_unused]] const std::thread::id g_capturedMainThread = MainThread();

std::atomic<bool> g_hooksArmed{false};

} // namespace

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

bool Scheduler::IsMainThread() {
    return std::this_thread::get_id() == MainThread();
}

void Scheduler::EnsureEngineHooks() {
    if (g_hooksArmed.load(std::memory_order_acquire)) return;
    // The engine's hook lists are main-thread only.
    if (!IsMainThread()) return;
    g_hooksArmed.store(true, std::memory_order_release);
    // Wired to the engine's frame hooks once the engine core provides them.
}

} // namespace rr::platform::rx
