// A team fight frame: the development option's team fight booted headless (in the editor), its
// roster grown to ten a side (nineteen soldiers beside the immortal player), every soldier
// immortal and fighting its opponents, so the battle stays steady. Reports
// the time per frame (goal 0.5 ms, printed) and, as figure, the heap allocations per frame in
// steady battle (goal: none, checked).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCount.h"
#include "bench/support/GameSession.h"
#include "bench/support/Goal.h"

#include "actors/AIBody.h"
#include "actors/AIBodyIdentity.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "battle/level/FPSLevelControl.h"
#include "battle/modes/LevelModeBase.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/flow/boot/DevelopmentBattle.h"
#include "core/flow/boot/GameLauncher.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace game;

constexpr int32_t PerSide = 10;
constexpr std::size_t Bodies = PerSide * 2 - 1;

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
    GameLauncher::Start({data, data, save}, nullptr);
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
    // Twice: a spawn immortality ending in between would make a soldier mortal again.
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (const auto* side :
             {&FPSAIControl::Instance()->activePersonTObjs, &FPSAIControl::Instance()->activePersonVBObjs}) {
            for (const auto& body : *side) {
                if (AIBody* soldier = FindAIBody(body)) {
                    soldier->Controller().isImmortal = true;
                }
            }
        }
        driver.RunFrames(
            300); // every soldier has fought, the weapon pick has confirmed, the clock has ticked
    }
    return Living() == Bodies && BattleData::Mode.BattleIsActive();
}

void BM_TeamFightFrame(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    engine::HeadlessDriver driver;
    if (!StartTeamFight(driver)) {
        state.SkipWithError("the team fight did not reach ten a side");
        bench::ResetGame();
        engine::Log::SetSink(nullptr);
        return;
    }
    const long allocationsBefore = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        driver.RunFrames(1);
        ++frames;
    }
    const double perFrame = static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                            static_cast<double>(std::max<int64_t>(frames, 1));
    bench::ReportGoal(state, perFrame, 0.0, true);
    state.counters["bodies"] = static_cast<double>(Living());
    bench::ResetGame();
    engine::Application::SetIsEditor(false);
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_TeamFightFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
