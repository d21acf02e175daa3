#pragma once

namespace rr::platform::rx {

// Drives the time-based parts of the library from the engine's frame: frame streams, timers and the
// main-thread dispatcher. The engine calls the ticks through frame hooks, which are registered the
// first time any of these is used; tests may call the ticks directly on a hand-set clock.
class Scheduler {
public:
    // Update phase: the dispatcher's queue, then EveryUpdate subscribers, then due timers.
    static void TickUpdate();
    // Inside each fixed step: EveryFixedUpdate subscribers.
    static void TickFixedUpdate();
    // Late-update phase: EveryLateUpdate subscribers.
    static void TickLateUpdate();

    // A clean slate: the message bus, frame-stream subscribers, timers and the dispatcher's queue are
    // dropped without notifying anyone. Run on Engine::Reset.
    static void Reset();

    // Registers the frame hooks and the reset hook with the engine once. Does nothing off the main
    // thread. The bus, timers, frame streams and main-thread posts call it; code that starts worker
    // threads which post to the dispatcher calls it first.
    static void EnsureEngineHooks();
    // The thread that started the process.
    static bool IsMainThread();
};

} // namespace rr::platform::rx
