#pragma once

#include "platform/engine/routine/Routine.h"

#include <cstdint>
#include <memory>

namespace engine {

class Behaviour;

// One started routine. Shared by the scheduler's list and every Coroutine handle; its host links to it
// until it ends.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;           // the coroutine frame; empty once ended
    Behaviour* host = nullptr;        // valid while not ended: a host stops its routines before it dies
    Routine::Awaiter* wait = nullptr; // the wait it is suspended on (lives in the frame)
    int32_t waitFrame = 0;            // Time::frameCount when the wait began
    double deadline = 0.0;            // for timed waits, on the wait's clock
    RoutineState* waiter = nullptr;   // a routine that started this one as nested and waits for it
    // The host's list of its routines (linked through its states, so starting one allocates nothing).
    RoutineState* hostPrevious = nullptr;
    RoutineState* hostNext = nullptr;
    bool running = false;       // inside its resume
    bool stopRequested = false; // stopped while running: ends at its next wait
    bool ended = false;
};

// Owns the resumption of every routine. Internal to the engine: game code uses
// Behaviour::StartCoroutine / StopCoroutine.
class RoutineScheduler {
public:
    static Coroutine Start(Behaviour& host, Routine routine);
    static Coroutine StartNested(Behaviour& host, Routine::Handle handle);
    static void Stop(Behaviour& host, const Coroutine& routine);
    static void StopAll(Behaviour& host);
    // Frame step 5: every routine whose wait (other than end of frame) is over.
    static void ResumeWaiting();
    // Frame step 8: routines that waited for the end of this frame.
    static void ResumeEndOfFrame();
    static void QueueEndOfFrame(RoutineState& state);
    static int32_t runningCount();
    static void Reset();

    // The state behind a handle (for the awaiter of a started routine).
    static const std::shared_ptr<RoutineState>& StateOf(const Coroutine& routine) { return routine.state; }

private:
    static Coroutine Adopt(Behaviour& host, Routine::Handle handle);
    static void LinkToHost(Behaviour& host, RoutineState& state);
    static void UnlinkFromHost(Behaviour& host, RoutineState& state);
    static void Step(std::shared_ptr<RoutineState> state);
    static void End(RoutineState& state, bool finished);
    static bool IsOver(RoutineState& state);
};

} // namespace engine
