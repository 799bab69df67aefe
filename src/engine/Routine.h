#pragma once
// Routines: C++20 coroutines stepped by the engine once per frame on the main thread. A routine
// `co_yield`s what it waits for:
//   eng::NextFrame{}          resume in the next frame
//   eng::Seconds{s}           s seconds of game time (never while the time scale is 0)
//   eng::RealSeconds{s}       s seconds of real time
//   eng::EndOfFrame{}         the end of this frame
//   a RoutineHandle           the end of another running routine
//   shared_ptr<AsyncOperation> the end of an engine request
//   a Routine                 a nested routine, run to its end first
// The enumerator form (MoveNext, Current) lets callers step a routine themselves, back to back,
// ignoring the waits. Coroutine parameters are taken by value; lambdas used as coroutines must not
// capture.
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "engine/AsyncOperation.h"

namespace eng {

struct NextFrame {};
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};
struct EndOfFrame {};

struct RoutineState;

// The handle of a started routine; it stays readable after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    // True once the routine ended, was stopped, or when the handle is empty.
    bool IsDone() const;
    bool IsEmpty() const { return !state_; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return a.state_ == b.state_;
    }

private:
    friend class RoutineScheduler;
    std::shared_ptr<RoutineState> state_;
};

class Routine;

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(h_); }
    // Runs the next step. False when the routine has ended (or is empty). An exception thrown by
    // the step leaves through this call, and the routine counts as ended.
    bool MoveNext();
    // What the last step asked to wait for.
    struct WaitValue;
    WaitValue& Current();
    bool Done() const;

private:
    Handle h_;
};

struct Routine::WaitValue : std::variant<NextFrame, Seconds, RealSeconds, EndOfFrame, RoutineHandle,
                                         AsyncOperationPtr, Routine> {
    using variant::variant;
};

using WaitValue = Routine::WaitValue;

struct Routine::promise_type {
    WaitValue current;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    template <class W>
    std::suspend_always yield_value(W&& wait) {
        current = WaitValue(std::forward<W>(wait));
        return {};
    }
    std::suspend_always yield_value(std::nullptr_t) {
        current = NextFrame{};
        return {};
    }
    // Routines use co_yield, never co_await.
    template <class T>
    void await_transform(T&&) = delete;
};

}  // namespace eng
