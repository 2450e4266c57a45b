#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended step waits for. The scheduler turns it into a due time
// when the step yields, so awaitables need no access to the clock.
struct StepWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> ready; // Until: polled once a frame
};

// A timed step: a C++20 coroutine run by the scene's scheduler on behalf of
// the component that started it. Move-only; a step never handed to a
// component is destroyed unrun.
class [[nodiscard]] Step {
public:
    struct promise_type {
        StepWait wait;
        std::exception_ptr error;

        Step get_return_object() { return Step(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Step() = default;
    explicit Step(Handle h) : m_handle(h) {}
    Step(Step&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Step& operator=(Step&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() { reset(); }

    Handle release() { return std::exchange(m_handle, {}); }

private:
    void reset() {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {
struct WaitAwaiter {
    StepWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Step::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Game seconds; 0 still resumes on a later frame.
inline detail::WaitAwaiter waitSeconds(double seconds) {
    return {{StepWait::Kind::Seconds, seconds, {}}};
}
inline detail::WaitAwaiter nextFrame() { return {{StepWait::Kind::NextFrame, 0, {}}}; }
// After this frame has been drawn (screen capture reads it then).
inline detail::WaitAwaiter endOfFrame() { return {{StepWait::Kind::EndOfFrame, 0, {}}}; }
// Polled with the timed steps of each later frame; used for completions.
inline detail::WaitAwaiter waitUntil(std::function<bool()> ready) {
    return {{StepWait::Kind::Until, 0, std::move(ready)}};
}

} // namespace engine
