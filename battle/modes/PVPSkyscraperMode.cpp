/*
 * Runs one tower floor as a race between a kill count and the clock. EnabledLevel holds the floor
 * back until the buff choice closes, and StartLevel then starts both sides' spawning and the
 * countdown. Bot deaths go through OnBotDeath, which counts enemy kills, charges gold for lost
 * hostages and refills the side while the floor goes on. Reaching the kill count ends the floor
 * through CountDeathAndCheckEnd; running out of time ends it in CheckCountdownOver.
 */
#include "battle/modes/PVPSkyscraperMode.h"

#include "actors/SpawnedBody.h"
#include "battle/BattleData.h"
#include "battle/BattleScreens.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"

#include <algorithm>

namespace game {

void PVPSkyscraperMode::InitLevel(const LevelSingleData& data) {
    LevelModeBase::InitLevel(data);
    FillPicker(data.t, tDatas);
    FillPicker(data.vb, vbDatas);
}

void PVPSkyscraperMode::EnabledLevel() {
    LevelModeBase::EnabledLevel();
    if (BattleData::Settlement.IsAdRetryGame) {
        StartLevel(); // the continue after the advertisement: no second buff choice
        return;
    }
    // The callback holds only a weak reference, so an open buff choice does not keep the mode
    // alive; if the mode is gone by then, closing it does nothing.
    BattleScreens::Get().ShowBattleBuffUI([weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            std::static_pointer_cast<PVPSkyscraperMode>(self)->StartLevel();
        }
    });
}

void PVPSkyscraperMode::DisabledLevel() {
    LevelModeBase::DisabledLevel();
    StopSpawnT();
    StopSpawnVB();
    StopTime();
}

void PVPSkyscraperMode::StartLevel() {
    if (!isActive) {
        return; // the battle ended while the buff choice was open
    }
    StartSpawnT();
    StartSpawnVB();
    StartTime();
}

void PVPSkyscraperMode::OnPlayerGetDamage(const kit::DamageInfo& damage) {
    LevelModeBase::OnPlayerGetDamage(damage);
    HandlePlayerDeath(damage);
}

std::string_view PVPSkyscraperMode::SpawnName(FactionType side, const AISingleTData& entry) const {
    // SendCostPlayerGold compares the name with this same literal, so the two must stay equal. A
    // hostage model on side T is named like any other bot.
    return side == FactionType::VB && entry.mouldData.modelType == AIModelType::Hostage ? "Hostage" : "Bot";
}

void PVPSkyscraperMode::OnBotDeath(const kit::DamageInfo& damage,
                                   const engine::Ref<engine::GameObject>& body) {
    const std::optional<AIBodyIdentity> bot = IdentityOf(body);
    if (!bot) {
        return;
    }
    SendAddKillInfo(bot->faction, bot->botName, damage);
    const bool over =
        CheckGameOver(bot->faction, BattleData::IsHeadshotTarget(damage.reaction_id), bot->botName);
    if (!over) {
        RefillAfterDeath(bot->faction);
    }
}

bool PVPSkyscraperMode::CheckGameOver(FactionType deathAIFaction, bool isHeadshot,
                                      const std::string& botName) {
    SettlementData& settlement = BattleData::Settlement;
    const bool ownSide = BattleData::Mode.IsSameFaction(deathAIFaction);
    // Neutral deaths count as no kill, and neither do losses on the player's own side.
    if (deathAIFaction != FactionType::Neutral && !ownSide) {
        settlement.KillCount += 1;
        settlement.KillHeadshotCount += isHeadshot ? 1 : 0;
    }
    if (ownSide) {
        SendCostPlayerGold(botName);
    }
    return CountDeathAndCheckEnd(deathAIFaction);
}

void PVPSkyscraperMode::SendCostPlayerGold(const std::string& botName) {
    LocalData* saved = GlobalData::localData;
    // Other allies cost nothing, and without save data neither the charge nor its display takes
    // place.
    if (botName != "Hostage" || saved == nullptr) {
        return;
    }
    // Gold stops at zero: 250 becomes 150, while 60 becomes 0 and not -40.
    saved->SaveGoldBackScene(std::max(0, saved->playerGold - HostageCost), false);
    vp_GlobalEvent<int32_t, bool>::Send("BATTLE_AddCostGoldInfo", HostageCost, false);
}

void PVPSkyscraperMode::CheckCountdownOver() {
    // With a killCount of 20, time running out at 19 kills loses the floor. At 20 nothing is sent
    // here, because the twentieth kill has already sent the win.
    if (BattleData::Settlement.KillCount < levelData.killCount) {
        // Lost on time: the side opposite the player wins.
        SendLevelEnd(BattleData::Mode.playFaction == FactionType::T ? GameOverState::VBWin
                                                                    : GameOverState::TERWin);
    }
}

} // namespace game
