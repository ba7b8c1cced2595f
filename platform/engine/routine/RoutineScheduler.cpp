#include "platform/engine/routine/RoutineScheduler.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/system/Log.h"

#include <vector>

namespace engine {

namespace {

// Timed waits compare to within a microsecond so that sums of frame steps land on whole lengths.
constexpr double timeTolerance = 1e-6;

struct SchedulerState {
    // Every started, not yet ended routine in start order; ended ones leave a hole until compaction.
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame;
    std::vector<std::shared_ptr<RoutineState>> endOfFrameRunning;
    int32_t passDepth = 0;
    int32_t holes = 0;
    int32_t running = 0;
};

SchedulerState& S() {
    static SchedulerState* state = new SchedulerState(); // never destroyed: outlives static objects
    return *state;
}

void Compact() {
    SchedulerState& s = S();
    if (s.passDepth > 0 || s.holes == 0) {
        return;
    }
    std::erase_if(s.routines,
                  [](const std::shared_ptr<RoutineState>& state) { return !state || state->ended; });
    s.holes = 0;
}

} // namespace

Coroutine RoutineScheduler::Start(Behaviour& host, Routine routine) {
    return Adopt(host, std::exchange(routine.handle, {}));
}

Coroutine RoutineScheduler::StartNested(Behaviour& host, Routine::Handle handle) {
    return Adopt(host, handle);
}

Coroutine RoutineScheduler::Adopt(Behaviour& host, Routine::Handle handle) {
    if (!handle) {
        return Coroutine();
    }
    auto state = std::allocate_shared<RoutineState>(RoutineAllocator<RoutineState>());
    state->handle = handle;
    state->host = &host;
    handle.promise().state = state.get();
    LinkToHost(host, *state);
    S().routines.push_back(state);
    ++S().running;
    Step(state);
    return Coroutine(state);
}

void RoutineScheduler::LinkToHost(Behaviour& host, RoutineState& state) {
    state.hostNext = host.routines;
    if (host.routines != nullptr) {
        host.routines->hostPrevious = &state;
    }
    host.routines = &state;
}

void RoutineScheduler::UnlinkFromHost(Behaviour& host, RoutineState& state) {
    if (state.hostPrevious != nullptr) {
        state.hostPrevious->hostNext = state.hostNext;
    } else {
        host.routines = state.hostNext;
    }
    if (state.hostNext != nullptr) {
        state.hostNext->hostPrevious = state.hostPrevious;
    }
    state.hostPrevious = nullptr;
    state.hostNext = nullptr;
}

void RoutineScheduler::Step(std::shared_ptr<RoutineState> state) {
    // `state` is held by value: a stop inside the step must not free it.
    Ref<Behaviour> host = Ref<Behaviour>::From(state->host);
    state->wait = nullptr;
    state->running = true;
    state->handle.resume(); // the promise logs what the body throws
    state->running = false;
    if (state->stopRequested || state->handle.done()) {
        End(*state, !state->stopRequested);
    }
}

void RoutineScheduler::End(RoutineState& state, bool finished) {
    if (state.ended) {
        return;
    }
    std::shared_ptr<RoutineState> hold = state.shared_from_this();
    state.ended = true;
    // A nested routine it waits on runs on alone and must not call back into this ended state.
    if (state.wait != nullptr && state.wait->child && state.wait->child->waiter == &state) {
        state.wait->child->waiter = nullptr;
    }
    state.wait = nullptr;
    if (state.handle) {
        state.handle.destroy(); // the frame's locals die here
        state.handle = {};
    }
    --S().running;
    ++S().holes;
    if (Behaviour* host = std::exchange(state.host, nullptr); host != nullptr) {
        UnlinkFromHost(*host, state);
    }
    Compact();
    // A parent waiting on this nested routine goes on at once when it finished on its own.
    RoutineState* waiter = std::exchange(state.waiter, nullptr);
    if (finished && waiter != nullptr && !waiter->ended && !waiter->running && waiter->wait != nullptr &&
        waiter->wait->child.get() == &state) {
        Step(waiter->shared_from_this());
    }
}

void RoutineScheduler::Stop(Behaviour& host, const Coroutine& routine) {
    RoutineState* state = routine.state.get();
    if (state == nullptr || state->ended) {
        return;
    }
    if (state->host != &host) {
        Log::Warning("StopCoroutine on " + host.ToString() +
                     ": the routine runs on another behaviour; not stopped");
        return;
    }
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    End(*state, false);
}

void RoutineScheduler::StopAll(Behaviour& host) {
    auto lease = ScratchLists<std::shared_ptr<RoutineState>>::Shared().Take(); // End edits the host's list
    std::vector<std::shared_ptr<RoutineState>>& routines = *lease;
    for (RoutineState* state = host.routines; state != nullptr; state = state->hostNext) {
        routines.push_back(state->shared_from_this());
    }
    // Oldest first, in the order they started.
    for (auto each = routines.rbegin(); each != routines.rend(); ++each) {
        const std::shared_ptr<RoutineState>& state = *each;
        if (state->running) {
            state->stopRequested = true;
        } else {
            End(*state, false);
        }
    }
}

bool RoutineScheduler::IsOver(RoutineState& state) {
    Routine::Awaiter& wait = *state.wait;
    switch (wait.kind) {
    case Routine::Awaiter::Kind::NextFrame:
        return true;
    case Routine::Awaiter::Kind::ScaledTime:
        return Time::timeAsDouble() + timeTolerance >= state.deadline;
    case Routine::Awaiter::Kind::RealTime:
        return Time::realtimeSinceStartupAsDouble() + timeTolerance >= state.deadline;
    case Routine::Awaiter::Kind::Condition:
        return !wait.KeepWaiting();
    case Routine::Awaiter::Kind::Routine:
        return !wait.child || wait.child->ended;
    case Routine::Awaiter::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeWaiting() {
    SchedulerState& s = S();
    ++s.passDepth;
    const int32_t frame = Time::frameCount();
    const size_t count = s.routines.size(); // routines started during the pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // The list holds the state through the pass (no compaction meanwhile); only a resumed
        // routine takes a reference of its own, since its body may start routines that move the list.
        RoutineState* state = s.routines[i].get();
        if (!state || state->ended || state->running || state->wait == nullptr || state->waitFrame >= frame) {
            continue;
        }
        bool over = false;
        if (!Guarded("A routine's wait", state->host, [&] { over = IsOver(*state); })) {
            End(*state, false); // a throwing condition ends its routine alone
            continue;
        }
        if (over) {
            Step(s.routines[i]);
        }
    }
    --s.passDepth;
    Compact();
}

void RoutineScheduler::QueueEndOfFrame(RoutineState& state) {
    S().endOfFrame.push_back(state.shared_from_this());
}

void RoutineScheduler::ResumeEndOfFrame() {
    SchedulerState& s = S();
    // Routines that wait for the end of the frame again during this pass wait for the next one.
    std::swap(s.endOfFrame, s.endOfFrameRunning);
    ++s.passDepth;
    for (const auto& state : s.endOfFrameRunning) {
        if (!state->ended && !state->running && state->wait != nullptr &&
            state->wait->kind == Routine::Awaiter::Kind::EndOfFrame) {
            Step(state);
        }
    }
    --s.passDepth;
    s.endOfFrameRunning.clear();
    Compact();
}

int32_t RoutineScheduler::runningCount() {
    return S().running;
}

void RoutineScheduler::Reset() {
    SchedulerState& s = S();
    std::vector<std::shared_ptr<RoutineState>> all = s.routines;
    for (const auto& state : all) {
        if (state && !state->ended) {
            End(*state, false);
        }
    }
    s.routines.clear();
    s.endOfFrame.clear();
    s.endOfFrameRunning.clear();
    s.holes = 0;
    s.running = 0;
}

} // namespace engine
