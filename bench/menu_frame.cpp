// The game standing on its main menu, headless: the cost and the heap allocations of one frame
// once the menu has settled. Goal: no allocation per frame.
#include <benchmark/benchmark.h>

#include "battle/FPSBattleControl.h"
#include "bench/support/AllocationCount.h"
#include "bench/support/GameSession.h"
#include "bench/support/Goal.h"
#include "flow/boot/GameLauncher.h"
#include "flow/control/FPSGameControl.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "ui/menu/hub/SceneUI.h"

#include <filesystem>

namespace {

using namespace game;

using bench::BuildTree;
using bench::ResetGame;

// In the editor the publisher's kit and its thread are not started: their simulated network
// delays run on the wall clock, and what is measured here is the frame alone.
void Launch(const GameLauncher::Folders& folders) {
    ResetGame();
    engine::Application::SetIsEditor(true);
    GameLauncher::Start(folders, nullptr);
}

bool MenuShown() {
    return FPSGameControl::Instance && FPSGameControl::Instance->sceneUI->isShown();
}

void BM_MenuFrame(benchmark::State& state) {
    const std::filesystem::path save = BuildTree() / "bench-scratch" / "menu";
    std::filesystem::remove_all(save);
    const std::filesystem::path data = BuildTree() / "content";
    const GameLauncher::Folders folders{data, data, save};
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    engine::HeadlessDriver driver;
    // A first launch goes straight into a battle; the launch after it shows the menu.
    Launch(folders);
    driver.RunUntil([] { return FPSBattleControl::Instance()->IsInitialised(); }, 1200);
    GameLauncher::Suspend();
    Launch(folders);
    driver.RunUntil(MenuShown, 1200);
    if (!MenuShown()) {
        state.SkipWithError("the game did not reach the main menu");
    }
    driver.RunSeconds(5.0); // the menu's opening animations and first-frame work are over
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        driver.RunFrames(1);
    }
    const double perFrame = static_cast<double>(bench::AllocationCount() - before) /
                            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetLabel("figure: allocations per frame");
    bench::ReportGoal(state, perFrame, 0.0, true);
    GameLauncher::Suspend();
    ResetGame();
    engine::Application::SetIsEditor(false);
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
