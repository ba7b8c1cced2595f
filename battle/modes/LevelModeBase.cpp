#include "battle/modes/LevelModeBase.h"

#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/FPSBattleAudioControl.h"
#include "battle/FPSBattleControl.h"
#include "battle/modes/MissionMode.h"
#include "battle/modes/PVPBlastingMode.h"
#include "battle/modes/PVPEliminationMode.h"
#include "battle/modes/PVPSkyscraperMode.h"
#include "battle/modes/PVPTeamMode.h"
#include "battle/modes/PVPZombieMode.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/singletons/Game.h"
#include "data/config/BotsDefine.h"
#include "data/enums/KillWeaponType.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Waits.h"

#include <algorithm>

namespace game {

std::shared_ptr<LevelModeBase> LevelModeBase::GetLevelMode(LevelType mode) {
    switch (mode) {
    case LevelType::Skyscraper:
        return std::make_shared<PVPSkyscraperMode>();
    case LevelType::PVPTeam:
        return std::make_shared<PVPTeamMode>();
    case LevelType::PVPMelee:
        return std::make_shared<PVPMeleeMode>();
    case LevelType::PVPSniper:
        return std::make_shared<PVPSniperMode>();
    case LevelType::PVPPersonal:
        return std::make_shared<PVPPersonalMode>();
    case LevelType::PVPElimination:
        return std::make_shared<PVPEliminationMode>();
    case LevelType::PVPBlasting:
        return std::make_shared<PVPBlastingMode>();
    case LevelType::PVPZombie:
        return std::make_shared<PVPZombieMode>();
    default:
        return std::make_shared<MissionMode>();
    }
}

void LevelModeBase::InitLevel(const LevelSingleData& data) {
    levelData = data;
    objIDAccumulator = DefaultPlayerID;
    waitTime = 1.0f;
    tSpawnDuration = data.tSpawnDuration;
    vbSpawnDuration = data.vbSpawnDuration;
    kit::HealthControllerBase& hurt = *FPSPlayerControl::Instance()->playerHealthMgr;
    hurt.onReceiveDamage.RemoveAllListeners();
    hurt.onReceiveDamage.AddListener([weak = weak_from_this()](const kit::DamageInfo& damage) {
        if (auto self = weak.lock()) {
            self->OnPlayerGetDamage(damage);
        }
    });
}

void LevelModeBase::EnabledLevel() {
    isPlayerIsDead = false;
    isActive = true;
    SendUpdateUI();
}

void LevelModeBase::OnPlayerGetDamage(const kit::DamageInfo& damage) {
    FPSBattleAudioControl::Instance()->PlayPlayerGetDamage();
    if (damage.sender) {
        vp_GlobalEvent<engine::Vector3>::Send("BATTLE_UpdateDamageDir", damage.sender->position());
    }
    vp_GlobalEvent<>::Send("BATTLE_UpdatePlayerHealth");
    vp_GlobalEvent<>::Send("BATTLE_GetDamage2DEffect");
}

bool LevelModeBase::HandlePlayerDeath(const kit::DamageInfo& damage) {
    if (!FPSPlayerControl::Instance()->playerHealthMgr->isDead() || isPlayerIsDead) {
        return false;
    }
    isPlayerIsDead = true;
    const ModeData& mode = BattleData::Mode;
    const LocalData* saved = GlobalData::localData;
    SendAddKillInfo(mode.playFaction, saved != nullptr ? saved->playerName : std::string(), damage);
    GameLog::Step("player died");
    FPSPlayerControl::Instance()->SpawnRagdoll(FPSPlayerControl::SideRagdoll(), true);
    SendLevelEnd(GameOverState::AdTryAgain);
    return true;
}

void LevelModeBase::StopSpawnT() {
    Game::CancelCall(spawnTCor);
    spawnTCor = {};
    isSpawningT = false;
}

void LevelModeBase::StopSpawnVB() {
    Game::CancelCall(spawnVBCor);
    spawnVBCor = {};
    isSpawningVB = false;
}

bool LevelModeBase::IsPvpModeOver() const {
    const SettlementData& settlement = BattleData::Settlement;
    return settlement.PvpCountdown <= 0 || settlement.PvpTKillCount >= levelData.killCount ||
           settlement.PvpVBKillCount >= levelData.killCount;
}

void LevelModeBase::SendUpdateUI() {
    vp_GlobalEvent<LevelType>::Send("BATTLE_UpdateLevelModeUI", BattleData::Mode.playMode);
}

void LevelModeBase::SendLevelEnd(GameOverState state) {
    vp_GlobalEvent<GameOverState>::Send(FPSBattleControl::CheckGameOverEvent, state);
}

void LevelModeBase::SendAddKillInfo(FactionType faction, const std::string& killed,
                                    const kit::DamageInfo& damage) {
    std::string line = "kill: " + damage.damageType + " killed " + killed + " with " +
                       EnumName(static_cast<KillWeaponType>(damage.killWeapon));
    if (damage.isHeadshot()) {
        line += " head shot";
    }
    GameLog::Step(line);
    vp_GlobalEvent<FactionType, std::string, kit::DamageInfo>::Send("BATTLE_AddKillInfo", faction, killed,
                                                                    damage);
}

void LevelModeBase::StartTime() {
    SendUpdateUI();
    StopTime();
    waitCor = Game::Instance()->StartCoroutine(BattleClock(shared_from_this()));
}

void LevelModeBase::StopTime() {
    Game::CancelCall(waitCor);
    waitCor = {};
}

// With a clock of 60 the updates show 59 ... 0, and the clock's end runs when it reaches -1.
engine::Routine LevelModeBase::BattleClock(std::shared_ptr<LevelModeBase> self) {
    SettlementData& settlement = BattleData::Settlement;
    if (settlement.PvpCountdown < 0) {
        co_return;
    }
    while (true) {
        co_await engine::WaitForSeconds(self->waitTime);
        settlement.PvpCountdown -= 1;
        self->SendUpdateUI();
        self->CheckCountdown();
        if (settlement.PvpCountdown < 0) {
            self->CheckCountdownOver();
            co_return;
        }
    }
}

// level spawning

void LevelModeBase::FillPicker(std::vector<AISingleTData> entries, WeightNum<AISingleTData>& picker) const {
    if (entries.empty()) {
        return;
    }
    if (levelData.isApplySortList) {
        std::stable_sort(entries.begin(), entries.end(), [](const AISingleTData& a, const AISingleTData& b) {
            return a.sortIndex < b.sortIndex;
        });
    }
    std::vector<float> weights;
    for (AISingleTData& entry : entries) {
        entry.mouldData.ClampData();
        weights.push_back(static_cast<float>(entry.weight));
    }
    picker.InitData(std::move(entries), std::move(weights));
}

bool LevelModeBase::SpawnCondition(FactionType side) const {
    const SettlementData& settlement = BattleData::Settlement;
    if (side == FactionType::T) {
        return !levelData.t.empty() && settlement.TCount < levelData.tCountMax &&
               (settlement.TCountTotal < levelData.tCount || levelData.tCount < 0);
    }
    return !levelData.vb.empty() && settlement.VBCount < levelData.vbCountMax &&
           (settlement.VBCountTotal < levelData.vbCount || levelData.vbCount < 0);
}

std::string_view LevelModeBase::SpawnName(FactionType side, const AISingleTData& entry) const {
    (void)side;
    (void)entry;
    return "Bot";
}

bool LevelModeBase::CountDeathAndCheckEnd(FactionType deathAIFaction) {
    SettlementData& settlement = BattleData::Settlement;
    if (deathAIFaction == FactionType::T) {
        settlement.TCount -= 1;
    } else if (deathAIFaction == FactionType::VB) {
        settlement.VBCount -= 1;
    }
    SendUpdateUI();
    if (settlement.KillCount < levelData.killCount) {
        return false;
    }
    SendLevelEnd(deathAIFaction == FactionType::T ? GameOverState::VBWin : GameOverState::TERWin);
    return true;
}

void LevelModeBase::RefillAfterDeath(FactionType deathAIFaction) {
    if (deathAIFaction == FactionType::T && !isSpawningT) {
        StartSpawnT();
    } else if (deathAIFaction == FactionType::VB && !isSpawningVB) {
        StartSpawnVB();
    }
}

void LevelModeBase::StartSpawn(FactionType side) {
    if (!SpawnCondition(side)) {
        return;
    }
    engine::Coroutine& cor = side == FactionType::T ? spawnTCor : spawnVBCor;
    Game::CancelCall(cor);
    cor = Game::Instance()->StartCoroutine(SpawnSide(shared_from_this(), side));
}

// The first bot of a side comes one spawn interval after the start; the condition is checked
// before each wait.
engine::Routine LevelModeBase::SpawnSide(std::shared_ptr<LevelModeBase> self, FactionType side) {
    const bool isT = side == FactionType::T;
    (isT ? self->isSpawningT : self->isSpawningVB) = true;
    while (self->SpawnCondition(side)) {
        const float interval = isT ? self->tSpawnDuration : self->vbSpawnDuration;
        if (interval <= 0.0f) {
            co_await engine::NextFrame();
        } else {
            co_await engine::WaitForSeconds(interval);
        }
        self->SpawnBot(side);
    }
    (isT ? self->isSpawningT : self->isSpawningVB) = false;
}

void LevelModeBase::SpawnBot(FactionType side) {
    const bool isT = side == FactionType::T;
    SettlementData& settlement = BattleData::Settlement;
    (isT ? settlement.TCount : settlement.VBCount) += 1;
    (isT ? settlement.TCountTotal : settlement.VBCountTotal) += 1;
    const AISingleTData entry = (isT ? tDatas : vbDatas).GetData(levelData.isApplyWeightRandom);
    BotsDefine row;
    row.RobotName = SpawnName(side, entry);
    row.RobotCountry = CountryType::UN;
    row.RobotSerNum = ++objIDAccumulator;
    FPSAIControl::Instance()->SpwanPersonAI(
        entry, row, side,
        [weak = weak_from_this()](const kit::DamageInfo& damage,
                                  const engine::Ref<engine::GameObject>& body) {
            if (auto self = weak.lock()) {
                self->OnBotDeath(damage, body);
            }
        },
        nullptr);
}

} // namespace game
