// Start-up cost of a later launch: from the splash scene to the main menu, headless, with the
// authored waits (logo time, remote-settings wait) set to zero, so what is measured is the
// boot itself: the table read, the seven data assets, the saved game, the services and the
// main scene's load. The first launch (a new saved game, straight into campaign level 1) runs
// once before the timing. Reports time per start (the benchmark's time) and the game time the
// start took (counter game_seconds).
#include <benchmark/benchmark.h>

#include "bench/support/GameSession.h"
#include "flow/boot/GameLauncher.h"
#include "flow/control/FPSGameControl.h"
#include "flow/screens/MainUI.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/system/Log.h"

#include <filesystem>

namespace {

using namespace game;

using bench::BuildTree;
using bench::ResetGame;

// One start; returns the game seconds it took, or -1 when it did not hand over (the menu is
// shown, or the first battle is asked for). `menu` tells which of the two it was.
double StartToMainScene(const GameLauncher::Folders& folders, bool& menu) {
    ResetGame();
    GameLauncher::Start(folders, nullptr);
    engine::HeadlessDriver driver;
    driver.RunFrames(1); // the splash is in
    for (const engine::Ref<MainUI>& splash : engine::Object::FindObjectsOfType<MainUI>()) {
        splash->logoAniTime = 0.0f;
        splash->remoteCfgTimeout = 0.0f;
    }
    const double start = engine::Time::timeAsDouble() - driver.realStep();
    // Handed over: the menu is shown (a later launch) or the first battle is asked for.
    driver.RunUntil(
        [] {
            const engine::Ref<FPSGameControl>& flow = FPSGameControl::Instance;
            return flow && (flow->sceneUI->isShown() || flow->currentMode != LevelType::None);
        },
        6000);
    const engine::Ref<FPSGameControl>& flow = FPSGameControl::Instance;
    if (!flow) {
        return -1.0;
    }
    menu = flow->sceneUI->isShown() && flow->currentMode == LevelType::None;
    return engine::Time::timeAsDouble() - start;
}

void BM_BootToMenu(benchmark::State& state) {
    const std::filesystem::path save = BuildTree() / "bench-scratch" / "boot";
    std::filesystem::remove_all(save);
    const std::filesystem::path data = BuildTree() / "content";
    const GameLauncher::Folders folders{data, data, save};
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    bool menu = false;
    double gameSeconds = StartToMainScene(folders, menu); // the first launch makes the saved game
    for (auto _ : state) {
        gameSeconds = StartToMainScene(folders, menu);
        if (gameSeconds < 0.0 || !menu) {
            state.SkipWithError("a later launch did not reach the main menu");
            break;
        }
    }
    state.counters["game_seconds"] = gameSeconds;
    ResetGame();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_BootToMenu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
