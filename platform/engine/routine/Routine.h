#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/routine/RoutineMemory.h"

namespace engine {

class AsyncOperation;
class Behaviour;
class Coroutine;
class CustomYieldInstruction;
struct RoutineState;
struct WaitForEndOfFrame;
struct WaitForSeconds;
struct WaitForSecondsRealtime;
struct NextFrame;
struct WaitUntil;
struct WaitWhile;

// A timed routine: a C++20 coroutine that waits with co_await on the waits of
// routine/Waits.h, another Routine, a started Coroutine or an AsyncOperation.
//
//     engine::Routine CountDown(int seconds) {           // parameters by value
//         while (seconds-- > 0) {
//             co_await engine::WaitForSeconds(1.0f);
//         }
//     }
//     engine::Coroutine handle = StartCoroutine(CountDown(3));
//
// Calling the function only makes the routine; Behaviour::StartCoroutine runs its body at once
// up to the first wait and resumes it each frame. A Routine that is never started is dropped
// unrun. Awaiting anything else does not compile.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // The awaiter every wait turns into: it records the wait on the routine's state, where the
    // scheduler finds it each frame without allocating.
    struct Awaiter {
        enum class Kind : int32_t { NextFrame, ScaledTime, RealTime, Condition, EndOfFrame, Routine };

        Awaiter(RoutineState* owner, Kind kind) : owner(owner), kind(kind) {}
        Awaiter(Awaiter&& other) noexcept;
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();

        bool await_ready();
        bool await_suspend(Handle handle);
        void await_resume() const noexcept {}

        // For Condition: true while the routine must go on waiting.
        bool KeepWaiting();

        RoutineState* owner;
        Kind kind;
        double seconds = 0.0;
        // Condition sources (one of them is set).
        std::function<bool()> predicate;
        bool waitWhileTrue = false; // WaitWhile: wait while the predicate holds; WaitUntil: until it does
        CustomYieldInstruction* instruction = nullptr;
        std::shared_ptr<AsyncOperation> operation;
        // For Routine: the nested routine to start (owned until started) or the awaited one.
        Handle nested;
        std::shared_ptr<RoutineState> child;
    };

    struct promise_type {
        // Frames are reused (RoutineMemory): a warm start allocates nothing.
        static void* operator new(std::size_t size) { return RoutineMemory::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineMemory::Release(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Logs the exception with the host's name; the routine ends, nothing else does.
        void unhandled_exception();

        Awaiter await_transform(NextFrame wait);
        Awaiter await_transform(WaitForSeconds wait);
        Awaiter await_transform(WaitForSecondsRealtime wait);
        Awaiter await_transform(WaitForEndOfFrame wait);
        Awaiter await_transform(WaitUntil wait);
        Awaiter await_transform(WaitWhile wait);
        // The instruction must outlive the wait (keep it in the host component).
        Awaiter await_transform(CustomYieldInstruction& instruction);
        Awaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        // Starts the nested routine on the same host and waits for it to end.
        Awaiter await_transform(Routine nested);
        // Waits until a started routine ends (finishes, is stopped or dies with its host).
        Awaiter await_transform(const Coroutine& started);

        RoutineState* state = nullptr; // set when started
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

// The handle of a started routine. An empty handle (a routine that could not start) is safe to
// stop; a handle stays valid after its routine ended.
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const { return state != nullptr; }
    // Still waiting or running (not finished, stopped or dead with its host).
    bool isRunning() const;
    bool operator==(const Coroutine& other) const { return state == other.state; }

private:
    friend class RoutineScheduler;
    friend struct Routine::promise_type;
    explicit Coroutine(std::shared_ptr<RoutineState> state) : state(std::move(state)) {}
    std::shared_ptr<RoutineState> state;
};

} // namespace engine
