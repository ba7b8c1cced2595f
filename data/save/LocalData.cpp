#include "data/save/LocalData.h"

#include "core/framework/utils/Utils.h"

#include "core/framework/utils/EnumNames.h"
#include "data/save/SavedValueRanges.h"
#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Log.h"

namespace game {

LocalData::LocalData(engine::SaveStore& store, const Config& config, const LocalDataContent& content,
                     SavedGameRules& rules)
    : store(store), config(config), content(content), rules(rules),
      guard(store, [this] { WriteEverything(); }) {}

int64_t LocalData::NowSeconds() {
    return engine::Clock::UnixMilliseconds() / 1000;
}

void LocalData::Init() {
    ReadAll();
    if (isNewUser) {
        SaveDataClearn(true);
        SaveAll();
    } else if (!isClearData) {
        // A store that holds a current level but no set clear flag is reset once.
        SaveDataClearn(true);
        ResetAll();
    }
}

void LocalData::SaveDataClearn(bool isClear) {
    isClearData = isClear;
    Put(ZQ_ClearGameData, isClearData);
}

// Every read survives a damaged value: the store logs it, keeps a copy of the file and
// answers the default, so one bad key costs that key only.
void LocalData::ReadAll() {
    ReadSettingsAndProfile();
    ClampToValidRanges();
    ReadCollections();
    // A flag that is present but unreadable was written by an earlier start, so the reset has
    // run: it reads as set (logged, the file copied aside) and the progress is kept.
    isClearData = store.Exists(ZQ_ClearGameData) && store.LoadRecovering(ZQ_ClearGameData, true);
    rules.CheckWeaponState(*this);
}

void LocalData::ClampToValidRanges() {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    playerGold = ClampSaved<int32_t>(ZQ_PlayerGold, playerGold, 0, kMax);
    killCount = ClampSaved<int32_t>(ZQ_KillCount, killCount, 0, kMax);
    currLevel = ClampSaved<int32_t>(ZQ_CurrentLevel, currLevel, 1, std::max(1, content.levelCount));
    currFloor = ClampSaved<int32_t>(ZQ_CurrentFloor, currFloor, 1, kMax);
    lastLogTime = ClampSaved<int64_t>(ZQ_LastLogTime, lastLogTime, 0, NowSeconds());
}

void LocalData::ReadSettingsAndProfile() {
    const LocalDataDefaults& defaults = content.defaults;
    fireRotateSpeed = store.LoadRecovering(ZQ_FireRotateSpeed, defaults.fireRotateSpeed);
    musicVolume = store.LoadRecovering(ZQ_MusicVolume, defaults.musicVolume);
    userActionState = store.LoadRecovering(ZQ_UserActionState, UserActionState{});
    rotateSpeed = store.LoadRecovering(ZQ_TouchRotateSpeed, defaults.rotateSpeed);
    sniperSpeed = store.LoadRecovering(ZQ_ScopeRotateSpeed, defaults.sniperSpeed);
    autoFire = store.LoadRecovering(ZQ_AutoFire, defaults.autoFire);
    autoLock = store.LoadRecovering(ZQ_AutoLock, defaults.autoLock);
    lastCloseAppTime = store.LoadRecovering(ZQ_LastCloseAppTime, Utils::GetDateTimeNowFormatStr());
    lastLogTime = store.LoadRecovering(ZQ_LastLogTime, NowSeconds());
    signInRewardProgress = store.LoadRecovering(ZQ_SignInRewardProgress, int32_t{0});
    isGetSignInRewardToday = store.LoadRecovering(ZQ_IsGetSignInRewardToday, false);
    rateAppState = store.LoadRecovering(ZQ_RateAppState, RateAppState{});
    currLevel = store.LoadRecovering(ZQ_CurrentLevel, defaults.level);
    isNewUser = !store.Exists(ZQ_CurrentLevel);
    currFloor = store.LoadRecovering(ZQ_CurrentFloor, defaults.floor);
    isFirstEnter = store.LoadRecovering(ZQ_IsFirstEnter, true);
    playerGold = store.LoadRecovering(ZQ_PlayerGold, defaults.playerGold);
    playerName = store.LoadRecovering(ZQ_PlayerName, defaults.playerName);
    playerIcon = store.LoadRecovering(ZQ_PlayerIcon, defaults.playerIcon);
    playerCountry = store.LoadRecovering(ZQ_PlayerCountry, defaults.playerCountry);
    playerConversionSource = store.LoadRecovering(ZQ_PlayerConversionSource, std::string());
    killCount = store.LoadRecovering(ZQ_KillCount, defaults.killCount);
}

void LocalData::ReadCollections() {
    UpgradeLevelStarState();
    UpgradePropState();
    UpgradeShotWeaponState();
    UpgradeMeleeState();
    ReadNewStarRewardState();
    ReadPlayerAttribute();
    ReadTaskState();
    ReadPVPMapData();
    ReadFunctionState();
    ReadClimbTowerState();
    ReadMilitaryRankState();
    ReadWeaponUpgradeState();
    ReadCharacterState();
    ReadAchievementData();
    ReadStoreRewardData();
}

void LocalData::SaveAll() {
    guard.Batch([this] { WriteAllMarked(); });
}

void LocalData::WriteEverything() {
    WriteAllMarked();
    Put(ZQ_ClearGameData, isClearData);
    Put(ZQ_AchievementData, achievementData);
    Put(ZQ_StoreRewardData, storeRewardData);
}

void LocalData::WriteAllMarked() {
    Put(ZQ_FireRotateSpeed, fireRotateSpeed);
    Put(ZQ_MusicVolume, musicVolume);
    Put(ZQ_TouchRotateSpeed, rotateSpeed);
    Put(ZQ_ScopeRotateSpeed, sniperSpeed);
    Put(ZQ_AutoFire, autoFire);
    Put(ZQ_AutoLock, autoLock);
    Put(ZQ_LastCloseAppTime, lastCloseAppTime);
    Put(ZQ_LastLogTime, lastLogTime);
    Put(ZQ_SignInRewardProgress, signInRewardProgress);
    Put(ZQ_IsGetSignInRewardToday, isGetSignInRewardToday);
    Put(ZQ_UserActionState, userActionState);
    Put(ZQ_RateAppState, rateAppState);
    Put(ZQ_CurrentLevel, currLevel);
    Put(ZQ_CurrentFloor, currFloor);
    Put(ZQ_PlayerGold, playerGold);
    Put(ZQ_KillCount, killCount);
    Put(ZQ_PlayerName, playerName);
    Put(ZQ_PlayerIcon, playerIcon);
    Put(ZQ_PlayerCountry, playerCountry);
    Put(ZQ_IsFirstEnter, isFirstEnter);
    Put(ZQ_PlayerConversionSource, playerConversionSource);
    Put(ZQ_LevelStarState, levelStarState);
    Put(ZQ_ShotWeaponState, shotWeaponState);
    Put(ZQ_MeleeWeaponState, meleeWeaponState);
    Put(ZQ_PropState, propState);
    Put(ZQ_PlayerBaseAttribute, playerBaseAttribute);
    Put(ZQ_FunctionFireOpenState, functionState);
    Put(ZQ_TaskData, taskState);
    Put(ZQ_PVPMapUnlcokData, pvpMapState);
    Put(ZQ_ClimbTowerData, climbTowerState);
    Put(ZQ_MilitaryRankAwardData, militaryRankAwardState);
    Put(ZQ_WeaponUpgradeData, weaponUpgradeState);
    Put(ZQ_characterState, characterState);
    Put(ZQ_NewStarRewardState, newStarRewardState);
}

void LocalData::ResetScalars() {
    const LocalDataDefaults& defaults = content.defaults;
    isNewUser = true;
    currLevel = 1;
    currFloor = 1;
    playerGold = 0;
    killCount = 0;
    playerName = defaults.playerName;
    playerConversionSource.clear();
    playerCountry = defaults.playerCountry;
    fireRotateSpeed = defaults.fireRotateSpeed;
    rotateSpeed = defaults.rotateSpeed;
    sniperSpeed = defaults.sniperSpeed;
    musicVolume = defaults.musicVolume;
    isFirstEnter = true;
    autoFire = false;
    autoLock = true;
    lastCloseAppTime = Utils::GetDateTimeNowFormatStr();
    lastLogTime = NowSeconds();
    signInRewardProgress = 0;
    isGetSignInRewardToday = false;
    rateAppState = RateAppState{};
    userActionState = UserActionState{};
}

// Keeps the icon, the melee dictionary and the tower, rank, upgrade, character,
// achievement and store-reward states.
void LocalData::ResetAll() {
    ResetScalars();
    ResetPropState();
    ResetLevelStarState();
    ResetShotWeaponState();
    ResetNewStarRewardState();
    ResetPlayerAttribute();
    ResetFunctionState();
    ResetTaskState();
    ResetPVPMapData();
    SaveAll();
}

void LocalData::UpgradeLevelStarState() {
    if (!store.Exists(ZQ_LevelStarState)) {
        ResetLevelStarState();
        return;
    }
    levelStarState = store.LoadRecovering(ZQ_LevelStarState, StarDictionary{});
    for (auto& [level, state] : levelStarState) {
        state.starCount = ClampSaved<int32_t>(ZQ_LevelStarState, state.starCount, 0, FPSStarState::MaxStars);
    }
    // New campaign levels extend the dictionary at its end. Every missing level of 1 .. the
    // level count is added (for a dictionary of keys 1 .. n that is n+1 .. L), so a stored
    // dictionary with gaps still holds every level afterwards; present entries are kept.
    for (int32_t level = 1; level <= content.levelCount; ++level) {
        levelStarState.try_emplace(level);
    }
}

void LocalData::ResetLevelStarState() {
    levelStarState.clear();
    for (int32_t level = 1; level <= content.levelCount; ++level) {
        levelStarState.emplace(level, FPSStarState{});
    }
}

void LocalData::UpgradePropState() {
    if (!store.Exists(ZQ_PropState)) {
        ResetPropState();
        return;
    }
    propState = store.LoadRecovering(ZQ_PropState, PropDictionary{});
    for (const PropsDefine& row : config.Props) {
        if (!propState.contains(row.Type)) {
            InitPropState(row);
        }
    }
}

// Two `Props` rows of one type: the first row decides, as every look-up takes the first match.
void LocalData::ResetPropState() {
    propState.clear();
    for (const PropsDefine& row : config.Props) {
        if (propState.contains(row.Type)) {
            engine::Log::Game(engine::LogLevel::Error,
                              "\"Props\" row " + std::to_string(row.ID) + " repeats prop type \"" +
                                  std::string(EnumName(row.Type)) + "\"; the first row of the type is used");
            continue;
        }
        InitPropState(row);
    }
}

void LocalData::UpgradeShotWeaponState() {
    if (!store.Exists(ZQ_ShotWeaponState)) {
        ResetShotWeaponState();
        return;
    }
    shotWeaponState = store.LoadRecovering(ZQ_ShotWeaponState, ShotWeaponDictionary{});
    for (FPSShooterWeaponType type : content.firearms) {
        if (!shotWeaponState.contains(type)) {
            InitShotWeaponState(type);
        }
    }
}

void LocalData::ResetShotWeaponState() {
    shotWeaponState.clear();
    for (FPSShooterWeaponType type : content.firearms) {
        InitShotWeaponState(type);
    }
}

void LocalData::UpgradeMeleeState() {
    if (!store.Exists(ZQ_MeleeWeaponState)) {
        ResetMeleeState();
        return;
    }
    meleeWeaponState = store.LoadRecovering(ZQ_MeleeWeaponState, MeleeWeaponDictionary{});
    for (FPSMeleeWeaponType type : content.meleeWeapons) {
        if (!meleeWeaponState.contains(type)) {
            InitMeleeState(type);
        }
    }
}

void LocalData::ResetMeleeState() {
    meleeWeaponState.clear();
    for (FPSMeleeWeaponType type : content.meleeWeapons) {
        InitMeleeState(type);
    }
}

} // namespace game
