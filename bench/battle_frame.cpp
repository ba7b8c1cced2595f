// A battle frame: the campaign's first level booted headless (in the editor, so the publisher
// kit's thread does not run) on a fixed seed, its level runtime and mode running, 20
// computer-controlled bodies alive and fighting the player, all of them made immortal so the
// battle stays steady (nobody dies, nobody spawns). Measures 3,000 steady frames and reports, as
// figure, the heap allocations per frame over all of them (goal: none, a checked count);
// scene_frame_allocations is the count of the same level scene's frame once the battle is gone
// (the engine's frame alone).
#include <benchmark/benchmark.h>

#include "bench/support/Goal.h"
#include "bench/support/SteadyBattles.h"

#include "battle/FPSAIControl.h"
#include "battle/FPSBattleControl.h"

namespace {

using namespace game;

constexpr std::size_t Bodies = 20;
constexpr int64_t Frames = 3000;

// Heap allocations per frame of the level scene once the battle is gone.
double SceneFrameAllocations(engine::HeadlessDriver& driver) {
    FPSAIControl::Instance()->ReleaseAllAIObject();
    FPSBattleControl::Instance()->Dispose();
    driver.RunFrames(60);
    const long before = bench::AllocationCount();
    driver.RunFrames(600);
    return static_cast<double>(bench::AllocationCount() - before) / 600.0;
}

void BM_BattleFrame(benchmark::State& state) {
    engine::HeadlessDriver driver;
    if (!bench::StartCampaignBattle(driver, Bodies)) {
        state.SkipWithError("the battle did not reach 20 living bodies");
        bench::EndBattleGame();
        return;
    }
    bench::SteadyFrames measured;
    for (auto _ : state) {
        measured = bench::MeasureSteadyFrames(driver, Frames);
    }
    if (!measured.steady()) {
        state.SkipWithError("a body died in the measured frames: the battle was not steady");
    }
    const double bodies = static_cast<double>(FPSAIControl::Instance()->activePersonTObjs.size());
    const double sceneFrame = SceneFrameAllocations(driver);
    bench::ReportGoal(state, measured.allocationsPerFrame, 0.0, true);
    state.counters["scene_frame_allocations"] = sceneFrame;
    state.counters["bodies"] = bodies;
    state.counters["frames"] = static_cast<double>(Frames);
    bench::EndBattleGame();
}
BENCHMARK(BM_BattleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
