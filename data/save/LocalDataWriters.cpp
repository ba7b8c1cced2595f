/*
 * Changes saved fields of LocalData and writes them out. Immediate savers hand Write a value or
 * the field as it stands in memory, while the BackScene variants change memory at once and raise a
 * flag, leaving the store write to FlushDeferred. SaveDataBackLoadScene runs that flush and then
 * stamps the closing time. Savers without a parameter write whatever the field holds, so callers
 * must change it first. Single-entry savers replace an entry the dictionary already has and then
 * write the whole dictionary.
 */
#include "data/save/LocalData.h"
#include "data/save/PlayerNameRules.h"
#include "data/save/SavedValueRanges.h"

#include "core/framework/utils/Utils.h"

#include "platform/engine/system/Clock.h"

namespace game {

namespace {

// Replaces an entry the dictionary holds; answers whether it did.
template <typename Dictionary, typename Key, typename Value>
bool ReplacePresent(Dictionary& dictionary, Key key, const Value& value) {
    auto found = dictionary.find(key);
    // A key the dictionary lacks is not inserted, so an unknown type cannot enter the save by this
    // path, and the immediate savers skip their write.
    if (found == dictionary.end()) {
        return false;
    }
    found->second = value;
    return true;
}

} // namespace

void LocalData::SaveFireRotateSpeed(float value) {
    Write<&LocalData::fireRotateSpeed>(value);
}

void LocalData::SaveMusicVolume(float value) {
    Write<&LocalData::musicVolume>(value);
}

void LocalData::SaveRotateSpeed(float value) {
    Write<&LocalData::rotateSpeed>(value);
}

void LocalData::SaveSniperSpeed(float value) {
    Write<&LocalData::sniperSpeed>(value);
}

void LocalData::SaveAutoFire(bool value) {
    Write<&LocalData::autoFire>(value);
}

void LocalData::SaveAutoLock(bool value) {
    Write<&LocalData::autoLock>(value);
}

void LocalData::SaveSignInRewardProgress(int32_t value) {
    Write<&LocalData::signInRewardProgress>(value);
}

void LocalData::SaveSignInRewardIsGet(bool value) {
    Write<&LocalData::isGetSignInRewardToday>(value);
}

void LocalData::SavePlayerName(const std::string& value) {
    // Clean returns nothing for a name with no characters left, such as "<>" or only spaces; the
    // previous name then stays and nothing is written.
    if (std::optional<std::string> name = PlayerNameRules::Clean(value)) {
        Write<&LocalData::playerName>(*name);
    }
}

void LocalData::SaveConversionSource(const std::string& value) {
    Write<&LocalData::playerConversionSource>(value);
}

void LocalData::SavePlayerIcon(PlayerIconType value) {
    Write<&LocalData::playerIcon>(value);
}

void LocalData::SavePlayerCountry(CountryType value) {
    Write<&LocalData::playerCountry>(value);
}

void LocalData::SaveFirstEnter(bool value) {
    Write<&LocalData::isFirstEnter>(value);
}

void LocalData::SaveLevel(int32_t value) {
    Write<&LocalData::currLevel>(value);
}

void LocalData::SaveFloor(int32_t value) {
    Write<&LocalData::currFloor>(value);
}

void LocalData::SaveUserAction() {
    Write<&LocalData::userActionState>();
}
void LocalData::SaveRateAppState() {
    Write<&LocalData::rateAppState>();
}
void LocalData::SavePlayerBaseAttribute() {
    Write<&LocalData::playerBaseAttribute>();
}
void LocalData::SaveFunctionState() {
    Write<&LocalData::functionState>();
}
void LocalData::SaveTaskState() {
    Write<&LocalData::taskState>();
}
void LocalData::SavePVPUnlockState() {
    Write<&LocalData::pvpMapState>();
}
void LocalData::SaveClimbTowerState() {
    Write<&LocalData::climbTowerState>();
}
void LocalData::SaveMilitaryRankState() {
    Write<&LocalData::militaryRankAwardState>();
}
void LocalData::SaveWeaponUpgradeState() {
    Write<&LocalData::weaponUpgradeState>();
}
void LocalData::SaveCharacterState() {
    Write<&LocalData::characterState>();
}
void LocalData::SaveAchievementData() {
    Write<&LocalData::achievementData>();
}
void LocalData::SaveRewardData() {
    // One batch keeps the reward data and its day in step: if either write fails, neither is
    // committed.
    guard.Batch([this] {
        Write<&LocalData::storeRewardData>();
        Write<&LocalData::storeRewardDay>();
    });
}
void LocalData::SaveNewStarAwardState() {
    Write<&LocalData::newStarRewardState>();
}
void LocalData::SaveAllWeaponState() {
    Write<&LocalData::shotWeaponState>();
}
void LocalData::SaveAllMeleeState() {
    Write<&LocalData::meleeWeaponState>();
}
void LocalData::SaveAllPropState() {
    Write<&LocalData::propState>();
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
    // A level without an entry is ignored, with no write.
    if (found == levelStarState.end()) {
        return;
    }
    found->second.SetState(count, crown);
    Write<&LocalData::levelStarState>();
}

void LocalData::SaveGold(int32_t gold, bool add) {
    // With add, the sum stops at the int32 ends: 2,147,483,600 plus 100 gives 2,147,483,647.
    // Without add, gold replaces the balance.
    playerGold = add ? SaturatingAdd(playerGold, gold) : gold;
    Write<&LocalData::playerGold>();
}

void LocalData::AddKillCount(int32_t count) {
    killCount = SaturatingAdd(killCount, count);
    // The rank comes from the new total, so the addition must come first. The rules then update
    // the rank state in memory, and the two saves below store both.
    rules.OnKillCountAdd(militaryRankAwardState, GetMilitaryRank(killCount));
    Write<&LocalData::killCount>();
    SaveMilitaryRankState();
}

void LocalData::AddWeaponUpgradeExp(KillWeaponType type, int32_t kills) {
    // Changes the upgrade record in memory only; SaveWeaponUpgradeState stores it.
    rules.AddWeaponUpgradeKillCount(weaponUpgradeState, type, kills);
}

bool LocalData::SaveNewStarRewardCurrentStar() {
    // The rules judge the star count held in the record, so it is refreshed first. The save
    // follows the check because the check marks a newly opened tier in the same record.
    newStarRewardState.CurrentStarCount = GetAllCurrentStar();
    bool isUnlocked = rules.IsUnlockNewReward(newStarRewardState);
    SaveNewStarAwardState();
    return isUnlocked;
}

void LocalData::SaveLastCloseAppTime() {
    lastCloseAppTime = Utils::GetDateTimeNowFormatStr();
    Write<&LocalData::lastCloseAppTime>();
}

void LocalData::SaveLastLogTime() {
    int64_t now = NowSeconds();
    // Must read lastLogTime before it is overwritten below, or the comparison would be now against
    // now. A second call compares with the time stored by the first.
    isNewDay = Utils::IsNewDay(lastLogTime, now, Utils::GetTimeZone());
    lastLogTime = now;
    Write<&LocalData::lastLogTime>();
}

void LocalData::SaveGoldBackScene(int32_t gold, bool add) {
    saveGoldAble = true;
    // Memory is current at once, so several calls can share one write: 100 plus 20 plus 30 leaves
    // 150 for the flush to store.
    playerGold = add ? SaturatingAdd(playerGold, gold) : gold;
}

void LocalData::SavePropStateBackScene(FPSPropType type, const FPSPropState& state) {
    savePropStateAble = true;
    ReplacePresent(propState, type, state);
}

void LocalData::SaveWeaponStateBackScene(FPSShooterWeaponType type, const FPSWeaponState& state) {
    // One flag covers both weapon dictionaries, so a change to either makes the flush write both.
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
    // The batch commits gold, props and weapons together, so the store cannot end up with a price
    // paid but the bought item absent. If a save is already owed, the batch ends by retrying the
    // whole saved game instead.
    guard.Batch([this] {
        if (saveGoldAble) {
            Write<&LocalData::playerGold>();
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
