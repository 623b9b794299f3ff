// Timed routines on C++20 coroutines.
//
//   engine::Routine Blink(Light& light) {
//       light.SetEnabled(false);
//       co_await engine::WaitForSeconds{0.1f};
//       light.SetEnabled(true);
//   }
//   StartRoutine(Blink(light));
//
// A routine runs synchronously up to its first wait when started. Waits:
// WaitForSeconds (game clock; 0 or less resumes on the next frame),
// WaitForSecondsRealtime (unscaled clock), NextFrame, WaitForEndOfFrame,
// WaitForFixedUpdate and WaitUntil / WaitWhile (a predicate checked once per
// frame). Game-clock waits stand still at time scale 0. Wait records may be
// built once and awaited many times.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace engine {

struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// What a suspended routine waits for, as the scheduler sees it.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, FixedUpdate, Until };
    Kind kind = Kind::None;
    double deadline = 0.0;          // GameTime / RealTime
    long long suspendedFrame = 0;   // resume on a later frame than this one
    std::function<bool()> until;    // Until: resume once it returns true
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(const WaitForSeconds& w);
        Awaiter await_transform(const WaitForSecondsRealtime& w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(const WaitUntil& w);
        Awaiter await_transform(const WaitWhile& w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame to the caller (the scheduler).
    Handle Release() {
        Handle h = m_Handle;
        m_Handle = nullptr;
        return h;
    }

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

struct RoutineState;

// Names a started routine. Empty handles and finished routines are not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::shared_ptr<RoutineState>& State() const { return m_State; }
    bool operator==(const RoutineHandle& other) const { return m_State == other.m_State; }

private:
    std::shared_ptr<RoutineState> m_State;
};

}  // namespace engine
