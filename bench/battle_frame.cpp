// A battle frame: the campaign's first level booted headless (in the editor, so the publisher
// kit's thread does not run) on a fixed seed, its level runtime and mode running, 20
// computer-controlled bodies alive and fighting the player, all of them made immortal so the
// battle stays steady (nobody dies, nobody spawns). Reports the time per frame and, as figure, the
// heap allocations of a whole battle frame in steady state (goal: none, a checked count);
// scene_frame_allocations is the count of the same level scene's frame once the battle is gone
// (the engine's frame and render record alone).
#include <benchmark/benchmark.h>

#include "bench/support/GameSession.h"
#include "bench/support/Goal.h"
#include "bench/support/SteadyBattle.h"

#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/FPSBattleControl.h"
#include "battle/level/FPSLevelControl.h"
#include "battle/modes/LevelModeBase.h"
#include "battle/player/FPSPlayerControl.h"
#include "bench/support/AllocationCount.h"
#include "data/preload/AssetsData.h"
#include "flow/boot/GameLauncher.h"
#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace game;

constexpr std::size_t Bodies = 20;

using bench::BuildTree;
using bench::ResetGame;

int64_t deaths = 0; // "kill: ..." lines of the game's log

// The first launch's battle with 20 bodies of side T alive; false when it did not get there.
bool StartBattleWithBodies(engine::HeadlessDriver& driver) {
    const std::filesystem::path save = BuildTree() / "bench-scratch" / "battle";
    std::filesystem::remove_all(save);
    const std::filesystem::path data = BuildTree() / "content";
    ResetGame();
    engine::Application::SetIsEditor(true);
    GameLauncher::Start({data, data, save}, nullptr, 1); // a fixed seed: every run fights the same battle
    driver.RunUntil([] { return FPSPlayerControl::Instance()->playerMgr->gameActive; }, 60 * 60);
    std::shared_ptr<LevelModeBase> mode = FPSLevelControl::Instance()->levelMode;
    if (!mode) {
        return false;
    }
    FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    mode->levelData.tCountMax = static_cast<int32_t>(Bodies);
    mode->levelData.tCount = -1;
    mode->levelData.killCount = 1'000'000;
    mode->tSpawnDuration = 0.0f;
    mode->StartSpawnT();
    driver.RunUntil([] { return FPSAIControl::Instance()->activePersonTObjs.size() >= Bodies; }, 60 * 10);
    bench::HoldBattleSteady(driver, 300); // every body has hit the player, the clock has ticked
    return FPSAIControl::Instance()->activePersonTObjs.size() == Bodies && BattleData::Mode.BattleIsActive();
}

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
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view line) {
        deaths += line.find("kill: ") != std::string_view::npos ? 1 : 0;
    });
    engine::HeadlessDriver driver;
    if (!StartBattleWithBodies(driver)) {
        state.SkipWithError("the battle did not reach 20 living bodies");
        ResetGame();
        engine::Log::SetSink(nullptr);
        return;
    }
    const long allocationsBefore = bench::AllocationCount();
    const int64_t deathsBefore = deaths;
    int64_t frames = 0;
    for (auto _ : state) {
        driver.RunFrames(1);
        ++frames;
    }
    if (deaths != deathsBefore) {
        state.SkipWithError("a body died in the measured frames: the battle was not steady");
    }
    const double battleFrame = static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                               static_cast<double>(std::max<int64_t>(frames, 1));
    const double bodies = static_cast<double>(FPSAIControl::Instance()->activePersonTObjs.size());
    const double sceneFrame = SceneFrameAllocations(driver);
    bench::ReportGoal(state, battleFrame, 0.0, true);
    state.counters["scene_frame_allocations"] = sceneFrame;
    state.counters["bodies"] = bodies;
    ResetGame();
    engine::Application::SetIsEditor(false);
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
