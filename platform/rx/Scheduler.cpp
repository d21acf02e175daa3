#include "platform/rx/Scheduler.h"

#include "platform/core/Engine.h"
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

// Within the Update phase the library runs first: streams and timers before tweens.
constexpr int kHookOrder = 0;

} // namespace

void Scheduler::TickUpdate() {
    MainThreadDispatcher::RunPending();
    detail::FrameStream(detail::FrameStreamKind::Update).OnNext(Time::frameCount());
    detail::TimerQueue::Tick();
}

void Scheduler::TickFixedUpdate() {
    detail::FrameStream(detail::FrameStreamKind::FixedUpdate).OnNext(Time::frameCount());
}

void Scheduler::TickLateUpdate() {
    detail::FrameStream(detail::FrameStreamKind::LateUpdate).OnNext(Time::frameCount());
}

void Scheduler::Reset() {
    MessageBroker::Default().Clear();
    for (auto kind : {detail::FrameStreamKind::Update, detail::FrameStreamKind::FixedUpdate,
                      detail::FrameStreamKind::LateUpdate}) {
        detail::FrameStream(kind).Clear();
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
    // Registrations survive Engine::Reset, so once is enough.
    Engine::AddFrameHook(platform::FramePhase::FixedUpdate, kHookOrder, [] { TickFixedUpdate(); });
    Engine::AddFrameHook(platform::FramePhase::Update, kHookOrder, [] { TickUpdate(); });
    Engine::AddFrameHook(platform::FramePhase::LateUpdate, kHookOrder, [] { TickLateUpdate(); });
    Engine::AddResetHook([] { Reset(); });
}

} // namespace rr::platform::rx
