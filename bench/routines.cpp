// Resuming many waiting routines in one frame: the per-routine cost of the routine step.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Frame.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/routine/Waits.h"

#include <benchmark/benchmark.h>

namespace {

// Adds nothing to Behaviour; it only gives the routines an object to be started on.
struct Host : engine::Behaviour {};

// The frame keeps a raw pointer to a local of the benchmark, which therefore resets the runtime
// before that local goes out of scope. The increment follows the wait, so starting a routine is
// not counted as a resume.
engine::Routine EveryFrame(int64_t* resumes) {
    while (true) {
        co_await engine::NextFrame();
        ++*resumes;
    }
}

engine::Routine LongWait() {
    while (true) {
        // At 1/60 s a frame, 1e6 s is 60,000,000 frames, far more than a run reaches.
        co_await engine::WaitForSeconds(1e6f);
    }
}

// Every routine resumes once per frame.
void ResumeWaitingRoutines(benchmark::State& state) {
    engine::Runtime::Reset();
    auto host = engine::GameObject::Create("Host")->AddComponent<Host>();
    int64_t resumes = 0;
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        host->StartCoroutine(EveryFrame(&resumes));
    }
    for (auto _ : state) {
        engine::Frame::Run(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(resumes);
    // Uses the resumes really counted: 10,000 routines over 100 frames come to about 1,000,000.
    state.SetItemsProcessed(resumes);
    // Routine steps are routines times frames: 10,000 over 600 frames are 6,000,000, and 0.3 s for
    // them gives 5e-8 s each.
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Runtime::Reset();
}
BENCHMARK(ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every routine is checked once per frame and goes on waiting.
void CheckTimedWaits(benchmark::State& state) {
    engine::Runtime::Reset();
    auto host = engine::GameObject::Create("Host")->AddComponent<Host>();
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        host->StartCoroutine(LongWait());
    }
    for (auto _ : state) {
        engine::Frame::Run(1.0 / 60.0);
    }
    // No routine here comes back to count itself, so the checks are worked out as routines times
    // frames.
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Runtime::Reset();
}
BENCHMARK(CheckTimedWaits)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
