/*
 * Turns each co_await in a routine into an Awaiter and leaves the wait on the routine's state for
 * the scheduler. The await_transform overloads choose the kind and its data, await_ready passes
 * straight through when there is nothing to wait for, and await_suspend records the awaiter, the
 * frame and any deadline. A nested routine is started during suspension and linked back to its
 * parent. A coroutine frame has one owner at a time, so handles are moved by exchange, which
 * empties the source.
 */
#include "platform/engine/routine/Routine.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/AsyncOperation.h"
#include "platform/engine/routine/RoutineScheduler.h"
#include "platform/engine/routine/Waits.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

bool Coroutine::isRunning() const {
    return state && !state->ended;
}

// promise

void Routine::promise_type::unhandled_exception() {
    // Returning normally takes the coroutine on to its final suspend point.
    LogCaughtException("A routine", state ? state->host : nullptr, std::current_exception());
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    return Awaiter(state, Awaiter::Kind::NextFrame);
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    Awaiter awaiter(state, Awaiter::Kind::ScaledTime);
    awaiter.seconds = wait.seconds;
    return awaiter;
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    Awaiter awaiter(state, Awaiter::Kind::RealTime);
    awaiter.seconds = wait.seconds;
    return awaiter;
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Awaiter(state, Awaiter::Kind::EndOfFrame);
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil wait) {
    Awaiter awaiter(state, Awaiter::Kind::Condition);
    awaiter.predicate = std::move(wait.predicate);
    return awaiter;
}

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
    Awaiter awaiter(state, Awaiter::Kind::Condition);
    awaiter.predicate = std::move(wait.predicate);
    awaiter.waitWhileTrue = true;
    return awaiter;
}

Routine::Awaiter Routine::promise_type::await_transform(CustomYieldInstruction& instruction) {
    Awaiter awaiter(state, Awaiter::Kind::Condition);
    awaiter.instruction = &instruction;
    return awaiter;
}

Routine::Awaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    if (!operation) {
        ThrowNullReference("the AsyncOperation awaited by a routine");
    }
    Awaiter awaiter(state, Awaiter::Kind::Condition);
    awaiter.operation = std::move(operation);
    return awaiter;
}

Routine::Awaiter Routine::promise_type::await_transform(Routine nested) {
    Awaiter awaiter(state, Awaiter::Kind::Routine);
    // Taken out of the parameter, whose destructor would otherwise destroy the frame before it
    // could start.
    awaiter.nested = std::exchange(nested.handle, {});
    return awaiter;
}

Routine::Awaiter Routine::promise_type::await_transform(const Coroutine& started) {
    Awaiter awaiter(state, Awaiter::Kind::Routine);
    awaiter.child = RoutineScheduler::StateOf(started);
    return awaiter;
}

// awaiter

Routine::Awaiter::Awaiter(Awaiter&& other) noexcept
    : owner(other.owner), kind(other.kind), seconds(other.seconds), predicate(std::move(other.predicate)),
      waitWhileTrue(other.waitWhileTrue), instruction(other.instruction),
      operation(std::move(other.operation)), nested(std::exchange(other.nested, {})),
      child(std::move(other.child)) {}

// Still holds a handle only if the nested routine was never started, for instance because a stop
// was requested first.
Routine::Awaiter::~Awaiter() {
    if (nested) {
        nested.destroy();
    }
}

bool Routine::Awaiter::KeepWaiting() {
    if (instruction != nullptr) {
        return instruction->keepWaiting();
    }
    if (operation) {
        return !operation->isDone();
    }
    // WaitUntil leaves waitWhileTrue false, so a false predicate keeps waiting and a true one ends
    // the wait; WaitWhile is the reverse.
    return predicate() == waitWhileTrue;
}

bool Routine::Awaiter::await_ready() {
    if (owner->stopRequested) {
        return false; // suspend so that the scheduler can end it
    }
    switch (kind) {
    case Kind::Condition:
        // A condition that is already met does not suspend, so no frame passes.
        return !KeepWaiting();
    case Kind::Routine:
        // An unstarted nested routine must suspend, since await_suspend is what starts it. A null
        // or ended child lets the routine go on at once.
        return !nested && (!child || child->ended);
    default:
        return false;
    }
}

bool Routine::Awaiter::await_suspend(Handle) {
    RoutineState& state = *owner;
    if (state.stopRequested) {
        // Stays suspended without recording a wait or starting the nested routine.
        return true;
    }
    if (kind == Kind::Routine && nested) {
        // Runs the nested body at once; a nested routine that ends without waiting lets us go on.
        Coroutine started = RoutineScheduler::StartNested(*state.host, std::exchange(nested, {}));
        child = RoutineScheduler::StateOf(started);
        // Returning false resumes this routine at once, as when the nested body ended without
        // waiting. If that body caused this routine to be stopped, true is returned and it stays
        // suspended.
        if (!child || child->ended || state.stopRequested) {
            return state.stopRequested;
        }
        child->waiter = &state;
    }
    // The awaiter lives in the suspended coroutine's frame, so this pointer holds until the
    // routine is resumed or its frame destroyed.
    state.wait = this;
    state.waitFrame = Time::frameCount();
    if (kind == Kind::ScaledTime) {
        // Measured from the moment of suspension: at time 10.0 a wait of 1.5 seconds gives a
        // deadline of 11.5.
        state.deadline = Time::timeAsDouble() + seconds;
    } else if (kind == Kind::RealTime) {
        state.deadline = Time::realtimeSinceStartupAsDouble() + seconds;
    } else if (kind == Kind::EndOfFrame) {
        RoutineScheduler::QueueEndOfFrame(state);
    }
    return true;
}

} // namespace engine
