#pragma once

#include "framework/routines/RoutineFramePool.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace rr::framework {

class RoutinePromise;

// A routine: a coroutine stepped by the scheduler. Each MoveNext runs it to its next co_yield and
// answers true, or answers false once it has ended (and keeps answering false). The body does not
// start until the first MoveNext.
//
//   co_yield nullptr;            waits one pass of its phase (so does any other yielded value)
//   co_yield WaitForSeconds(...); enters a sub-routine; the scheduler runs it before this one goes on
//
// Move-only; destroying it destroys the coroutine and every sub-routine it is waiting on. Parameters
// are copied into the coroutine, but a lambda's captures stay in the lambda object: a lambda
// coroutine must outlive its routine, or take what it needs as parameters.
class Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // True when there is a coroutine (finished or not).
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Runs one step. An exception thrown by the body propagates from here; the routine has then ended.
    bool MoveNext();
    bool Done() const { return !handle_ || handle_.done(); }
    // The sub-routine the last step yielded, or none when it yielded anything else.
    Routine* Yielded() const;

private:
    friend class RoutinePromise;
    explicit Routine(std::coroutine_handle<RoutinePromise> handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    std::coroutine_handle<RoutinePromise> handle_;
};

class RoutinePromise {
public:
    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    std::suspend_always yield_value(Routine sub) noexcept {
        sub_ = std::move(sub);
        return {};
    }
    // Anything else (nothing, a number, a wait object) waits one pass.
    template <class Value>
    std::suspend_always yield_value(const Value&) noexcept {
        return {};
    }

    // Frames come from the recycling pool.
    static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        RoutineFramePool::Free(block, size);
    }

private:
    friend class Routine;

    Routine sub_;
    std::exception_ptr error_;
};

inline bool Routine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    // Held locally: the owner of this handle may move or drop it while the step runs.
    const auto handle = handle_;
    RoutinePromise& promise = handle.promise();
    // The sub-routine yielded last has run out (or is abandoned) once its parent goes on.
    promise.sub_ = Routine();
    handle.resume();
    if (promise.error_) std::rethrow_exception(std::exchange(promise.error_, nullptr));
    return !handle.done();
}

inline Routine* Routine::Yielded() const {
    if (!handle_ || handle_.done()) return nullptr;
    Routine& sub = handle_.promise().sub_;
    return sub ? &sub : nullptr;
}

} // namespace rr::framework
