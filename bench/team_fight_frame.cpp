// A team fight frame: the development option's team fight booted headless (in the editor, on a
// fixed seed), its roster grown to ten a side (nineteen soldiers beside the player), past the
// weapon pick and the player's immortality after it, then every soldier and the player made
// immortal and left fighting, so the battle stays steady (nobody dies, nobody spawns). Reports
// BM_TeamFightFrame: the heap allocations per frame in steady battle (goal: none, checked);
// BM_TeamFightFrameTime: the thread's CPU time per frame in ms (goal 0.5 ms, printed only).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "bench/support/GameSession.h"
#include "bench/support/Goal.h"
#include "bench/support/SteadyBattle.h"
#include "bench/support/ThreadClock.h"

#include "actors/AIBody.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "battle/level/FPSLevelControl.h"
#include "battle/modes/LevelModeBase.h"
#include "battle/player/FPSPlayerControl.h"
#include "data/ai/AIBodyIdentity.h"
#include "flow/boot/DevelopmentBattle.h"
#include "flow/boot/GameLauncher.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>

namespace {

using namespace game;

constexpr int32_t PerSide = 10;
constexpr std::size_t Bodies = PerSide * 2 - 1;
constexpr int32_t Seed = 1;

// From the game's log lines.
bool weaponPicked = false; // "weapon pick: ..."
int64_t deaths = 0;        // "kill: ..."

std::size_t Living() {
    const FPSAIControl& population = *FPSAIControl::Instance();
    return population.activePersonTObjs.size() + population.activePersonVBObjs.size();
}

// The team fight with ten a side in; false when it did not get there.
bool StartTeamFight(engine::HeadlessDriver& driver) {
    const std::filesystem::path save = bench::BuildTree() / "bench-scratch" / "team_fight";
    std::filesystem::remove_all(save);
    const std::filesystem::path data = bench::BuildTree() / "content";
    bench::ResetGame();
    engine::Application::SetIsEditor(true);
    DevelopmentBattle::Request({LevelType::PVPTeam, 1});
    weaponPicked = false;
    deaths = 0;
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view line) {
        weaponPicked = weaponPicked || line.find("weapon pick: ") != std::string_view::npos;
        deaths += line.find("kill: ") != std::string_view::npos ? 1 : 0;
    });
    GameLauncher::Start({data, data, save}, nullptr, Seed);
    driver.RunUntil(
        [] { return FPSLevelControl::Instance()->levelMode && BattleData::Mode.BattleIsActive(); }, 60 * 60);
    std::shared_ptr<LevelModeBase> mode = FPSLevelControl::Instance()->levelMode;
    if (!mode || !FPSPlayerControl::Instance()->playerHealthMgr) {
        return false;
    }
    FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    mode->StopSpawnT();
    mode->StopSpawnVB();
    FPSAIControl::Instance()->ReleaseAllAIObject();
    MatchData::InitData(static_cast<PVPMatchMode>(PerSide), MatchData::PvpModeData.sceneType,
                        LevelType::PVPTeam, FactionType::VB);
    mode->tSpawnDuration = 0.0f;
    mode->vbSpawnDuration = 0.0f;
    BattleData::Settlement.PvpCountdown = 1'000'000;
    mode->StartSpawnT();
    mode->StartSpawnVB();
    driver.RunUntil([] { return Living() >= Bodies; }, 60 * 10);
    // The pick arms the player and makes him immortal for a while, then mortal again: he stays so.
    driver.RunUntil([] { return weaponPicked; }, 60 * (MatchData::SelectWepaponTime + 5));
    if (!weaponPicked) {
        return false;
    }
    bench::HoldBattleSteady(driver, 300); // every soldier has fought, the clock has ticked
    return Living() == Bodies && BattleData::Mode.BattleIsActive();
}

// Runs the benchmark's frames in a steady team fight and reports what `report` makes of them
// (the allocations and the thread time they took).
template <class Report> void RunTeamFight(benchmark::State& state, Report report) {
    engine::HeadlessDriver driver;
    if (!StartTeamFight(driver)) {
        state.SkipWithError("the team fight did not reach ten a side");
    } else {
        const long allocationsBefore = bench::AllocationCount();
        const int64_t deathsBefore = deaths;
        const auto started = bench::ThreadClock::now();
        int64_t frames = 0;
        for (auto _ : state) {
            driver.RunFrames(1);
            ++frames;
        }
        const std::chrono::duration<double, std::milli> spent = bench::ThreadClock::now() - started;
        const double perFrame = 1.0 / static_cast<double>(std::max<int64_t>(frames, 1));
        report(static_cast<double>(bench::AllocationCount() - allocationsBefore) * perFrame,
               spent.count() * perFrame);
        state.counters["bodies"] = static_cast<double>(Living());
        if (deaths != deathsBefore || Living() != Bodies) {
            state.SkipWithError("a body died in the measured frames: the battle was not steady");
        }
    }
    bench::ResetGame();
    engine::Application::SetIsEditor(false);
    engine::Log::SetSink(nullptr);
}

void BM_TeamFightFrame(benchmark::State& state) {
    RunTeamFight(state, [&state](double allocations, double) {
        bench::ReportGoal(state, allocations, 0.0, true);
        state.SetLabel("allocations per frame");
    });
}
BENCHMARK(BM_TeamFightFrame)->Unit(benchmark::kMicrosecond);

void BM_TeamFightFrameTime(benchmark::State& state) {
    RunTeamFight(state, [&state](double, double milliseconds) {
        bench::ReportGoal(state, milliseconds, 0.5, false);
        state.SetLabel("ms per frame (thread time)");
    });
}
BENCHMARK(BM_TeamFightFrameTime)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
