// 50 animators (a soldier-like controller with footstep events) advanced by the frame's
// animation step: the cost of a frame and its heap allocations. Goal: none per frame.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "bench/support/Goal.h"

#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Frame.h"
#include "platform/engine/frame/Runtime.h"

using namespace engine;

namespace {

// A JSON controller is parsed once and shared by 50 objects, each holding an animator and a Feet
// receiver. One lambda sets the animators' parameters and then runs a whole engine frame, serving
// both the untimed warm-up and the timed loop. The allocation counter is read between the two, so
// setup and warm-up stay out of the figure. The step counts show afterwards that events really
// were delivered.
const char* const Controller = R"({
  "name": "Soldier",
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Fire", "type": "trigger"},
                 {"name": "Dead", "type": "bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1.2, "loop": true,
       "transitions": [{"to": "Run", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]},
                       {"to": "Fire", "conditions": [{"parameter": "Fire", "mode": "if"}]}]},
      {"name": "Run", "length": 0.7, "loop": true, "events": [{"time": 0.3, "function": "Step"}, {"time": 0.8, "function": "Step"}],
       "transitions": [{"to": "Idle", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.5}]}]},
      {"name": "Fire", "length": 0.3, "events": [{"time": 0.1, "function": "Step"}],
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.0}]},
      {"name": "Dead", "length": 2.0}],
    "anyStateTransitions": [{"to": "Dead", "canTransitionToSelf": false, "conditions": [{"parameter": "Dead", "mode": "if"}]}]}]
})";

struct Feet : Behaviour {
    int steps = 0;
    void Step() { ++steps; }
};

} // namespace

static void BM_FiftyAnimatorsThroughTheFrame(benchmark::State& state) {
    Runtime::Reset();
    // The name has to match the "function" text of the events in the controller, which is how an
    // event finds this method.
    AnimationEventRegistry::Register<Feet>("Step", &Feet::Step);
    auto controller = RuntimeAnimatorController::FromText(Controller, "Soldier.json");
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Feet>> feet;
    for (int i = 0; i < 50; ++i) {
        auto object = GameObject::Create("soldier");
        auto animator = object->AddComponent<Animator>();
        feet.push_back(object->AddComponent<Feet>());
        animator->SetRuntimeAnimatorController(controller);
        animators.push_back(animator);
    }
    // Hashed once here, so the driven frames pass integers and do no string hashing.
    const int32_t speed = Animator::StringToHash("Speed");
    const int32_t fire = Animator::StringToHash("Fire");
    int64_t frame = 0;
    auto drive = [&] {
        ++frame;
        for (size_t i = 0; i < animators.size(); ++i) {
            // Neighbours get opposite speeds and swap every 90 frames. In frame 10, animator 0
            // gets 1.0 and animator 1 gets 0.0; from frame 90 it is the reverse. The values lie on
            // either side of the 0.5 threshold, so both Idle and Run conditions are exercised.
            animators[i]->SetFloat(speed, ((frame / 90 + i) % 2) == 0 ? 1.0f : 0.0f);
            // Staggers the triggers: each animator fires every 45 frames, and a frame triggers one
            // or two of them (in frame 45, animators 0 and 45).
            if ((frame + i) % 45 == 0) {
                animators[i]->SetTrigger(fire);
            }
        }
        Frame::Run(1.0 / 60.0);
    };
    for (int warm = 0; warm < 180; ++warm) {
        drive(); // every state, transition and event has been met once
    }
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        drive();
    }
    // The divisor is kept at 1 or more, so zero iterations cannot divide by zero.
    const double perFrame = static_cast<double>(bench::AllocationCount() - before) /
                            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (feet.front()->steps == 0) {
        state.SkipWithError("no footstep event reached its receiver");
    }
    state.SetLabel("per frame of 50 animators; figure: allocations per frame");
    bench::ReportGoal(state, perFrame, 0.0, true);
    Runtime::Reset();
}
BENCHMARK(BM_FiftyAnimatorsThroughTheFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
