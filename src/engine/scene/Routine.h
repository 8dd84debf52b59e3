#pragma once
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/AsyncOperation.h"

namespace engine {

// Routines: C++20 coroutines that a component hosts and the frame loop resumes.
//
//   Routine Blink(Ref<GameObject> target) {
//       co_await WaitForSeconds(0.5f);      // scaled time
//       if (target) target->SetActive(false);
//       co_yield nullptr;                   // next frame
//   }
//   host->StartRoutine(Blink(obj));         // first step runs before this returns
//
// Waits (each works with co_await and with co_yield): nullptr or WaitForNextFrame (next
// frame, after the per-frame callbacks), WaitForEndOfFrame (after the after-frame callbacks of
// this frame), WaitForSeconds (scaled time), WaitForSecondsRealtime, WaitUntil, WaitWhile, an
// AsyncOperation (until done), a Routine (started on the same host as a nested routine, waited
// for until it ends) or a RoutineHandle (an already started routine).
// Every wait but a finished nested routine resumes on a later frame, never in the pass that set it.
// A coroutine lambda must not capture: its captures die with the lambda. Pass values as
// parameters of a function or member function instead.

class Component;
class Routine;

struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitUntil {
    std::function<bool()> predicate;  // resumes once it answers true
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;  // resumes once it answers false
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

namespace detail {
struct RoutineState;

enum class WaitKind : uint8_t { NextFrame, EndOfFrame, Seconds, Realtime, Until, While, Async, Nested };

// Records the wait of the running routine; false when nothing needs to be waited for.
// A plain wait (a frame, the end of the frame, seconds) stores a kind and a number only.
bool SetWait(RoutineState* state, WaitKind kind, float seconds = 0.0f);
bool SetConditionWait(RoutineState* state, WaitKind kind, std::function<bool()>&& predicate);
bool SetAsyncWait(RoutineState* state, AsyncOperation* operation, std::shared_ptr<AsyncOperation> keep);
bool SetNestedWait(RoutineState* state, std::shared_ptr<RoutineState> nested);
std::shared_ptr<RoutineState> StartNested(RoutineState* parent, Routine routine);

struct WaitAwaiter {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
}  // namespace detail

// A handle to a started routine; empty when the start did not happen.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;  // started, not finished, not stopped, host alive
    explicit operator bool() const { return !state_.expired(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return a.state_.lock() == b.state_.lock();
    }

private:
    friend class Component;
    friend struct detail::RoutineState;
    friend class Routine;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> state_;

public:
    std::shared_ptr<detail::RoutineState> Lock() const { return state_.lock(); }
};

// The return type of a routine. Move-only; a routine never started is freed unrun.
class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;  // set when the routine is started
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::WaitAwaiter await_transform(std::nullptr_t) {
            return Done(detail::SetWait(state, detail::WaitKind::NextFrame));
        }
        detail::WaitAwaiter await_transform(WaitForNextFrame) {
            return Done(detail::SetWait(state, detail::WaitKind::NextFrame));
        }
        detail::WaitAwaiter await_transform(WaitForEndOfFrame) {
            return Done(detail::SetWait(state, detail::WaitKind::EndOfFrame));
        }
        detail::WaitAwaiter await_transform(WaitForSeconds w) {
            return Done(detail::SetWait(state, detail::WaitKind::Seconds, w.seconds));
        }
        detail::WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return Done(detail::SetWait(state, detail::WaitKind::Realtime, w.seconds));
        }
        detail::WaitAwaiter await_transform(WaitUntil w) {
            return Done(detail::SetConditionWait(state, detail::WaitKind::Until, std::move(w.predicate)));
        }
        detail::WaitAwaiter await_transform(WaitWhile w) {
            return Done(detail::SetConditionWait(state, detail::WaitKind::While, std::move(w.predicate)));
        }
        detail::WaitAwaiter await_transform(AsyncOperation& op) {
            return Done(detail::SetAsyncWait(state, &op, {}));
        }
        template <class Op>
        requires std::derived_from<Op, AsyncOperation> detail::WaitAwaiter await_transform(
            const std::shared_ptr<Op>& op) {
            return Done(detail::SetAsyncWait(state, op.get(), op));
        }
        detail::WaitAwaiter await_transform(Routine&& nested);
        detail::WaitAwaiter await_transform(const RoutineHandle& handle) {
            return Done(detail::SetNestedWait(state, handle.Lock()));
        }

        template <class W>
        detail::WaitAwaiter yield_value(W&& wait) {
            return await_transform(std::forward<W>(wait));
        }

    private:
        static detail::WaitAwaiter Done(bool waiting) { return {!waiting}; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }  // to the scheduler

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

inline detail::WaitAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    auto child = detail::StartNested(state, std::move(nested));
    return Done(detail::SetNestedWait(state, std::move(child)));
}

}  // namespace engine
