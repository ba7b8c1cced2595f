#include "battle/modes/ArenaModeBase.h"

#include "actors/SpawnedBody.h"
#include "actors/soldier/AIShooter.h"
#include "battle/BattleScreens.h"
#include "battle/FPSAIControl.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/singletons/Game.h"
#include "data/config/DefaultConfigData.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Waits.h"

namespace game {

std::deque<std::string>& ArenaModeBase::Queue(FactionType side) {
    return side == FactionType::T ? MatchData::deathT : MatchData::deathVB;
}

std::map<std::string, AIInfoData>& ArenaModeBase::Datas(FactionType side) {
    return side == FactionType::T ? MatchData::matchTDatas : MatchData::matchVBDatas;
}

bool ArenaModeBase::IsResultState() {
    const GameOverState state = BattleData::Mode.state;
    return state == GameOverState::VBWin || state == GameOverState::TERWin;
}

bool ArenaModeBase::PlayerIsDead() {
    return FPSPlayerControl::Instance()->playerHealthMgr->isDead();
}

engine::Ref<engine::GameObject> ArenaModeBase::SpawnSoldier(const AIInfoData& info, FactionType faction,
                                                            const engine::Ref<engine::Transform>& customPos) {
    engine::Ref<engine::GameObject> body = FPSAIControl::Instance()->SpwanPersonAI(
        info.aISingleTData, info.botsDefine, faction,
        [weak = weak_from_this()](const kit::DamageInfo& damage,
                                  const engine::Ref<engine::GameObject>& dead) {
            if (auto self = weak.lock()) {
                static_cast<ArenaModeBase&>(*self).OnBotDeath(damage, dead);
            }
        },
        customPos);
    if (body) {
        MatchData::BindBody(body->GetInstanceID(), std::string(info.botsDefine.RobotName));
    }
    return body;
}

engine::Ref<engine::GameObject> ArenaModeBase::SpawnNextOfQueue(FactionType side) {
    std::deque<std::string>& queue = Queue(side);
    if (queue.empty()) {
        return nullptr;
    }
    const std::string name = queue.front();
    queue.pop_front();
    auto& datas = Datas(side);
    auto found = datas.find(name);
    if (found == datas.end()) {
        GameLog::Failure("the roster has no entry for the queued bot \"" + name + "\"");
        return nullptr;
    }
    SettlementData& settlement = BattleData::Settlement;
    (side == FactionType::T ? settlement.TCount : settlement.VBCount) += 1;
    (side == FactionType::T ? settlement.TCountTotal : settlement.VBCountTotal) += 1;
    PrepareEntry(side, found->second);
    return SpawnSoldier(found->second, side, nullptr);
}

void ArenaModeBase::StartQueueSpawn(FactionType side) {
    if (Queue(side).empty()) {
        return;
    }
    engine::Coroutine& cor = side == FactionType::T ? spawnTCor : spawnVBCor;
    Game::CancelCall(cor);
    auto self = std::static_pointer_cast<ArenaModeBase>(shared_from_this());
    cor = Game::Instance()->StartCoroutine(QueueSpawn(std::move(self), side));
}

float ArenaModeBase::SpawnInterval(FactionType side) const {
    return side == FactionType::T ? tSpawnDuration : vbSpawnDuration;
}

// Ends when the queue is empty; a name queued while it waits is spawned by this run.
engine::Routine ArenaModeBase::QueueSpawn(std::shared_ptr<ArenaModeBase> self, FactionType side) {
    bool& spawning = side == FactionType::T ? self->isSpawningT : self->isSpawningVB;
    spawning = true;
    while (!Queue(side).empty()) {
        // Waited in place (a nested routine would outlive this one when it is stopped).
        if (const float interval = self->SpawnInterval(side); interval > 0.0f) {
            co_await engine::WaitForSeconds(interval);
        } else {
            co_await engine::NextFrame();
        }
        if (self->SpawnNextOfQueue(side)) {
            self->OnQueueSpawn(side);
        }
    }
    spawning = false;
}

std::optional<AIBodyIdentity> ArenaModeBase::SettleSoldierDeath(const kit::DamageInfo& damage,
                                                                const engine::Ref<engine::GameObject>& body) {
    std::optional<AIBodyIdentity> soldier = IdentityOf(body);
    if (!soldier) {
        return std::nullopt;
    }
    MatchData::CheckSettlementData(soldier->faction, damage, soldier->botName);
    SendAddKillInfo(soldier->faction, soldier->botName, damage);
    SendUpdateUI();
    return soldier;
}

bool ArenaModeBase::SettlePlayerDeath(const kit::DamageInfo& damage) {
    LevelModeBase::OnPlayerGetDamage(damage);
    if (!PlayerIsDead() || isPlayerIsDead) {
        return false;
    }
    isPlayerIsDead = true;
    MatchData::CheckSettlementPlayerData(damage);
    const LocalData* saved = GlobalData::localData;
    SendAddKillInfo(BattleData::Mode.playFaction, saved != nullptr ? saved->playerName : std::string(),
                    damage);
    GameLog::Step("player died");
    SendUpdateUI();
    return true;
}

void ArenaModeBase::DropGun(const engine::Ref<engine::GameObject>& body) {
    engine::Ref<AIShooter> soldier = body ? body->GetComponent<AIShooter>() : nullptr;
    if (!soldier) {
        return;
    }
    FPSAIControl::Instance()->SpawnAIDropWeapon(soldier->transform()->position(), soldier->lastWeaponType,
                                                soldier->weaponClipSize, soldier->weaponClipSize,
                                                DefaultConfigData::PVPAIDropWeaponMax);
}

void ArenaModeBase::ShowWeaponPick() {
    BattleScreens::Get().ShowPVPSelectWeaponUI();
}

void ArenaModeBase::HideWeaponPick() {
    BattleScreens::Get().HidePVPSelectWeaponUI();
}

void ArenaModeBase::BecomeWatcher() {
    FPSPlayerControl::Instance()->BecomeWatcher();
}

} // namespace game
