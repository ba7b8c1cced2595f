#include "data/save/LocalData.h"
#include "data/save/SavedValueRanges.h"

#include "core/framework/utils/Utils.h"

#include <algorithm>

#include "core/framework/utils/EnumNames.h"
#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Log.h"

namespace game {

namespace {

// Content the saved game cannot resolve is reported and survived: the weapon starts locked.
void ReportWeaponWithoutRow(std::string_view kind, std::string_view weapon, std::string_view table) {
    engine::Log::Game(engine::LogLevel::Error, std::string(kind) + " \"" + std::string(weapon) +
                                                   "\" of the weapon data has no \"" + std::string(table) +
                                                   "\" row; its saved state starts locked");
}

} // namespace

void LocalData::ReadNewStarRewardState() {
    newStarRewardState = Load(ZQ_NewStarRewardState, NewStarRewardState(GetAllCurrentStar()));
    rules.UpdateStarRewardState(newStarRewardState);
}

void LocalData::ResetNewStarRewardState() {
    newStarRewardState = NewStarRewardState(GetAllCurrentStar());
    rules.InitStarState(newStarRewardState);
}

void LocalData::ReadPlayerAttribute() {
    playerBaseAttribute = LoadRecordOrNew<PlayerBaseAttribute>(ZQ_PlayerBaseAttribute);
}

void LocalData::ResetPlayerAttribute() {
    playerBaseAttribute = PlayerBaseAttribute{};
    guard.Write([this] { store.Delete(ZQ_PlayerBaseAttribute); });
}

void LocalData::ReadTaskState() {
    taskState = Load(ZQ_TaskData, TaskState{});
    SetTaskState();
}

void LocalData::ResetTaskState() {
    taskState = TaskState{};
    rules.InitTaskState(taskState, true, true, true);
    taskState.dailyRollTime = NowSeconds();
    taskState.weeklyRollTime = taskState.dailyRollTime;
}

void LocalData::ReadPVPMapData() {
    pvpMapState = Load(ZQ_PVPMapUnlcokData, PVPMapDictionary{});
    for (LevelType mode : content.arenaModes) {
        auto found = pvpMapState.find(mode);
        if (found != pvpMapState.end()) {
            rules.UpdatePVPMapData(found->second);
        } else {
            rules.InitPVPMapData(pvpMapState[mode], mode);
        }
    }
}

void LocalData::ResetPVPMapData() {
    pvpMapState.clear();
    for (LevelType mode : content.arenaModes) {
        rules.InitPVPMapData(pvpMapState[mode], mode);
    }
}

void LocalData::ReadFunctionState() {
    functionState = LoadRecordOrNew<FunctionState>(ZQ_FunctionFireOpenState);
}

void LocalData::ResetFunctionState() {
    functionState = FunctionState{};
    guard.Write([this] { store.Delete(ZQ_FunctionFireOpenState); });
}

void LocalData::ReadClimbTowerState() {
    climbTowerState = Load(ZQ_ClimbTowerData, ClimbTowerState{});
}

void LocalData::ResetClimbTowerState() {
    climbTowerState = ClimbTowerState{};
    climbTowerState.InitState(config.GameConst.empty() ? 0 : config.GameConst.front().TowerMaxLevel);
}

void LocalData::ReadMilitaryRankState() {
    militaryRankAwardState = Load(ZQ_MilitaryRankAwardData, MilitaryRankAwardState{});
    rules.CheckMilitaryRankUpdate(militaryRankAwardState);
}

void LocalData::ResetMilitaryRankState() {
    militaryRankAwardState = MilitaryRankAwardState{};
    rules.InitMilitaryRankState(militaryRankAwardState);
}

void LocalData::ReadWeaponUpgradeState() {
    weaponUpgradeState = Load(ZQ_WeaponUpgradeData, WeaponUpgradeState{});
    rules.CheckWeaponUpgradeUpdate(weaponUpgradeState);
}

void LocalData::ResetWeaponUpgradeState() {
    weaponUpgradeState = WeaponUpgradeState{};
    rules.InitWeaponUpgradeState(weaponUpgradeState);
}

void LocalData::ReadCharacterState() {
    characterState = Load(ZQ_characterState, CharacterState{});
    rules.CheckCharacterUpdate(characterState);
}

void LocalData::ResetCharacterState() {
    characterState = CharacterState{};
    rules.InitCharacterState(characterState);
}

void LocalData::ReadAchievementData() {
    achievementData = Load(ZQ_AchievementData, AchievementData{});
    rules.UpdateAchievementDate(achievementData);
}

// A new record starts every counter at 0, so the first battle's kills have counters to add to.
void LocalData::ResetAchievementData() {
    achievementData = AchievementData{};
    rules.InitAchievementData(achievementData, currLevel);
}

// The claims are counted per day, the day their saved stamp lies in: on the first start of a
// new day (device offset) they go back to 0 and the cleared record is saved with today's stamp.
// A save from before the stamp counted its claims from the last start (the last log time read
// before this start replaces it).
void LocalData::ReadStoreRewardData() {
    storeRewardData = Load(ZQ_StoreRewardData, StoreRewardData{});
    storeRewardData.InitData(config.StoreReward);
    if (!store.Exists(ZQ_StoreRewardDay)) {
        storeRewardDay = lastLogTime;
    }
    RollStoreRewardDay();
}

bool LocalData::IsStoreRewardDayPast() const {
    return Utils::IsNewDay(storeRewardDay, NowSeconds(), Utils::GetTimeZone());
}

bool LocalData::RollStoreRewardDay() {
    if (!IsStoreRewardDayPast()) {
        return false;
    }
    storeRewardData.ClearData(config.StoreReward);
    storeRewardDay = Utils::GetClockZeroTime(NowSeconds(), Utils::GetTimeZone());
    SaveRewardData();
    return true;
}

void LocalData::ResetStoreRewardData() {
    storeRewardData = StoreRewardData{};
    storeRewardData.UpdateData(config.StoreReward);
}

void LocalData::InitPropState(const PropsDefine& row) {
    propState[row.Type] = FPSPropState{row.DefaultCount, currLevel < row.UnlockLevel};
}

void LocalData::InitShotWeaponState(FPSShooterWeaponType type) {
    if (type == FPSShooterWeaponType::Changeless_Gatling) {
        return;
    }
    FPSWeaponState state;
    auto row = std::find_if(config.Weapons.begin(), config.Weapons.end(),
                            [type](const WeaponsDefine& candidate) { return candidate.Type == type; });
    if (row == config.Weapons.end()) {
        ReportWeaponWithoutRow("Firearm", EnumName(type), "Weapons");
    } else if (row->UnlockType == WeaponUnlockType::Default) {
        state = FPSWeaponState{row->UnlockEnergyCost, true};
    }
    shotWeaponState[type] = state;
}

void LocalData::InitMeleeState(FPSMeleeWeaponType type) {
    FPSWeaponState state;
    auto row = std::find_if(config.MeleeWeapon.begin(), config.MeleeWeapon.end(),
                            [type](const MeleeWeaponDefine& candidate) { return candidate.Type == type; });
    if (row == config.MeleeWeapon.end()) {
        ReportWeaponWithoutRow("Melee weapon", EnumName(type), "MeleeWeapon");
    } else if (row->UnlockType == WeaponUnlockType::Default) {
        state = FPSWeaponState{row->UnlockCost, true};
    }
    meleeWeaponState[type] = state;
}

int32_t LocalData::GetAllCurrentStar() const {
    int64_t total = 0;
    for (const auto& [level, state] : levelStarState) {
        total += state.starCount;
    }
    return SaturatedInt32(total);
}

int32_t LocalData::GetMilitaryRank(int32_t count) const {
    int32_t rank = 1;
    for (const MilitaryRankDefine& row : config.MilitaryRank) {
        if (row.ExpTotal > count) {
            break;
        }
        rank = row.ID;
    }
    return rank;
}

// The lists roll against the stamps of their last draw, so a day's list is drawn once however
// often this runs (at start and at every opening of the task screen, across a midnight too); a
// save without stamps measures from the last start, as before they were kept.
void LocalData::SetTaskState() {
    const int64_t now = NowSeconds();
    int64_t& dailyStamp = taskState.dailyRollTime;
    int64_t& weeklyStamp = taskState.weeklyRollTime;
    if (dailyStamp <= 0) {
        dailyStamp = lastLogTime;
    }
    if (weeklyStamp <= 0) {
        weeklyStamp = lastLogTime;
    }
    const bool newDay = Utils::IsNewDay(dailyStamp, now, Utils::GetTimeZone());
    const bool newWeek = Utils::IsNewWeek(weeklyStamp, now);
    // An empty list is drawn whatever the flags say: that draw is stamped too.
    const bool dailyDrawn = newDay || taskState.dailyTaskState.empty();
    const bool weeklyDrawn = newWeek || taskState.weeklyTaskState.empty();
    rules.CheckTaskUpdate(taskState, newDay, newWeek);
    if (dailyDrawn) {
        dailyStamp = now;
    }
    if (weeklyDrawn) {
        weeklyStamp = now;
    }
}

} // namespace game
