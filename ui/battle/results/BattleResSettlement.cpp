/*
 * Turns a finished battle into what its result screen shows and what the save keeps. Campaign and
 * arena do this in two calls: a Compute call only reads the battle and the save, and a Settle call
 * then writes the pay and the settlement. The tower does both in one call. First-time rewards are
 * judged against the saved record, so ComputeCampaign has to run before the battle is settled.
 * SettleCampaign also fills in the weapon-energy part of its result, so a screen can draw that
 * part only afterwards.
 */
#include "ui/battle/results/BattleResSettlement.h"

#include "battle/BattleData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/config/GameConstDefine.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/save/SaveStore.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

LocalData& Saved() {
    return *GlobalData::localData;
}

// Adds the first-time rewards on top of result.gold, so the kill pay must already be in it. Called
// on a win only, which leaves the star count at 0 after a loss.
void FirstTimeRewards(CampaignResult& result, const FPSStarState& saved) {
    const GameConstDefine& constants = *GlobalData::constData;
    result.stars =
        static_cast<int32_t>(std::count(result.currGetStar.begin(), result.currGetStar.end(), true));
    const bool improving = saved.starCount < result.stars || !saved.isCrown;
    const std::array<int32_t, 3> starRewards{constants.Star1Rewrad, constants.Star2Rewrad,
                                             constants.Star3Rewrad};
    for (int32_t i = 0; i < 3; ++i) {
        const auto at = static_cast<size_t>(i);
        // A star pays when it is earned now and lies above the saved count. With 1 star saved and
        // 3 earned, i = 0 fails on 1 < 1 while i = 1 and i = 2 pass, so the second and third
        // rewards are added.
        result.firstGetStar[at] = result.currGetStar[at] && improving && saved.starCount < i + 1;
        result.gold += result.firstGetStar[at] ? starRewards[at] : 0;
    }
    // The crown goes by its own saved flag, so replaying a level that already has three stars can
    // still pay it.
    result.firstGetCrown = result.currGetCrown && !saved.isCrown;
    result.gold += result.firstGetCrown ? constants.CrownReward : 0;
}

// Picks the gun the first star feeds and the energy it will have; grants nothing.
void PlanWeaponEnergy(CampaignResult& result, FPSWeaponStateRules& rules) {
    const FPSShooterWeaponType gun = rules.GetCurrentLockWeapon();
    const WeaponsDefine* row = rules.GetWeaponDefine(gun);
    // Without a newly earned first star, a gun and its table row, the weapon fields keep their
    // defaults and the screen skips its energy step.
    if (!result.firstGetStar[0] || gun == FPSShooterWeaponType::None || row == nullptr) {
        return;
    }
    result.isShowWeaponAni = true;
    result.unlockWeaponType = gun;
    result.weaponEnergyBefore = rules.GetWeaponState(gun).energy;
    result.weaponEnergyCost = row->UnlockEnergyCost;
    // Energy is capped at the unlock cost. With 80 held, a reward of 30 and a cost of 100, the
    // target is 100 rather than 110 and the gun unlocks; with 40 held it is 70, and the bar ends
    // at 0.7.
    result.weaponPrgsTargetCount =
        std::min(result.weaponEnergyBefore + row->EnergyReward, row->UnlockEnergyCost);
    result.isUnlockWeapon = result.weaponPrgsTargetCount >= row->UnlockEnergyCost;
    // A cost of 0 can't be divided by, so the bar then counts as full.
    result.weaponPrgsTargetMax =
        row->UnlockEnergyCost > 0
            ? static_cast<float>(result.weaponPrgsTargetCount) / static_cast<float>(row->UnlockEnergyCost)
            : 1.0f;
}

// Records with equal kills and equal deaths compare as equal, so the stable sort leaves them in
// the order they were added.
bool KillsFirst(const MatchKDData& a, const MatchKDData& b) {
    if (a.killCount != b.killCount) {
        return a.killCount > b.killCount;
    }
    return a.deathCount < b.deathCount;
}

} // namespace

CampaignResult BattleResSettlement::ComputeCampaign(GameOverState state) {
    const SettlementData& settlement = BattleData::Settlement;
    CampaignResult result;
    FPSStarState saved;
    auto found = Saved().levelStarState.find(BattleData::Mode.playLevel);
    if (found != Saved().levelStarState.end()) {
        saved = found->second; // no record reads as no stars and no crown
    }
    result.isWin = state == GameOverState::VBWin;
    result.killTarget = BattleData::Mode.LevelData.tCount;
    result.killCount = settlement.KillCount;
    result.killHeadshot = settlement.KillHeadshotCount;
    for (int32_t i = 0; i < 3; ++i) {
        result.prevGetStar[static_cast<size_t>(i)] = saved.starCount > i;
    }
    result.prevGetCrown = saved.isCrown;
    const int32_t score = settlement.KillTargetScore;
    result.currGetStar = {result.isWin && score >= settlement.LevelStar1Score,
                          result.isWin && score >= settlement.LevelStar2Score,
                          result.isWin && score >= settlement.LevelStar3Score};
    result.currGetCrown = result.isWin && score >= settlement.LevelCrownScore && settlement.PvpCountdown >= 1;
    const GameConstDefine& constants = *GlobalData::constData;
    // This part is paid on a loss too. For example, 10 kills at 5 gold and 3 head shots at 2 gold
    // give 56.
    result.gold = result.killCount * constants.KillReward + result.killHeadshot * constants.HeadshotReward;
    if (result.isWin) {
        FirstTimeRewards(result, saved);
    }
    return result;
}

void BattleResSettlement::SettleCampaign(CampaignResult& result) {
    LocalData& saved = Saved();
    saved.SaveInOneBatch([&] {
        if (result.gold > 0) {
            IAPHandle::GetGold(result.gold, true, true);
        }
        if (auto rules = FPSWeaponStateRules::OfRun()) {
            // Planned before the grant below, because it reads the energy held now; granting first
            // would make the screen count up from too high a value.
            PlanWeaponEnergy(result, *rules);
            if (result.isShowWeaponAni && !result.isUnlockWeapon) {
                // The row can be used without a null check, since isShowWeaponAni is set only
                // after PlanWeaponEnergy has found it for this gun.
                const WeaponsDefine* row = rules->GetWeaponDefine(result.unlockWeaponType);
                IAPHandle::GetWeapon(result.unlockWeaponType, row->EnergyReward, true);
            } else if (result.isUnlockWeapon) {
                // Once the cost is reached, the gun itself is granted instead of more energy, and
                // it is equipped in the same batch.
                IAPHandle::GetWeapon(result.unlockWeaponType, -1, true);
                rules->SwitchWeaponEquipState(result.unlockWeaponType, true);
            }
        }
        BattleData::SettlementData(result.isWin ? LogLevelResult::win : LogLevelResult::failure, result.stars,
                                   result.currGetCrown);
    });
}

GameOverState BattleResSettlement::PlayerWinState() {
    const ModeData& mode = BattleData::Mode;
    return mode.IsPVPZombieMode || mode.playFaction == FactionType::VB ? GameOverState::VBWin
                                                                       : GameOverState::TERWin;
}

ArenaResult BattleResSettlement::ComputeArena(GameOverState state) {
    const SettlementData& settlement = BattleData::Settlement;
    ArenaResult result;
    result.pvpState = state;
    // The state names the winning side, not the player's outcome. Outside the zombie mode, TERWin
    // is a win for a player on T and a loss for one on VB.
    result.matchRes = state == PlayerWinState() ? LogLevelResult::win : LogLevelResult::failure;
    result.player.killCount = settlement.PvpPlayerKillCount;
    result.player.deathCount = settlement.PlayerDeathCount;
    result.player.name = Saved().playerName;
    result.player.isZombie = settlement.PlayerIsZombie;
    result.player.isT = BattleData::Mode.playFaction == FactionType::T;
    // The coins are worked out from the player's record, so its fields have to be filled before
    // this call.
    result.goldCount = MatchData::GetRewardCoin(result.player, result.matchRes == LogLevelResult::win);
    // Added first, so the stable sort keeps the player ahead of others with the same kills and
    // deaths.
    result.allKDs.push_back(result.player);
    for (const auto* records : {&MatchData::vbKDDatas, &MatchData::tKDDatas}) {
        for (const auto& [name, record] : *records) {
            result.allKDs.push_back(record);
        }
    }
    std::stable_sort(result.allKDs.begin(), result.allKDs.end(), KillsFirst);
    for (size_t i = 0; i < result.allKDs.size(); ++i) {
        MatchKDData& record = result.allKDs[i];
        // Ranks start at 1 and are set before the record is copied to its side's list, so they
        // count across both sides: the best of one side may carry rank 3.
        record.order = static_cast<int32_t>(i) + 1;
        const bool isPlayer = record.name == result.player.name;
        // The player's side comes from the battle mode, where anything but VB goes to the red
        // list; the others use their own record.
        const bool onT = isPlayer ? BattleData::Mode.playFaction != FactionType::VB : record.isT;
        (onT ? result.redKDs : result.blueKDs).push_back(record);
    }
    return result;
}

void BattleResSettlement::SettleArena(const ArenaResult& result) {
    Saved().SaveInOneBatch([&] {
        if (result.goldCount > 0) {
            IAPHandle::GetGold(result.goldCount, true, true);
        }
        BattleData::SettlementData(result.matchRes, 0, false);
    });
}

TowerResult BattleResSettlement::SettleTower(GameOverState state) {
    LocalData& saved = Saved();
    TowerResult result;
    result.isWin = state == GameOverState::VBWin;
    result.floor = saved.currFloor;
    // A floor without a row leaves the rewards empty, and the battle is still settled below.
    if (const TowerRewardDefine* row = GlobalData::tableData->GetTowerRewardByID(result.floor)) {
        // The shorter column sets the limit, so kinds and values stay paired: 4 kinds with 3
        // values give 3 rewards.
        const size_t count =
            std::min({row->Round1Rewards.size(), row->Round1Values.size(), TowerRewardSlots});
        for (size_t i = 0; i < count; ++i) {
            result.rewards.push_back({row->Round1Rewards[i], row->Round1Values[i]});
        }
    }
    saved.SaveInOneBatch([&] {
        // The rewards are returned on a loss as well, but granted only on a win.
        if (result.isWin) {
            for (const TowerReward& reward : result.rewards) {
                IAPHandle::GetGoods(static_cast<int32_t>(reward.goods), reward.count, true, false);
            }
        }
        BattleData::SettlementData(result.isWin ? LogLevelResult::win : LogLevelResult::failure, 0, false);
    });
    return result;
}

} // namespace game
