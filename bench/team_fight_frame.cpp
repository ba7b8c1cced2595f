// A team fight frame: the development option's team fight booted headless (in the editor, on a
// fixed seed), its roster grown to ten a side (nineteen soldiers beside the player), past the
// weapon pick and the player's immortality after it, then every soldier and the player made
// immortal and left fighting, so the battle stays steady (nobody dies, nobody spawns). Each
// measures 3,000 steady frames, all of them counted. Reports BM_TeamFightFrame: the heap
// allocations per frame in steady battle (goal: none, checked); BM_TeamFightFrameTime: the
// thread's CPU time per frame in ms (goal 0.5 ms, printed only).
#include <benchmark/benchmark.h>

#include "bench/support/Goal.h"
#include "bench/support/SteadyBattles.h"

namespace {

constexpr int32_t PerSide = 10;
constexpr int64_t Frames = 3000;

// Runs the steady frames in a team fight and reports what `report` makes of them (the
// allocations and the thread time they took).
template <class Report> void RunTeamFight(benchmark::State& state, Report report) {
    engine::HeadlessDriver driver;
    if (!bench::StartTeamFight(driver, PerSide)) {
        state.SkipWithError("the team fight did not reach ten a side");
    } else {
        bench::SteadyFrames measured;
        for (auto _ : state) {
            measured = bench::MeasureSteadyFrames(driver, Frames);
        }
        report(measured);
        state.counters["bodies"] = static_cast<double>(bench::LivingBodies());
        state.counters["frames"] = static_cast<double>(Frames);
        if (!measured.steady()) {
            state.SkipWithError("a body died in the measured frames: the battle was not steady");
        }
    }
    bench::EndBattleGame();
}

void BM_TeamFightFrame(benchmark::State& state) {
    RunTeamFight(state, [&state](const bench::SteadyFrames& measured) {
        bench::ReportGoal(state, measured.allocationsPerFrame, 0.0, true);
        state.SetLabel("allocations per frame");
    });
}
BENCHMARK(BM_TeamFightFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TeamFightFrameTime(benchmark::State& state) {
    RunTeamFight(state, [&state](const bench::SteadyFrames& measured) {
        bench::ReportGoal(state, measured.millisecondsPerFrame, 0.5, false);
        state.SetLabel("ms per frame (thread time)");
    });
}
BENCHMARK(BM_TeamFightFrameTime)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
