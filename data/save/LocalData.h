#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/Config.h"
#include "data/enums/CountryType.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/LevelType.h"
#include "data/enums/PlayerIconType.h"
#include "data/records/AchievementData.h"
#include "data/records/CharacterState.h"
#include "data/records/ClimbTowerState.h"
#include "data/records/FPSPropState.h"
#include "data/records/FPSStarState.h"
#include "data/records/FPSWeaponState.h"
#include "data/records/FunctionState.h"
#include "data/records/MilitaryRankAwardState.h"
#include "data/records/NewStarRewardState.h"
#include "data/records/PVPMapUnlockState.h"
#include "data/records/PlayerBaseAttribute.h"
#include "data/records/RateAppState.h"
#include "data/records/StoreRewardData.h"
#include "data/records/TaskState.h"
#include "data/records/UserActionState.h"
#include "data/records/WeaponUpgradeState.h"
#include "data/save/SaveGuard.h"
#include "data/save/SavedGameRules.h"
#include "platform/engine/save/SaveStore.h"

namespace game {

// What a new saved game starts with (the game constants set at start-up).
struct LocalDataDefaults {
    int32_t playerGold = 0;
    int32_t level = 1;
    int32_t floor = 1;
    int32_t killCount = 0;
    std::string playerName = "Player";
    PlayerIconType playerIcon = PlayerIconType::Icon1;
    CountryType playerCountry = CountryType::UN; // the country of the device language
    float musicVolume = 1.0f;
    float sniperSpeed = 10.0f;
    float rotateSpeed = 16.0f;
    float fireRotateSpeed = 70.0f;
    bool autoFire = false;
    bool autoLock = true;
};

// What the saved game reads of the authored data assets to build and extend its collections.
struct LocalDataContent {
    int32_t levelCount = 0;                       // campaign levels of the level data
    std::vector<FPSShooterWeaponType> firearms;   // the weapon data's firearms, in order
    std::vector<FPSMeleeWeaponType> meleeWeapons; // the weapon data's melee weapons, in order
    std::vector<LevelType> arenaModes;            // the arena data's mode list, in order
    LocalDataDefaults defaults;
};

// The saved game in memory: progress, wallet, profile, settings and the saved states of the
// other subsystems, with the operations that read them at start-up and write them under their
// "ZQ_" keys. The boot creates one for the run and never replaces it; it refers to the store,
// tables, content and rules it is given, which must outlive it. Main thread only.
class LocalData {
public:
    // keys
    static constexpr std::string_view ZQ_ClearGameData = "ZQ_CLocalData71";
    static constexpr std::string_view ZQ_PlayerGold = "ZQ_PlayerGold";
    static constexpr std::string_view ZQ_CurrentLevel = "ZQ_CurrentLevel";
    static constexpr std::string_view ZQ_CurrentFloor = "ZQ_CurrentFloor";
    static constexpr std::string_view ZQ_LevelStarState = "ZQ_LevelStarState";
    static constexpr std::string_view ZQ_KillCount = "ZQ_KillCount";
    static constexpr std::string_view ZQ_PlayerName = "ZQ_PlayerName";
    static constexpr std::string_view ZQ_PlayerIcon = "ZQ_PlayerIcon";
    static constexpr std::string_view ZQ_PlayerCountry = "ZQ_PlayerCountry";
    static constexpr std::string_view ZQ_PlayerConversionSource = "ZQ_PlayerConversionSource";
    static constexpr std::string_view ZQ_ShotWeaponState = "ZQ_ShotWeaponState";
    static constexpr std::string_view ZQ_MeleeWeaponState = "ZQ_MeleeWeaponState";
    static constexpr std::string_view ZQ_PropState = "ZQ_PropState";
    static constexpr std::string_view ZQ_FunctionFireOpenState = "ZQ_FunctionFireOpenState";
    static constexpr std::string_view ZQ_MusicVolume = "ZQ_MusicVolume";
    static constexpr std::string_view ZQ_ScopeRotateSpeed = "ZQ_ScopeRotateSpeed10075";
    static constexpr std::string_view ZQ_TouchRotateSpeed = "ZQ_TouchRotateSpeed10075";
    static constexpr std::string_view ZQ_FireRotateSpeed = "ZQ_ZQ_FireRotateSpeed0075";
    static constexpr std::string_view ZQ_AutoFire = "ZQ_AutoFire";
    static constexpr std::string_view ZQ_AutoLock = "ZQ_AutoLock";
    static constexpr std::string_view ZQ_IsFirstEnter = "ZQ_IsFirstEnter";
    static constexpr std::string_view ZQ_LastCloseAppTime = "ZQ_LastCloseAppTime";
    static constexpr std::string_view ZQ_LastLogTime = "ZQ_LastLogTime";
    static constexpr std::string_view ZQ_SignInRewardProgress = "ZQ_SignInRewardProgress";
    static constexpr std::string_view ZQ_IsGetSignInRewardToday = "ZQ_IsGetSignInRewardToday";
    static constexpr std::string_view ZQ_RateAppState = "ZQ_RateAppState";
    static constexpr std::string_view ZQ_UserActionState = "ZQ_UserActionState";
    static constexpr std::string_view ZQ_PlayerBaseAttribute = "ZQ_PlayerBaseAttribute";
    static constexpr std::string_view ZQ_TaskData = "ZQ_TaskData";
    static constexpr std::string_view ZQ_PVPMapUnlcokData = "ZQ_PVPMapUnlcokData";
    static constexpr std::string_view ZQ_ClimbTowerData = "ZQ_ClimbTowerData";
    static constexpr std::string_view ZQ_MilitaryRankAwardData = "ZQ_MilitaryRankAwardData";
    static constexpr std::string_view ZQ_WeaponUpgradeData = "ZQ_WeaponUpgradeData";
    static constexpr std::string_view ZQ_characterState = "ZQ_characterState";
    static constexpr std::string_view ZQ_NewStarRewardState = "ZQ_NewStarRewardState";
    static constexpr std::string_view ZQ_AchievementData = "ZQ_AchievementData";
    static constexpr std::string_view ZQ_StoreRewardData = "ZQ_StoreRewardData";

    using StarDictionary = records::SavedDictionary<int32_t, FPSStarState>;
    using PropDictionary = records::SavedDictionary<FPSPropType, FPSPropState>;
    using ShotWeaponDictionary = records::SavedDictionary<FPSShooterWeaponType, FPSWeaponState>;
    using MeleeWeaponDictionary = records::SavedDictionary<FPSMeleeWeaponType, FPSWeaponState>;
    using PVPMapDictionary = records::SavedDictionary<LevelType, PVPMapUnlockState>;

    LocalData(engine::SaveStore& store, const Config& config, const LocalDataContent& content,
              SavedGameRules& rules);

    // start-up (the boot calls Init, then SaveLastLogTime, then CompatibleData::Check)
    void Init();
    void ReadAll();
    void SaveAll();
    void ResetAll();
    void SaveDataClearn(bool isClear);

    // collections: bring a loaded one up to date, or build it fresh
    void UpgradeLevelStarState();
    void ResetLevelStarState();
    void UpgradePropState();
    void ResetPropState();
    void UpgradeShotWeaponState();
    void ResetShotWeaponState();
    void UpgradeMeleeState();
    void ResetMeleeState();
    void ReadNewStarRewardState();
    void ResetNewStarRewardState();
    void ReadPlayerAttribute();
    void ResetPlayerAttribute();
    void ReadTaskState();
    void ResetTaskState();
    void ReadPVPMapData();
    void ResetPVPMapData();
    void ReadFunctionState();
    void ResetFunctionState();
    void ReadClimbTowerState();
    void ResetClimbTowerState();
    void ReadMilitaryRankState();
    void ResetMilitaryRankState();
    void ReadWeaponUpgradeState();
    void ResetWeaponUpgradeState();
    void ReadCharacterState();
    void ResetCharacterState();
    void ReadAchievementData();
    void ResetAchievementData();
    void ReadStoreRewardData();
    void ResetStoreRewardData();

    // new entries
    void InitPropState(const PropsDefine& row);
    void InitShotWeaponState(FPSShooterWeaponType type);
    void InitMeleeState(FPSMeleeWeaponType type);

    // queries
    int32_t GetAllCurrentStar() const;
    int32_t GetMilitaryRank(int32_t count) const;
    void SetTaskState();

    // writers that store at once
    void SaveFireRotateSpeed(float value);
    void SaveMusicVolume(float value);
    void SaveRotateSpeed(float value);
    void SaveSniperSpeed(float value);
    void SaveAutoFire(bool value);
    void SaveAutoLock(bool value);
    void SaveSignInRewardProgress(int32_t value);
    void SaveSignInRewardIsGet(bool value);
    void SavePlayerName(const std::string& value);
    void SaveConversionSource(const std::string& value);
    void SavePlayerIcon(PlayerIconType value);
    void SavePlayerCountry(CountryType value);
    void SaveFirstEnter(bool value);
    void SaveLevel(int32_t value);
    void SaveFloor(int32_t value);

    // record writers: save the record as it is in memory (the caller has changed it)
    void SaveUserAction();
    void SaveRateAppState();
    void SavePlayerBaseAttribute();
    void SaveFunctionState();
    void SaveTaskState();
    void SavePVPUnlockState();
    void SaveClimbTowerState();
    void SaveMilitaryRankState();
    void SaveWeaponUpgradeState();
    void SaveCharacterState();
    void SaveAchievementData();
    void SaveRewardData();
    void SaveNewStarAwardState();
    void SaveAllWeaponState();
    void SaveAllMeleeState();
    void SaveAllPropState();

    // entry writers: replace one present entry and save the dictionary; an unknown key does nothing
    void SavePropState(FPSPropType type, const FPSPropState& state);
    void SaveWeaponState(FPSShooterWeaponType type, const FPSWeaponState& state);
    void SaveMeleeState(FPSMeleeWeaponType type, const FPSWeaponState& state);
    void SaveLevelStarState(int32_t level, int32_t count, bool crown);

    // other writers
    void SaveGold(int32_t gold, bool add);
    void AddKillCount(int32_t count);
    void AddWeaponUpgradeExp(KillWeaponType type, int32_t killCount);
    bool SaveNewStarRewardCurrentStar();
    void SaveLastCloseAppTime();
    void SaveLastLogTime();

    // deferred writers: change memory and mark dirty (used during a battle)
    void SaveGoldBackScene(int32_t gold, bool add);
    void SavePropStateBackScene(FPSPropType type, const FPSPropState& state);
    void SaveWeaponStateBackScene(FPSShooterWeaponType type, const FPSWeaponState& state);
    void SaveMeleeStateBackScene(FPSMeleeWeaponType type, const FPSWeaponState& state);
    // The return to the main scene: the dirty values, then the close time.
    void SaveDataBackLoadScene();
    // Writes the dirty deferred values now, as one batch. The boot calls it from the
    // application's pause and quit hooks, so a battle's gold, props and weapons survive the
    // app being killed during or right after the battle.
    void FlushDeferred();

    // saving
    // Runs `body` so that its saves commit as one batch or not at all (the settlement).
    void SaveInOneBatch(const std::function<void()>& body) { guard.Batch(body); }
    // A key of another owner in the same store, saved under the same failure rule as the
    // saved game's own (kept and written again when a save point succeeds).
    template <engine::SaveValue T> void SaveOtherKey(std::string_view key, T value);
    // Told the player-facing line when saving stops working and when it works again.
    void SetSaveNotice(SaveGuard::Notice notice) { guard.SetNotice(std::move(notice)); }
    // A failed save waits for the next save point.
    bool IsSaveOwed() const { return guard.IsOwed(); }
    engine::SaveStore& Store() { return store; }
    // The weapons subsystem's repair of the saved weapon states (it saves both dictionaries).
    void CheckWeaponState() { rules.CheckWeaponState(*this); }

    // flags
    bool isClearData = false;
    bool isNewUser = false;
    bool isNewDay = false;

    // progress and profile
    int32_t playerGold = 0;
    int32_t currLevel = 1;
    int32_t currFloor = 1;
    int32_t killCount = 0;
    std::string playerName;
    PlayerIconType playerIcon = PlayerIconType::Icon1;
    CountryType playerCountry = CountryType::UN;
    std::string playerConversionSource;

    // settings
    float fireRotateSpeed = 70.0f;
    float musicVolume = 1.0f;
    float sniperSpeed = 10.0f;
    float rotateSpeed = 16.0f;
    bool autoFire = false;
    bool autoLock = true;
    bool isFirstEnter = true;

    // times
    std::string lastCloseAppTime;
    int64_t lastLogTime = 0; // Unix seconds of the last start

    // sign-in
    int32_t signInRewardProgress = 0;
    bool isGetSignInRewardToday = false;

    // collections and records
    StarDictionary levelStarState;
    ShotWeaponDictionary shotWeaponState;
    MeleeWeaponDictionary meleeWeaponState;
    PropDictionary propState;
    UserActionState userActionState;
    PlayerBaseAttribute playerBaseAttribute;
    FunctionState functionState;
    TaskState taskState;
    PVPMapDictionary pvpMapState;
    ClimbTowerState climbTowerState;
    MilitaryRankAwardState militaryRankAwardState;
    WeaponUpgradeState weaponUpgradeState;
    CharacterState characterState;
    NewStarRewardState newStarRewardState;
    AchievementData achievementData;
    StoreRewardData storeRewardData;
    RateAppState rateAppState;

    // dirty flags of the deferred writers (the last covers both weapon dictionaries)
    bool saveGoldAble = false;
    bool savePropStateAble = false;
    bool weaponStateAble = false;

private:
    void ReadSettingsAndProfile();
    void ClampToValidRanges();
    void ReadCollections();
    void ResetScalars();
    // Every key marked (A), as `SaveAll` writes them.
    void WriteAllMarked();
    // Every key the saved game holds, from memory: the retry after a failed save.
    void WriteEverything();
    // Saves one value through the guard (a failure never reaches the caller).
    template <engine::SaveValue T> void Put(std::string_view key, const T& value) {
        guard.Write([this, key, &value] { store.Save(key, value); });
    }
    // A record stored as JSON null reads as a new record, as do a missing or damaged one.
    template <typename Record> Record LoadRecordOrNew(std::string_view key);
    static int64_t NowSeconds();

    engine::SaveStore& store;
    const Config& config;
    const LocalDataContent& content;
    SavedGameRules& rules;
    SaveGuard guard;
};

template <engine::SaveValue T> void LocalData::SaveOtherKey(std::string_view key, T value) {
    guard.WriteOtherKey(key,
                        [this, key = std::string(key), value = std::move(value)] { store.Save(key, value); });
}

template <typename Record> Record LocalData::LoadRecordOrNew(std::string_view key) {
    if (store.LoadRecovering<nlohmann::json>(key, nullptr).is_null()) {
        return Record{};
    }
    return store.LoadRecovering<Record>(key, Record{});
}

} // namespace game
