// Real battles drawn in the window at 1280 x 720 (llvmpipe under Xvfb): the campaign's first level
// with 20 soldiers against the player and the team fight at ten a side, each with the battle
// overlay, held steady (bench/support/SteadyBattles.h) and measured over 600 drawn frames of one
// step each: the engine's frame, the drawing and the swap.
//
// A shared machine's speed swings, so each battle is also measured against the synthetic window
// frame (bench/window_frame.cpp's scene) run in the same process just before it: the ratio is
// checked, the time only printed. The 12-ms goal was set where the synthetic frame took 10.8 ms,
// so the ratio's goal is 12 / 10.8.
#include <benchmark/benchmark.h>

#include "bench/support/Goal.h"
#include "bench/support/SteadyBattles.h"
#include "bench/support/SyntheticWindowScene.h"
#include "bench/support/WindowFrames.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scenedoc/SceneDocument.h"
#include "platform/frontend/WindowDriver.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace engine;

constexpr double GoalMilliseconds = 12.0;
constexpr double SyntheticReferenceMilliseconds = 10.8;
constexpr int64_t MeasuredFrames = 600;

struct WindowFigures {
    double battleMilliseconds = 0.0;
    double syntheticMilliseconds = 0.0;
    std::string failure; // empty when both were measured
};

double MillisecondsPerFrame(WindowDriver& driver, int64_t frames) {
    const auto start = std::chrono::steady_clock::now();
    driver.RunUntil([] { return false; }, frames);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(frames);
}

std::unique_ptr<WindowDriver> OpenWindow(std::string& failure) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        failure = "no display: run it under xvfb-run (bench.sh does where it is installed)";
        return nullptr;
    }
    try {
        return std::make_unique<WindowDriver>(WindowDriver::Settings::Quiet(bench::BuildTree() / "content"));
    } catch (const WindowError& error) {
        failure = error.what();
        return nullptr;
    }
}

double SyntheticFrame(std::string& failure) {
    Runtime::Reset();
    std::unique_ptr<WindowDriver> driver = OpenWindow(failure);
    if (!driver) {
        return 0.0;
    }
    SceneDocument::RegisterSceneFolder(bench::BuildTree().parent_path().parent_path() / "content" / "scenes");
    SceneManager::LoadScene("Arena4");
    driver->RunUntil([] { return false; }, 2);
    bench::AddSyntheticBattle();
    driver->RunUntil([] { return false; }, 10);
    const double milliseconds = MillisecondsPerFrame(*driver, MeasuredFrames);
    driver.reset();
    Runtime::Reset();
    return milliseconds;
}

WindowFigures Measure(bench::BattleKind kind) {
    WindowFigures figures;
    figures.syntheticMilliseconds = SyntheticFrame(figures.failure);
    if (!figures.failure.empty()) {
        return figures;
    }
    std::unique_ptr<WindowDriver> driver = OpenWindow(figures.failure);
    if (!driver) {
        return figures;
    }
    bench::WindowFrames frames(*driver);
    // The starters boot with the render record off, as headless (a quick start); then it is drawn.
    const bool started = kind == bench::BattleKind::TeamFight ? bench::StartTeamFight(frames, 10)
                                                              : bench::StartCampaignBattle(frames, 20);
    engine::RenderSystem::SetRecording(true);
    if (!started) {
        figures.failure = "the battle did not reach its bodies";
    } else {
        const int64_t deaths = bench::Watched().deaths;
        frames.RunFrames(30); // the record's first frames: buffers and text pictures made
        figures.battleMilliseconds = MillisecondsPerFrame(*driver, MeasuredFrames);
        if (bench::Watched().deaths != deaths) {
            figures.failure = "a body died in the measured frames: the battle was not steady";
        }
    }
    driver.reset();
    bench::EndBattleGame();
    return figures;
}

// Each battle is measured once for its two reports.
const WindowFigures& Figures(bench::BattleKind kind) {
    static std::map<bench::BattleKind, WindowFigures> measured;
    auto found = measured.find(kind);
    if (found == measured.end()) {
        found = measured.emplace(kind, Measure(kind)).first;
    }
    return found->second;
}

void ReportRatio(benchmark::State& state, bench::BattleKind kind) {
    for (auto _ : state) {
        const WindowFigures& figures = Figures(kind);
        if (!figures.failure.empty()) {
            state.SkipWithError(figures.failure.c_str());
            return;
        }
        bench::ReportGoal(state, figures.battleMilliseconds / figures.syntheticMilliseconds,
                          GoalMilliseconds / SyntheticReferenceMilliseconds, true);
        state.counters["synthetic_ms"] = figures.syntheticMilliseconds;
        state.SetLabel("frame time / synthetic frame time");
    }
}

void ReportTime(benchmark::State& state, bench::BattleKind kind) {
    for (auto _ : state) {
        const WindowFigures& figures = Figures(kind);
        if (!figures.failure.empty()) {
            state.SkipWithError(figures.failure.c_str());
            return;
        }
        bench::ReportGoal(state, figures.battleMilliseconds, GoalMilliseconds, false);
        state.SetLabel("ms per drawn frame");
    }
}

void BM_CampaignBattleInTheWindow(benchmark::State& state) {
    ReportRatio(state, bench::BattleKind::Campaign);
}
BENCHMARK(BM_CampaignBattleInTheWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CampaignBattleInTheWindowTime(benchmark::State& state) {
    ReportTime(state, bench::BattleKind::Campaign);
}
BENCHMARK(BM_CampaignBattleInTheWindowTime)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeamFightInTheWindow(benchmark::State& state) {
    ReportRatio(state, bench::BattleKind::TeamFight);
}
BENCHMARK(BM_TeamFightInTheWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeamFightInTheWindowTime(benchmark::State& state) {
    ReportTime(state, bench::BattleKind::TeamFight);
}
BENCHMARK(BM_TeamFightInTheWindowTime)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
