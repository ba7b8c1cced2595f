// Drawing a battle frame in the window: the largest arena map (its geometry lit by its sun) with
// 20 bodies and a battle overlay of images and texts, at 1280 x 720 under whatever OpenGL the
// display has (llvmpipe under Xvfb). Each iteration is one whole frame: the engine's frame, the
// drawing and the swap. Counters: figure = milliseconds per frame, goal = 16.7 (one frame at
// 60 Hz), checked = 0 (an absolute time, not compared by the tests).
#include <benchmark/benchmark.h>

#include "bench/support/SyntheticWindowScene.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scenedoc/SceneDocument.h"
#include "platform/frontend/WindowDriver.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;

std::filesystem::path BuildTree() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void BM_BattleFrameInTheWindow(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no display: run it under xvfb-run (bench.sh does where it is installed)");
        return;
    }
    Runtime::Reset();
    const WindowDriver::Settings settings = WindowDriver::Settings::Quiet(BuildTree() / "content");
    std::unique_ptr<WindowDriver> driver;
    try {
        driver = std::make_unique<WindowDriver>(settings);
    } catch (const WindowError& error) {
        state.SkipWithError(error.what());
        return;
    }
    SceneDocument::RegisterSceneFolder(BuildTree().parent_path().parent_path() / "content" / "scenes");
    SceneManager::LoadScene("Arena4");
    driver->RunUntil([] { return false; }, 2);
    bench::AddSyntheticBattle();
    driver->RunUntil([] { return false; }, 10); // warm: buffers and text pictures made
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver->RunUntil([] { return false; }, 1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["figure"] = 1000.0 * seconds / static_cast<double>(state.iterations());
    state.counters["goal"] = 16.7;
    state.counters["checked"] = 0;
    driver.reset();
    Runtime::Reset();
}
BENCHMARK(BM_BattleFrameInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
