#include "data/save/LocalData.h"
#include "data/save/SavedValueRanges.h"

#include "core/framework/utils/Utils.h"

#include "platform/engine/system/Clock.h"

namespace game {

namespace {

// Replaces an entry the dictionary holds; answers whether it did.
template <typename Dictionary, typename Key, typename Value>
bool ReplacePresent(Dictionary& dictionary, Key key, const Value& value) {
    auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        return false;
    }
    found->second = value;
    return true;
}

} // namespace

void LocalData::SaveFireRotateSpeed(float value) {
    fireRotateSpeed = value;
    Put(ZQ_FireRotateSpeed, fireRotateSpeed);
}

void LocalData::SaveMusicVolume(float value) {
    musicVolume = value;
    Put(ZQ_MusicVolume, musicVolume);
}

void LocalData::SaveRotateSpeed(float value) {
    rotateSpeed = value;
    Put(ZQ_TouchRotateSpeed, rotateSpeed);
}

void LocalData::SaveSniperSpeed(float value) {
    sniperSpeed = value;
    Put(ZQ_ScopeRotateSpeed, sniperSpeed);
}

void LocalData::SaveAutoFire(bool value) {
    autoFire = value;
    Put(ZQ_AutoFire, autoFire);
}

void LocalData::SaveAutoLock(bool value) {
    autoLock = value;
    Put(ZQ_AutoLock, autoLock);
}

void LocalData::SaveSignInRewardProgress(int32_t value) {
    signInRewardProgress = value;
    Put(ZQ_SignInRewardProgress, signInRewardProgress);
}

void LocalData::SaveSignInRewardIsGet(bool value) {
    isGetSignInRewardToday = value;
    Put(ZQ_IsGetSignInRewardToday, isGetSignInRewardToday);
}

void LocalData::SavePlayerName(const std::string& value) {
    playerName = value;
    Put(ZQ_PlayerName, playerName);
}

void LocalData::SaveConversionSource(const std::string& value) {
    playerConversionSource = value;
    Put(ZQ_PlayerConversionSource, playerConversionSource);
}

void LocalData::SavePlayerIcon(PlayerIconType value) {
    playerIcon = value;
    Put(ZQ_PlayerIcon, playerIcon);
}

void LocalData::SavePlayerCountry(CountryType value) {
    playerCountry = value;
    Put(ZQ_PlayerCountry, playerCountry);
}

void LocalData::SaveFirstEnter(bool value) {
    isFirstEnter = value;
    Put(ZQ_IsFirstEnter, isFirstEnter);
}

void LocalData::SaveLevel(int32_t value) {
    currLevel = value;
    Put(ZQ_CurrentLevel, currLevel);
}

void LocalData::SaveFloor(int32_t value) {
    currFloor = value;
    Put(ZQ_CurrentFloor, currFloor);
}

void LocalData::SaveUserAction() {
    Put(ZQ_UserActionState, userActionState);
}
void LocalData::SaveRateAppState() {
    Put(ZQ_RateAppState, rateAppState);
}
void LocalData::SavePlayerBaseAttribute() {
    Put(ZQ_PlayerBaseAttribute, playerBaseAttribute);
}
void LocalData::SaveFunctionState() {
    Put(ZQ_FunctionFireOpenState, functionState);
}
void LocalData::SaveTaskState() {
    Put(ZQ_TaskData, taskState);
}
void LocalData::SavePVPUnlockState() {
    Put(ZQ_PVPMapUnlcokData, pvpMapState);
}
void LocalData::SaveClimbTowerState() {
    Put(ZQ_ClimbTowerData, climbTowerState);
}
void LocalData::SaveMilitaryRankState() {
    Put(ZQ_MilitaryRankAwardData, militaryRankAwardState);
}
void LocalData::SaveWeaponUpgradeState() {
    Put(ZQ_WeaponUpgradeData, weaponUpgradeState);
}
void LocalData::SaveCharacterState() {
    Put(ZQ_characterState, characterState);
}
void LocalData::SaveAchievementData() {
    Put(ZQ_AchievementData, achievementData);
}
void LocalData::SaveRewardData() {
    Put(ZQ_StoreRewardData, storeRewardData);
}
void LocalData::SaveNewStarAwardState() {
    Put(ZQ_NewStarRewardState, newStarRewardState);
}
void LocalData::SaveAllWeaponState() {
    Put(ZQ_ShotWeaponState, shotWeaponState);
}
void LocalData::SaveAllMeleeState() {
    Put(ZQ_MeleeWeaponState, meleeWeaponState);
}
void LocalData::SaveAllPropState() {
    Put(ZQ_PropState, propState);
}

void LocalData::SavePropState(FPSPropType type, const FPSPropState& state) {
    if (ReplacePresent(propState, type, state)) {
        SaveAllPropState();
    }
}

void LocalData::SaveWeaponState(FPSShooterWeaponType type, const FPSWeaponState& state) {
    if (ReplacePresent(shotWeaponState, type, state)) {
        SaveAllWeaponState();
    }
}

void LocalData::SaveMeleeState(FPSMeleeWeaponType type, const FPSWeaponState& state) {
    if (ReplacePresent(meleeWeaponState, type, state)) {
        SaveAllMeleeState();
    }
}

void LocalData::SaveLevelStarState(int32_t level, int32_t count, bool crown) {
    auto found = levelStarState.find(level);
    if (found == levelStarState.end()) {
        return;
    }
    found->second.SetState(count, crown);
    Put(ZQ_LevelStarState, levelStarState);
}

void LocalData::SaveGold(int32_t gold, bool add) {
    playerGold = add ? SaturatingAdd(playerGold, gold) : gold;
    Put(ZQ_PlayerGold, playerGold);
}

void LocalData::AddKillCount(int32_t count) {
    killCount = SaturatingAdd(killCount, count);
    rules.OnKillCountAdd(militaryRankAwardState, GetMilitaryRank(killCount));
    Put(ZQ_KillCount, killCount);
    SaveMilitaryRankState();
}

void LocalData::AddWeaponUpgradeExp(KillWeaponType type, int32_t kills) {
    rules.AddWeaponUpgradeKillCount(weaponUpgradeState, type, kills);
}

bool LocalData::SaveNewStarRewardCurrentStar() {
    newStarRewardState.CurrentStarCount = GetAllCurrentStar();
    bool isUnlocked = rules.IsUnlockNewReward(newStarRewardState);
    SaveNewStarAwardState();
    return isUnlocked;
}

void LocalData::SaveLastCloseAppTime() {
    lastCloseAppTime = Utils::GetDateTimeNowFormatStr();
    Put(ZQ_LastCloseAppTime, lastCloseAppTime);
}

void LocalData::SaveLastLogTime() {
    int64_t now = NowSeconds();
    isNewDay = Utils::IsNewDay(lastLogTime, now, Utils::GetTimeZone());
    lastLogTime = now;
    Put(ZQ_LastLogTime, lastLogTime);
}

void LocalData::SaveGoldBackScene(int32_t gold, bool add) {
    saveGoldAble = true;
    playerGold = add ? SaturatingAdd(playerGold, gold) : gold;
}

void LocalData::SavePropStateBackScene(FPSPropType type, const FPSPropState& state) {
    savePropStateAble = true;
    ReplacePresent(propState, type, state);
}

void LocalData::SaveWeaponStateBackScene(FPSShooterWeaponType type, const FPSWeaponState& state) {
    weaponStateAble = true;
    ReplacePresent(shotWeaponState, type, state);
}

void LocalData::SaveMeleeStateBackScene(FPSMeleeWeaponType type, const FPSWeaponState& state) {
    weaponStateAble = true;
    ReplacePresent(meleeWeaponState, type, state);
}

void LocalData::FlushDeferred() {
    if (!saveGoldAble && !savePropStateAble && !weaponStateAble) {
        return;
    }
    guard.Batch([this] {
        if (saveGoldAble) {
            Put(ZQ_PlayerGold, playerGold);
        }
        if (savePropStateAble) {
            SaveAllPropState();
        }
        if (weaponStateAble) {
            SaveAllWeaponState();
            SaveAllMeleeState();
        }
    });
    // Kept while the write is owed, so the next hook tries them again.
    if (guard.IsOwed()) {
        return;
    }
    saveGoldAble = false;
    savePropStateAble = false;
    weaponStateAble = false;
}

void LocalData::SaveDataBackLoadScene() {
    FlushDeferred();
    SaveLastCloseAppTime();
}

} // namespace game
