/*
 * Sets up one arena match and keeps its score in static state. InitData draws random bot rows,
 * picks the map, reads the player's weapons and spreads the rows over the two sides; a bot's name
 * is the key that ties its spawn data, table row, score record and respawn queue together. During
 * play BindBody links a spawned body to such a name, and the two CheckSettlement methods turn a
 * damage record back into it through AttackerName to book kills and deaths. A body must therefore
 * be bound before a hit of its can be credited.
 */
#include "battle/MatchData.h"

#include "battle/BattleData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/utils/EnumNames.h"
#include "core/framework/utils/Utils.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/LevelItem.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/config/GameConstDefine.h"
#include "data/enums/ModeFunctionType.h"
#include "data/global/GlobalData.h"
#include "data/level/LevelAreaData.h"
#include "data/save/LocalData.h"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

// Searches twice. The first pass wants an item that fits the slot and is marked equipped in the
// save; the second settles for the first item in list order that fits, so a save without a pick
// for this slot still yields a weapon. When nothing fits, the result is the enum's zero value. The
// list may be empty, because front() is used inside decltype and never runs.
template <class Items, class States>
auto EquippedOfSlot(const Items& items, const States& states, FPSWeaponEquipState slot) {
    using Type = decltype(items.front().type);
    for (const auto& item : items) {
        auto saved = states.find(item.type);
        if (item.IsEquipToSlot(slot) && saved != states.end() && saved->second.equiped) {
            return item.type;
        }
    }
    for (const auto& item : items) {
        if (item.IsEquipToSlot(slot)) {
            return item.type;
        }
    }
    return Type{};
}

void AddToSide(const BotsDefine& row, bool isT, const LevelInfoPVPModeData& maps) {
    // Drawn anew for each bot, from the map held in PvpModeData, which has to be set by then.
    AISingleTData entry =
        isT ? maps.GetTMoudleData(MatchData::PvpModeData) : maps.GetVBMoudleData(MatchData::PvpModeData);
    auto& datas = isT ? MatchData::matchTDatas : MatchData::matchVBDatas;
    auto& infos = isT ? MatchData::tBotsInfo : MatchData::vbBotsInfo;
    auto& records = isT ? MatchData::tKDDatas : MatchData::vbKDDatas;
    const std::string name(row.RobotName);
    // The name is the key in all three maps, so it has to be unique on its side: a repeated one
    // would overwrite the earlier bot's entries and still be queued a second time. Queuing the
    // name here makes the side's spawn condition true from the start of the match, in the same way
    // a later death does.
    datas.insert_or_assign(name, AIInfoData(row, entry));
    infos.insert_or_assign(name, row);
    MatchKDData record;
    record.name = name;
    record.isT = isT;
    records.insert_or_assign(name, record);
    (isT ? MatchData::deathT : MatchData::deathVB).push_back(name);
}

} // namespace

AISingleTData MatchData::GetRandomAIData(FactionType faction) {
    const LevelInfoPVPModeData& maps = *GlobalData::assets->levelPvpData;
    return faction == FactionType::VB ? maps.GetVBMoudleData(PvpModeData) : maps.GetTMoudleData(PvpModeData);
}

std::vector<BotsDefine> MatchData::GetRandomBotsInfo(int32_t count) {
    const std::vector<BotsDefine>& rows = GlobalData::tableData->Bots;
    if (count > static_cast<int32_t>(rows.size())) {
        throw MatchRosterError("match-making needs " + std::to_string(count) +
                               " rows of the \"Bots\" table, it has " + std::to_string(rows.size()));
    }
    // Row indexes are shuffled instead of the rows, so the shared table keeps its order and no row
    // can be drawn twice. With 4 rows and an order of 2, 0, 3, 1, a count of 3 returns rows 2, 0
    // and 3.
    std::vector<int32_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    Utils::Shuffle(order);
    std::vector<BotsDefine> picked;
    for (int32_t i = 0; i < count; ++i) {
        picked.push_back(rows[static_cast<size_t>(order[static_cast<size_t>(i)])]);
    }
    return picked;
}

void MatchData::InitData(PVPMatchMode mode, SceneType map, LevelType modeType, FactionType type) {
    const int32_t perSide = static_cast<int32_t>(mode);
    // Refused before anything of the last match is replaced.
    std::vector<BotsDefine> rows = GetRandomBotsInfo(perSide * 2 - 1);
    const LevelInfoPVPModeData& maps = *GlobalData::assets->levelPvpData;
    const LevelPVPData* chosen = maps.GetPVPLevelInfo(map, modeType);
    // A map that is not found leaves an empty record here, not the one of the last match. The
    // assignment has to come before the AddToSide loop, which takes spawn entries from it.
    PvpModeData = chosen != nullptr ? *chosen : LevelPVPData{};
    MatchBotTimeCurrent = 1.0f;
    UpdateWeaponType(modeType);
    currentFactionType = type;
    deathT.clear();
    deathVB.clear();
    deathZombie.clear();
    matchTDatas.clear();
    matchVBDatas.clear();
    matchZombieDatas.clear();
    tBotsInfo.clear();
    vbBotsInfo.clear();
    tKDDatas.clear();
    vbKDDatas.clear();
    // Instance ids belong to the bodies of one match; an old entry could credit a hit to a bot of
    // the previous roster.
    bodyNames.clear();
    // The player takes one place on the chosen side, so that side gets one bot fewer. ThreeVThree
    // draws 5 rows: for a VB player rows 0 to 2 go to T and rows 3 and 4 to VB; otherwise T gets
    // rows 0 and 1 and VB the other three.
    const int32_t tBots = type == FactionType::VB ? perSide : perSide - 1;
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        AddToSide(rows[static_cast<size_t>(i)], i < tBots, maps);
    }
    if (modeType == LevelType::PVPBlasting) {
        SetBombSites();
    }
}

void MatchData::SetBombSites() {
    const std::vector<LevelAreaData>* areas =
        PvpModeData.levelData ? &PvpModeData.levelData->data.areas : nullptr;
    // The higher of the two indexes sets the minimum: 22 areas pass, 21 are refused. The null test
    // comes first because a match without level data has no list to measure.
    if (areas == nullptr || areas->size() < BombSiteBIndex + 1) {
        throw MatchRosterError("the bomb map \"" + EnumName(PvpModeData.sceneType) + "\" needs " +
                               std::to_string(BombSiteBIndex + 1) + " areas for its bomb sites");
    }
    auto bomb = FPSTimeBombControl::Instance();
    bomb->blastingInstallAreaOne = (*areas)[BombSiteAIndex].position;
    bomb->blastingInstallAreaTwo = (*areas)[BombSiteBIndex].position;
}

AISingleTData MatchData::GetRandomZombie() {
    return GlobalData::assets->levelPvpData->GetZombieMoudleData(PvpModeData);
}

void MatchData::UpdateWeaponType(LevelType modeType) {
    // All four picks are cleared first, so a kind the mode forbids does not keep the weapon of an
    // earlier match. The early return below leaves them at None as well.
    CurrentMainWeapon = FPSShooterWeaponType::None;
    CurrentSniperWeapon = FPSShooterWeaponType::None;
    CurrentShotGunWeapon = FPSShooterWeaponType::None;
    CurrentMeleeWeapon = FPSMeleeWeaponType::None;
    if (!GlobalData::assets || GlobalData::localData == nullptr) {
        return;
    }
    const WeaponInfo& weapons = *GlobalData::assets->weaponData;
    const LocalData& saved = *GlobalData::localData;
    auto allowed = [modeType](ModeFunctionType func) { return GlobalData::IsFunEnabled(func, modeType); };
    if (allowed(ModeFunctionType::WeaponRifie)) {
        CurrentMainWeapon = EquippedOfSlot(weapons.shooterWeapons, saved.shotWeaponState,
                                           FPSWeaponEquipState::Equip2MainSlot);
    }
    if (allowed(ModeFunctionType::WeaponSniper)) {
        CurrentSniperWeapon = EquippedOfSlot(weapons.shooterWeapons, saved.shotWeaponState,
                                             FPSWeaponEquipState::Equip2SniperSlot);
    }
    if (allowed(ModeFunctionType::WeaponShotgun)) {
        CurrentShotGunWeapon = EquippedOfSlot(weapons.shooterWeapons, saved.shotWeaponState,
                                              FPSWeaponEquipState::Equip2ShotgunSlot);
    }
    if (allowed(ModeFunctionType::WeaponMelee)) {
        CurrentMeleeWeapon = EquippedOfSlot(weapons.meleeWeapons, saved.meleeWeaponState,
                                            FPSWeaponEquipState::Equip2MeleeSlot);
    }
}

void MatchData::BindBody(int32_t instanceId, const std::string& name) {
    // Binding an id again replaces its name, so the latest bot to use a body gets the credit.
    bodyNames.insert_or_assign(instanceId, name);
}

std::string MatchData::AttackerName(const kit::Attacker& attacker) {
    if (attacker.kind != kit::Attacker::Kind::Body) {
        return {};
    }
    auto found = bodyNames.find(attacker.instanceId);
    return found == bodyNames.end() ? std::string() : found->second;
}

bool MatchData::CreditKill(const kit::DamageInfo& damage, bool victimIsT, const std::string& victimName) {
    SettlementData& settlement = BattleData::Settlement;
    const std::string killerName = AttackerName(damage.attacker);
    // Raises the side's total and the killer's own count together, or neither when the name has no
    // record on that side. The result tells the caller whether to try the other side.
    auto credit = [&killerName](std::map<std::string, MatchKDData>& records, int32_t& sideKills) {
        auto killer = records.find(killerName);
        if (killer == records.end()) {
            return false;
        }
        sideKills += 1;
        killer->second.LogKill(1);
        return true;
    };
    // The side opposite the victim is tried first: for a dead T bot that is vbKDDatas with
    // PvpVBKillCount.
    if (credit(victimIsT ? vbKDDatas : tKDDatas,
               victimIsT ? settlement.PvpVBKillCount : settlement.PvpTKillCount)) {
        return true;
    }
    // In the free-for-all everyone is fair game, teammates included; a soldier's own blast is not a kill.
    return BattleData::Mode.IsPVPPersonalMode && killerName != victimName &&
           credit(victimIsT ? tKDDatas : vbKDDatas,
                  victimIsT ? settlement.PvpTKillCount : settlement.PvpVBKillCount);
}

void MatchData::CheckSettlementData(FactionType faction, const kit::DamageInfo& damage,
                                    const std::string& deathName) {
    if (faction != FactionType::T && faction != FactionType::VB) {
        return;
    }
    const bool deadIsT = faction == FactionType::T;
    SettlementData& settlement = BattleData::Settlement;
    (deadIsT ? settlement.TCount : settlement.VBCount) -= 1;
    // Bot kills are booked here and the player's further down, since AttackerName gives no roster
    // name for the player. The return value is not needed: the death below counts whoever caused
    // it.
    CreditKill(damage, deadIsT, deathName);
    auto& dead = deadIsT ? tKDDatas : vbKDDatas;
    auto victim = dead.find(deathName);
    if (victim != dead.end()) {
        victim->second.LogDeath(1);
    }
    // The player's kill goes to the total of the side opposite the victim, and to the player's own
    // count.
    if (damage.attacker.isPlayer()) {
        (deadIsT ? settlement.PvpVBKillCount : settlement.PvpTKillCount) += 1;
        settlement.PvpPlayerKillCount += 1;
    }
    (deadIsT ? deathT : deathVB).push_back(deathName);
}

void MatchData::CheckSettlementPlayerData(const kit::DamageInfo& damage) {
    if (currentFactionType != FactionType::VB && currentFactionType != FactionType::T) {
        return;
    }
    // nothing for a trap, the player's own grenade or a stranger
    if (CreditKill(damage, currentFactionType == FactionType::T, std::string())) {
        BattleData::Settlement.PlayerDeathCount += 1;
    }
}

int32_t MatchData::GetMaxKillCount() {
    // Starting from 0 makes 0 the answer when both sides are empty.
    int32_t most = 0;
    for (const auto* records : {&tKDDatas, &vbKDDatas}) {
        for (const auto& [name, record] : *records) {
            most = std::max(most, record.killCount);
        }
    }
    return most;
}

int32_t MatchData::GetRewardCoin(const MatchKDData& data, bool isWin) {
    const GameConstDefine& constants = *GlobalData::constData;
    // Deaths weigh double after a defeat. If the base were 50, a kill worth 10 and a death worth
    // -5, then 3 kills and 4 deaths would give 50 + 30 - 20 = 60 for a win and 50 + 30 - 40 = 40
    // for a loss. The sum is held at 0 or above, so a bad match cannot cost coins.
    const int32_t coin = constants.PVPRewardBase + data.killCount * constants.PVPKillReward +
                         data.deathCount * (isWin ? 1 : 2) * constants.PVPDeadthReward;
    return std::max(coin, 0);
}

} // namespace game
