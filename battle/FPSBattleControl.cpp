/*
 * Drives a battle as a cycle: StartBattle marks it running and asks for the level, the level's
 * callback spawns the player and switches everything on, and a reported result comes back through
 * GameOver. GameOver stops play and hands over to a coroutine or a confirm screen, which leads to
 * StartBattle again or to a result screen whose choice goes to OnBattleEnd. BattleData::Mode.state
 * is the shared state that tells a running battle from an ended one. Init must come first, and
 * Dispose undoes its registration.
 */
#include "battle/FPSBattleControl.h"

#include "battle/BattleDamageRules.h"
#include "battle/BattleData.h"
#include "battle/BattleRadioControl.h"
#include "battle/BattleScreens.h"
#include "battle/BattleSeams.h"
#include "battle/FPSAIControl.h"
#include "battle/FPSBattleAudioControl.h"
#include "battle/level/FPSLevelControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "data/input/FPSInputData.h"
#include "platform/engine/routine/Waits.h"
#include "services/analytics/GAM.h"
#include "weapons/effects/DecalManager.h"
#include "weapons/firearm/ShotTally.h"

#include <string>
#include <utility>

namespace game {

namespace {

// "battle end: <state>", then the rounds the player fired in it.
void LogBattleEnd(GameOverState state) {
    GameLog::Step("battle end: " + EnumName(state));
    GameLog::Step("shots: " + std::to_string(ShotTally::fired) + " fired by the player");
}

} // namespace

void FPSBattleControl::Init(std::function<void(GameOverState)> endCallback) {
    if (IsInitialised()) {
        // A second start without an end must not make the listener answer twice.
        vp_GlobalEvent<GameOverState>::Unregister(CheckGameOverEvent, {this, &FPSBattleControl::GameOver});
    }
    onBattleEnd = std::move(endCallback);
    // Besides being the countdown step, a held value is what IsInitialised tests, so it is set
    // here and emptied when the battle goes.
    wait10Sec = 1.0f;
    BattleDamageRules::Install();
    BattleSeams::Install();
    DecalManager::Instance(); // made with the battle, not at its first hit
    vp_GlobalEvent<GameOverState>::Register(CheckGameOverEvent, {this, &FPSBattleControl::GameOver});
    StartBattle(true, true);
}

void FPSBattleControl::StartBattle(bool resetData, bool resetPlayerPos) {
    // Set before the level is requested, because the callback below compares against it and would
    // otherwise drop the spawn.
    BattleData::Mode.state = GameOverState::Gameing;
    if (resetData) {
        // A revive passes false, so the count logged at the end also covers the rounds fired
        // before the death.
        ShotTally::fired = 0;
    }
    FPSLevelControl::Instance()->SpawnLevel(resetData, [resetData, resetPlayerPos] {
        // A battle ended while its level was still being built stays ended: its result is open.
        if (BattleData::Mode.state != GameOverState::Gameing) {
            return;
        }
        // The player is spawned before the switch, since SetBattleActive also activates the player
        // control.
        FPSPlayerControl::Instance()->SpawnPlayer(resetData, resetPlayerPos);
        FPSBattleControl::Instance()->SetBattleActive(true);
    });
}

void FPSBattleControl::SetBattleActive(bool able) {
    BattleScreens& screens = BattleScreens::Get();
    screens.SetBattleInputUIActive(able);
    screens.SetBattleStateUIActive(able);
    FPSPlayerControl::Instance()->SetActive(able);
    FPSLevelControl::Instance()->SetActive(able);
}

void FPSBattleControl::GameOver(GameOverState state) {
    if (!BattleData::Mode.BattleIsActive()) {
        return; // a later report of an ended life, round or battle
    }
    // The result replaces Gameing before any shutdown step, so a level callback that arrives later
    // sees an ended battle and spawns nobody.
    BattleData::Mode.state = state;
    BattleScreens::Get().HideBattleInputUI();
    FPSInputData::ResetData();
    SetBattleActive(false);
    switch (state) {
    case GameOverState::AdTryAgain:
        // Called directly, as it only opens a screen or starts a coroutine itself; the cases with
        // waits run as coroutines.
        AdTryAgain();
        break;
    case GameOverState::AutoTryAgain:
        StartCoroutine(AutoTryAgain(true));
        break;
    case GameOverState::VBWin:
    case GameOverState::TERWin:
        LogBattleEnd(state);
        StartCoroutine(ShowRes(state));
        break;
    case GameOverState::SettingReplay:
        StartCoroutine(SettingReplay());
        break;
    case GameOverState::SettingHome:
        StartCoroutine(SettingHome());
        break;
    case GameOverState::NextRound:
        StartCoroutine(NextRound());
        break;
    default:
        // None, Gameing and NextLevel have no case here; NextLevel is handled in OnBattleEnd as a
        // choice made on a result screen.
        break; // the battle stays stopped
    }
}

engine::Routine FPSBattleControl::ShowRes(GameOverState state) {
    co_await engine::NextFrame();
    FPSBattleAudioControl::Instance()->PlayGameOver(state);
    // The fallback keeps the wait at one second if the stored step has been emptied.
    co_await engine::WaitForSeconds(wait10Sec.value_or(1.0f));
    ShowBattleResUI(state);
}

void FPSBattleControl::ShowBattleResUI(GameOverState) {
    FPSAIControl::Instance()->ReleaseAllAIObject();
    BattleScreens& screens = BattleScreens::Get();
    screens.HideBattleStateUI();
    auto close = [](GameOverState chosen) { FPSBattleControl::Instance()->OnBattleEnd(chosen); };
    // PVP is tested first, so the play mode only decides between the two other screens. All three
    // share one close callback, which looks the controller up again instead of capturing it.
    if (BattleData::Mode.IsPVPMode) {
        screens.ShowPVPBattleResUI(close);
    } else if (BattleData::Mode.playMode == LevelType::Skyscraper) {
        screens.ShowSkyscraperResUI(close);
    } else {
        screens.ShowKillBattleResUI(close);
    }
}

// 3, 2, 1, 0 one second apart, a frame after the death.
engine::Routine FPSBattleControl::ReviveCountDown() {
    co_await engine::NextFrame();
    // Four values are sent and each is followed by a wait, the 0 included, so with the 1-second
    // step a caller goes on about four seconds after the first number.
    for (int32_t n = 3; n >= 0; --n) {
        vp_GlobalEvent<int32_t>::Send("BATTLE_UpdateReviveCountDown", n);
        co_await engine::WaitForSeconds(wait10Sec.value_or(1.0f));
    }
}

engine::Routine FPSBattleControl::AutoTryAgain(bool resetPlayerPos) {
    co_await ReviveCountDown();
    BattleData::ResetData(false);
    GameLog::Step("revive");
    // False for the data keeps the shot count and asks SpawnLevel for no reset. The position flag
    // comes from the path taken: true for the automatic revive, false after the advertisement.
    StartBattle(false, resetPlayerPos);
}

engine::Routine FPSBattleControl::NextRound() {
    co_await ReviveCountDown();
    BattleData::ResetData(false);
    // Unlike a revive, a new round resets the level data, the shot count and the player's
    // position.
    StartBattle(true, true);
}

void FPSBattleControl::AdTryAgain() {
    // The continue was already used, so this death goes straight to the result screen as a T win.
    if (BattleData::Settlement.IsAdRetryGame) {
        StartCoroutine(ShowRes(GameOverState::TERWin));
        return;
    }
    // Marked before the player answers, so declining uses up the continue too.
    BattleData::Settlement.IsAdRetryGame = true;
    BattleScreens::Get().ShowConfirmUI([](bool succ) { FPSBattleControl::Instance()->AdTryAgainRes(succ); });
}

void FPSBattleControl::AdTryAgainRes(bool succ) {
    if (!succ) {
        LogBattleEnd(GameOverState::TERWin);
        StartCoroutine(ShowRes(GameOverState::TERWin));
        return;
    }
    GAM::TovanRevivalLevel(BattleData::Mode.playLevel, "AD", 1, false);
    StartCoroutine(AutoTryAgain(false));
}

engine::Routine FPSBattleControl::SettingReplay() {
    co_await engine::NextFrame();
    GAM::TovanRevivalLevel(BattleData::Mode.playLevel, "Setting", 1, false);
    FPSAIControl::Instance()->ReleaseAllAIObject();
    // The characters are released a frame before the data is reset and the level is requested
    // again.
    co_await engine::NextFrame();
    BattleData::ResetData(true);
    StartBattle(true, true);
}

engine::Routine FPSBattleControl::SettingHome() {
    co_await engine::NextFrame();
    FPSAIControl::Instance()->ReleaseAllAIObject();
    co_await engine::NextFrame();
    // Leaving early is settled as an interruption before the end task's data is reset. None then
    // takes OnBattleEnd past its two restart branches to the end callback and Dispose.
    BattleData::SettlementData(LogLevelResult::interruption, 0, false);
    co_await engine::NextFrame();
    BattleData::BattleEndTask.ResetData();
    LogBattleEnd(GameOverState::SettingHome);
    OnBattleEnd(GameOverState::None);
}

void FPSBattleControl::OnBattleEnd(GameOverState state) {
    const ModeData& mode = BattleData::Mode;
    if (state == GameOverState::NextLevel) {
        // The next level keeps mode and faction, so winning level 4 starts level 5. Returning
        // early here and in the replay branch keeps the end callback and the event registration
        // for the new battle.
        BattleData::InitData(mode.playMode, mode.playLevel + 1, mode.playFaction);
        StartBattle(true, true);
        return;
    }
    if (state == GameOverState::SettingReplay) {
        BattleData::ResetData(true);
        StartBattle(true, true);
        return;
    }
    // The scene flow is told first, then the battle goes.
    if (auto callback = onBattleEnd) {
        // Called through a local copy, which stays valid even if the callee replaces or clears
        // onBattleEnd.
        callback(state);
    }
    Dispose();
}

void FPSBattleControl::OnDestroy() {
    // After Dispose the step is empty, so the listener is not unregistered a second time.
    if (IsInitialised()) {
        vp_GlobalEvent<GameOverState>::Unregister(CheckGameOverEvent, {this, &FPSBattleControl::GameOver});
        wait10Sec.reset();
    }
}

void FPSBattleControl::Dispose() {
    wait10Sec.reset();
    onBattleEnd = nullptr;
    FPSLevelControl::Instance()->Dispose();
    FPSPlayerControl::Instance()->DisposePlayer();
    BattleRadioControl::Instance()->ClearData();
    vp_GlobalEvent<GameOverState>::Unregister(CheckGameOverEvent, {this, &FPSBattleControl::GameOver});
    BattleScreens& screens = BattleScreens::Get();
    screens.HideBattleStateUI();
    screens.HideBattleInputUI();
}

} // namespace game
