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
//   1. input: the engine's "widgets and input" (touches sampled, root canvases laid out, pointer
//      events routed) and "web requests" (finished requests delivered), then InputSample hooks;
//   2. pending scene activation; Awake/OnEnable of objects made active since the last frame;
//      Start of behaviours not yet started, by execution order, then the order they went live;
//   3. fixed steps while the accumulator allows: FixedUpdate, then the engine's "physics step"
//      (trigger and collision callbacks), then PhysicsStep hooks;
//   4. Update;
//   5. routines waiting a frame, scaled or real time, a condition or an operation resume;
//   6. the engine's "animation" (animators) and "legacy animation" (clip players), then Animation
//      hooks, then LateUpdate;
//   7. the engine's "render" and "GUI pass" (the interface record starts empty), then Render
//      hooks, then OnGUI;
//   8. routines waiting for the end of the frame; deferred destruction.
// The engine's steps are installed before any hook, in the order above, whatever the game
// touches first. The behaviour passes (FixedUpdate, Update, LateUpdate, OnGUI) run the live,
// started behaviours that override them, by execution order, then by the order they went live
// (Behaviour::executionOrder).
// A callback may destroy, enable or disable anything or start routines: the passes hold their
// subjects alive, skip what died or went inactive, and run what became live from the next pass
// that has not begun.
class Frame {
public:
    // Runs one frame that advances real time by `realStepSeconds`.
    static void Run(double realStepSeconds);

    // Registers a hook, run after the engine's steps of its point and the hooks added before it;
    // returns its id for RemoveHook. A hook that throws is logged under its name and the frame
    // goes on. Hooks stay for the process (Runtime::Reset keeps them).
    static int32_t AddHook(FrameHook point, std::string name, std::function<void()> hook);
    static void RemoveHook(int32_t id);

    // True between the start and the end of Run.
    static bool isRunning();
};

} // namespace engine
