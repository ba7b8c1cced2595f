#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The points of the frame where other systems plug in.
enum class FrameHook : int32_t {
    InputSample = 0, // step 1: touches sampled, pointer events routed
    PhysicsStep = 1, // step 3: once after each FixedUpdate pass (Time::deltaTime is the fixed step)
    Animation = 2,   // step 6: before LateUpdate
    Render = 3,      // step 7: before OnGUI
};

// One deterministic frame of the engine:
//   1. InputSample hooks;
//   2. pending scene activation; Awake/OnEnable of objects made active since the last frame;
//      Start of behaviours not yet started;
//   3. fixed steps while the accumulator allows: FixedUpdate, then the PhysicsStep hooks;
//   4. Update of every live, started behaviour in the order they were enabled;
//   5. routines waiting a frame, scaled or real time, a condition or an operation resume;
//   6. Animation hooks, then LateUpdate;
//   7. Render hooks, then OnGUI;
//   8. routines waiting for the end of the frame; deferred destruction.
// A callback may destroy, enable or disable anything or start routines: the passes hold their
// subjects alive, skip what died or went inactive, and run what became live from the next pass
// that has not begun.
class Frame {
public:
    // Runs one frame that advances real time by `realStepSeconds`.
    static void Run(double realStepSeconds);

    // Registers a hook (run in registration order); returns its id for RemoveHook. A hook that
    // throws is logged under its name and the frame goes on.
    static int32_t AddHook(FrameHook point, std::string name, std::function<void()> hook);
    static void RemoveHook(int32_t id);

    // True between the start and the end of Run.
    static bool isRunning();
};

} // namespace engine
