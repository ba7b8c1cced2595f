#pragma once

// The two steady battles the battle benchmarks measure, at any number of bodies: the team fight
// (the development option's, its roster grown to n a side) and the campaign's first level (n
// soldiers of side T against the player). Both boot headless in the editor on a fixed seed and
// hold the battle steady (every body immortal, so nobody should die or spawn) for the measured
// frames.

#include "bench/support/AllocationCount.h"
#include "bench/support/GameSession.h"
#include "bench/support/ThreadClock.h"

#include "actors/AIBody.h"
#include "actors/SpawnedBody.h"

#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "battle/level/FPSLevelControl.h"
#include "battle/modes/LevelModeBase.h"
#include "battle/player/FPSPlayerControl.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "flow/boot/DevelopmentBattle.h"
#include "flow/boot/GameLauncher.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

enum class BattleKind { TeamFight, Campaign };

// From the game's log lines of the running battle.
struct BattleLog {
    bool weaponPicked = false; // "weapon pick: ..."
    int64_t deaths = 0;        // "kill: ..."
    int64_t spawns = 0;        // "spawn: ..."
};

inline BattleLog& Watched() {
    static BattleLog log;
    return log;
}

inline std::size_t LivingBodies() {
    const game::FPSAIControl& population = *game::FPSAIControl::Instance();
    return population.activePersonTObjs.size() + population.activePersonVBObjs.size();
}

// A fresh game booted on the fixed seed, its log watched, the render record off (nothing is
// drawn headless, as in the game's own headless run).
inline void BootBattleGame(const std::string& scratchName) {
    const std::filesystem::path save = BuildTree() / "bench-scratch" / scratchName;
    std::filesystem::remove_all(save);
    const std::filesystem::path data = BuildTree() / "content";
    ResetGame();
    engine::Application::SetIsEditor(true);
    engine::RenderSystem::SetRecording(false);
    Watched() = {};
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view line) {
        BattleLog& log = Watched();
        log.weaponPicked = log.weaponPicked || line.find("weapon pick: ") != std::string_view::npos;
        log.deaths += line.find("kill: ") != std::string_view::npos ? 1 : 0;
        log.spawns += line.find("] spawn: ") != std::string_view::npos ? 1 : 0;
    });
    game::GameLauncher::Start({data, data, save}, nullptr, 1);
}

inline void EndBattleGame() {
    ResetGame();
    engine::Application::SetIsEditor(false);
    engine::RenderSystem::SetRecording(true);
    engine::Log::SetSink(nullptr);
}

inline void HoldLivingBodies() {
    const game::FPSAIControl& population = *game::FPSAIControl::Instance();
    for (const auto* side : {&population.activePersonTObjs, &population.activePersonVBObjs}) {
        for (const auto& body : *side) {
            if (game::AIBody* soldier = game::FindAIBody(body)) {
                soldier->Controller().isImmortal = true;
            }
        }
    }
}

// Makes the player and every living soldier immortal for good, so nobody dies and nobody spawns
// in the measured frames; false when the battle would not settle. A soldier's spawn immortality
// makes it mortal again when it runs out, so the hold is set anew every `settle` frames (at
// least that immortality's length) until a whole settle passes without a death or a spawn: then
// no spawn immortality is left running and one last hold lasts.
template <class Driver> bool HoldBattleSteady(Driver& driver, int32_t settle) {
    constexpr int32_t MaxPasses = 20;
    const auto spawnImmortalFrames = static_cast<int32_t>(game::AIBody::ImmortalWait * 60.0f) + 1;
    settle = std::max(settle, spawnImmortalFrames);
    game::FPSPlayerControl::Instance()->StopImmortal();
    game::FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    for (int32_t pass = 0; pass < MaxPasses; ++pass) {
        HoldLivingBodies();
        const BattleLog before = Watched();
        driver.RunFrames(settle);
        if (Watched().spawns == before.spawns && Watched().deaths == before.deaths) {
            HoldLivingBodies();
            return true;
        }
    }
    return false;
}

// The design's bot table holds names for 64 bots; a bigger battle of the benchmark takes some
// of them twice (under new ids).
inline void RepeatBots(std::size_t wanted) {
    std::vector<game::BotsDefine>& bots = game::GlobalData::tableData->Bots;
    int32_t nextId = 0;
    for (const game::BotsDefine& bot : bots) {
        nextId = std::max(nextId, bot.ID + 1);
    }
    for (std::size_t i = 0; bots.size() < wanted; ++i) {
        game::BotsDefine again = bots[i];
        again.ID = nextId++;
        bots.push_back(again);
    }
}

// The team fight with `perSide` a side (the player one of his side's); false when it did not get
// there. `Driver` runs frames: the headless driver, or the window's (bench/support/WindowFrames.h).
template <class Driver> bool StartTeamFight(Driver& driver, int32_t perSide) {
    using namespace game;
    BootBattleGame("team_fight");
    DevelopmentBattle::Request({LevelType::PVPTeam, 1});
    driver.RunUntil(
        [] { return FPSLevelControl::Instance()->levelMode && BattleData::Mode.BattleIsActive(); }, 60 * 60);
    std::shared_ptr<LevelModeBase> mode = FPSLevelControl::Instance()->levelMode;
    if (!mode || !FPSPlayerControl::Instance()->playerHealthMgr) {
        return false;
    }
    const std::size_t bodies = static_cast<std::size_t>(perSide) * 2 - 1;
    FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    mode->StopSpawnT();
    mode->StopSpawnVB();
    FPSAIControl::Instance()->ReleaseAllAIObject();
    RepeatBots(bodies);
    MatchData::InitData(static_cast<PVPMatchMode>(perSide), MatchData::PvpModeData.sceneType,
                        LevelType::PVPTeam, FactionType::VB);
    mode->tSpawnDuration = 0.0f;
    mode->vbSpawnDuration = 0.0f;
    mode->levelData.killCount = 1'000'000; // a death now and then must not end it
    BattleData::Settlement.PvpCountdown = 1'000'000;
    mode->StartSpawnT();
    mode->StartSpawnVB();
    driver.RunUntil([bodies] { return LivingBodies() >= bodies; }, 60 * 20);
    // The pick arms the player and makes him immortal for a while, then mortal again: he stays so.
    driver.RunUntil([] { return Watched().weaponPicked; }, 60 * (MatchData::SelectWepaponTime + 5));
    if (!Watched().weaponPicked) {
        return false;
    }
    // every soldier has fought, the clock has ticked
    return HoldBattleSteady(driver, 300) && LivingBodies() == bodies && BattleData::Mode.BattleIsActive();
}

// The first launch's campaign battle with `bodies` soldiers of side T alive; false when it did
// not get there.
template <class Driver> bool StartCampaignBattle(Driver& driver, std::size_t bodies) {
    using namespace game;
    BootBattleGame("battle");
    driver.RunUntil([] { return FPSPlayerControl::Instance()->playerMgr->gameActive; }, 60 * 60);
    std::shared_ptr<LevelModeBase> mode = FPSLevelControl::Instance()->levelMode;
    if (!mode) {
        return false;
    }
    FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    mode->levelData.tCountMax = static_cast<int32_t>(bodies);
    mode->levelData.tCount = -1;
    mode->levelData.killCount = 1'000'000;
    mode->tSpawnDuration = 0.0f;
    mode->StartSpawnT();
    driver.RunUntil([bodies] { return FPSAIControl::Instance()->activePersonTObjs.size() >= bodies; },
                    60 * 20);
    // every body has hit the player, the clock has ticked
    return HoldBattleSteady(driver, 300) && FPSAIControl::Instance()->activePersonTObjs.size() == bodies &&
           BattleData::Mode.BattleIsActive();
}

inline bool StartBattle(engine::HeadlessDriver& driver, BattleKind kind, std::size_t bodies) {
    return kind == BattleKind::TeamFight ? StartTeamFight(driver, static_cast<int32_t>((bodies + 1) / 2))
                                         : StartCampaignBattle(driver, bodies);
}

// What `frames` frames of a held battle cost, all of them counted. Bodies are held immortal, so
// nobody should die; a death (and its side's refill) would be counted all the same, and the
// deaths and the living bodies are told beside the frames.
struct SteadyFrames {
    double allocationsPerFrame = 0;
    double millisecondsPerFrame = 0; // the thread's CPU time
    int64_t deaths = 0;              // kill lines in the measured frames
    double meanBodies = 0;           // living bodies, averaged over the frames
    bool bodiesKept = false;         // as many bodies at the end as at the start
    bool battleGoesOn = false;       // the battle still active at the end

    // Nobody died and every body is still there.
    bool steady() const { return deaths == 0 && bodiesKept; }
};

inline SteadyFrames MeasureSteadyFrames(engine::HeadlessDriver& driver, int64_t frames) {
    const std::size_t bodies = LivingBodies();
    const int64_t deathsBefore = Watched().deaths;
    std::size_t bodyFrames = 0;
    const long allocationsBefore = AllocationCount();
    const auto started = ThreadClock::now();
    for (int64_t frame = 0; frame < frames; ++frame) {
        driver.RunFrames(1);
        bodyFrames += LivingBodies(); // two sizes read: noise beside a frame
    }
    const std::chrono::duration<double, std::milli> spent = ThreadClock::now() - started;
    SteadyFrames measured;
    measured.allocationsPerFrame =
        static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(frames);
    measured.millisecondsPerFrame = spent.count() / static_cast<double>(frames);
    measured.deaths = Watched().deaths - deathsBefore;
    measured.meanBodies = static_cast<double>(bodyFrames) / static_cast<double>(frames);
    measured.bodiesKept = LivingBodies() == bodies;
    measured.battleGoesOn = game::BattleData::Mode.BattleIsActive();
    return measured;
}

} // namespace bench
