#include "battle/modes/ArenaRoundMode.h"

#include "battle/MatchData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/singletons/Game.h"
#include "core/framework/utils/EnumNames.h"
#include "platform/engine/routine/Waits.h"

namespace game {

void ArenaRoundMode::InitLevel(const LevelSingleData& data) {
    LevelModeBase::InitLevel(data);
    tCreateEnd = false;
    vbCreateEnd = false;
}

void ArenaRoundMode::StartRoundSpawn(FactionType side) {
    engine::Coroutine& cor = side == FactionType::T ? spawnTCor : spawnVBCor;
    Game::CancelCall(cor);
    auto self = std::static_pointer_cast<ArenaRoundMode>(shared_from_this());
    cor = Game::Instance()->StartCoroutine(RoundSpawn(std::move(self), side));
}

// Spawns only the names queued when it starts.
engine::Routine ArenaRoundMode::RoundSpawn(std::shared_ptr<ArenaRoundMode> self, FactionType side) {
    const bool isT = side == FactionType::T;
    (isT ? self->isSpawningT : self->isSpawningVB) = true;
    (isT ? self->tCreateEnd : self->vbCreateEnd) = false;
    const std::size_t createCount = Queue(side).size();
    for (std::size_t i = 0; i < createCount; ++i) {
        // Waited in place (a nested routine would outlive this one when it is stopped).
        if (const float interval = self->SpawnInterval(side); interval > 0.0f) {
            co_await engine::WaitForSeconds(interval);
        } else {
            co_await engine::NextFrame();
        }
        self->SpawnNextOfQueue(side);
    }
    (isT ? self->isSpawningT : self->isSpawningVB) = false;
    (isT ? self->tCreateEnd : self->vbCreateEnd) = true;
    self->OnRoundSideSpawned(side);
    self->CheckRoundOver(); // a side may have no living member once all of it is in
}

bool ArenaRoundMode::SideWipedOut(FactionType side) const {
    const SettlementData& settlement = BattleData::Settlement;
    const bool entered = side == FactionType::T ? tCreateEnd : vbCreateEnd;
    const int32_t living = side == FactionType::T ? settlement.TCount : settlement.VBCount;
    const bool playerLives = IsPlayerSide(side) && !isPlayerIsDead;
    return entered && living <= 0 && !playerLives;
}

bool ArenaRoundMode::WinRound(FactionType side) {
    SettlementData& settlement = BattleData::Settlement;
    (side == FactionType::T ? settlement.TWinRound : settlement.VBWinRound) += 1;
    GameLog::Step("round end: " + EnumName(side));
    return CheckGameOver();
}

bool ArenaRoundMode::CheckGameOver() {
    const SettlementData& settlement = BattleData::Settlement;
    if (settlement.TWinRound >= levelData.killCount) {
        SendLevelEnd(GameOverState::TERWin);
        return true;
    }
    if (settlement.VBWinRound >= levelData.killCount) {
        SendLevelEnd(GameOverState::VBWin);
        return true;
    }
    SendUpdateUI();
    ResetRoundData();
    SendLevelEnd(GameOverState::NextRound);
    return false;
}

void ArenaRoundMode::ResetRoundData() {
    MatchData::UpdateWeaponType(RoundWeapons());
    for (FactionType side : {FactionType::T, FactionType::VB}) {
        std::deque<std::string>& queue = Queue(side);
        queue.clear();
        for (const auto& [name, info] : Datas(side)) {
            queue.push_back(name);
        }
    }
    SettlementData& settlement = BattleData::Settlement;
    settlement.TCount = 0;
    settlement.TCountTotal = 0;
    settlement.VBCount = 0;
    settlement.VBCountTotal = 0;
    settlement.PvpTKillCount = 0;
    settlement.PvpVBKillCount = 0;
    settlement.PvpCountdown = levelData.pvpGameTime;
}

void ArenaRoundMode::DelaySwitchNext() {
    switchNextCor = Game::DelayedCall([] { vp_GlobalEvent<>::Send("INPUT_WatcherSwitchNext"); }, 2.0f);
}

void ArenaRoundMode::StopSwitchNext() {
    Game::CancelCall(switchNextCor);
    switchNextCor = {};
}

} // namespace game
