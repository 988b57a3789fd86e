#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed by the world at fixed points of the
// frame. Write `Routine fadeOut() { ...; co_await seconds(0.03f); ... }` and start it with
// Behaviour::startRoutine(fadeOut()).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

enum class RoutineWait : uint8_t {
    None,          // running or not started
    NextFixedStep, // after the next physics step
    NextFrame,     // after the next update
    Seconds,       // scaled seconds (frozen at time scale 0)
    RealSeconds,   // unscaled seconds
    EndOfFrame,    // after rendering
    Child,         // until a nested routine finishes
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        float waitSeconds = 0;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

    // `co_await otherRoutine()` runs it to its end before going on.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = RoutineWait::Child;
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

struct RoutineAwaiter {
    RoutineWait wait;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = wait;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

inline RoutineAwaiter nextFixedStep() {
    return {RoutineWait::NextFixedStep};
}
inline RoutineAwaiter nextFrame() {
    return {RoutineWait::NextFrame};
}
inline RoutineAwaiter seconds(float s) {
    return {RoutineWait::Seconds, s};
}
inline RoutineAwaiter realSeconds(float s) {
    return {RoutineWait::RealSeconds, s};
}
inline RoutineAwaiter endOfFrame() {
    return {RoutineWait::EndOfFrame};
}

} // namespace engine
