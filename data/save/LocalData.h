#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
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
#include "data/save/SavedValue.h"
#include "data/save/SavedValueRanges.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/system/Log.h"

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
    int32_t floorCount = 0;                       // tower floors of the level data (0: unknown)
    std::vector<FPSShooterWeaponType> firearms;   // the weapon data's firearms, in order
    std::vector<FPSMeleeWeaponType> meleeWeapons; // the weapon data's melee weapons, in order
    std::vector<LevelType> arenaModes;            // the arena data's mode list, in order
    LocalDataDefaults defaults;
};

// The saved game in memory: progress, wallet, profile, settings and the saved states of the
// other subsystems, with the operations that read them at start-up and write them under their
// "ZQ_" keys. The boot creates one for the run and never replaces it; it refers to the store,
// tables, content and rules it is given, which must outlive it. Main thread only.
//
// Every saved value is one row of `SavedValues()` (below the class): its key, its field (which
// gives its type), what a missing key reads as, and whether `SaveAll` writes it and `ResetAll`
// renews it. Reading at start-up, `SaveAll`, `ResetAll` and the writers all walk that list; only
// the clear flag (`ZQ_ClearGameData`) is read and written by hand. Adding a saved value:
//  1. declare its field in the class, under its topic;
//  2. add one row to `SavedValues()`:
//         Saved<&LocalData::isVibrationOn>("ZQ_IsVibrationOn", saved_default::Fixed<true>),
//     (a record with start-up rules is a `Collection` row naming its upgrade and build operations);
//  3. a writer, if it needs one, is one line: `Write<&LocalData::isVibrationOn>(value);`.
// Name a `ZQ_` key constant only when code outside needs the key.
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
    static constexpr std::string_view ZQ_StoreRewardDay = "ZQ_StoreRewardDay";

    using StarDictionary = records::SavedDictionary<int32_t, FPSStarState>;
    using PropDictionary = records::SavedDictionary<FPSPropType, FPSPropState>;
    using ShotWeaponDictionary = records::SavedDictionary<FPSShooterWeaponType, FPSWeaponState>;
    using MeleeWeaponDictionary = records::SavedDictionary<FPSMeleeWeaponType, FPSWeaponState>;
    using PVPMapDictionary = records::SavedDictionary<LevelType, PVPMapUnlockState>;

    LocalData(engine::SaveStore& store, const Config& config, const LocalDataContent& content,
              SavedGameRules& rules);

    // The saved values in reading order (defined below the class).
    static constexpr auto SavedValues();
    // The key of the row whose field is `Member`.
    template <auto Member> static consteval std::string_view KeyOf();

    // start-up (the boot calls Init, then SaveLastLogTime, then CompatibleData::Check)
    void Init();
    void ReadAll();
    void SaveAll();
    void ResetAll();
    void SaveDataClearn(bool isClear);

    // collections: Upgrade/Read loads one whose key exists and brings it up to date, Reset
    // builds it fresh (for a missing key, and on ResetAll)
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

    // store claims (one saved day stamp decides when they go back to 0)
    // Whether the day the claims count has ended (midnight of the device's whole-hour offset).
    bool IsStoreRewardDayPast() const;
    // On a new day: every claim back to 0 and the stamp moved to today, saved in one batch;
    // answers whether it did.
    bool RollStoreRewardDay();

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
    // Kept as PlayerNameRules::Clean makes it; a name with nothing left keeps the saved one.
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
    // The store claims with the day they count, in one batch.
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
    int64_t storeRewardDay = 0; // Unix seconds in the day whose claims storeRewardData counts
    RateAppState rateAppState;

    // dirty flags of the deferred writers (the last covers both weapon dictionaries)
    bool saveGoldAble = false;
    bool savePropStateAble = false;
    bool weaponStateAble = false;

private:
    // The values of the list, each number brought into its row's range, then the collections.
    void ReadValues();
    void ReadCollections();
    // Every key the saved game holds, from memory: the retry after a failed save.
    void WriteEverything();
    // Calls `visit(row)` for each row of the value list, in order.
    template <class Visit> static void ForEachSaved(Visit&& visit);
    // Saves one value through the guard (a failure never reaches the caller).
    template <engine::SaveValue T> void Put(std::string_view key, const T& value) {
        guard.Write([this, key, &value] { store.Save(key, value); });
    }
    // Saves the field `Member` under its row's key.
    template <auto Member> void Write() { Put(KeyOf<Member>(), this->*Member); }
    template <auto Member, class Value> void Write(Value value) {
        this->*Member = std::move(value);
        Write<Member>();
    }
    // Loads a collection or record: a damaged value reads as `fallback` (the store logs it), a
    // damaged dictionary entry is left out with a warning naming the key, the rest kept.
    template <engine::SaveValue T> T Load(std::string_view key, const T& fallback);
    // Brings saved numbers inside records into the ranges of their tables (a warning names each).
    void ClampRecords();
    // A record stored as JSON null reads as a new record, as do a missing or damaged one.
    template <typename Record> Record LoadRecordOrNew(std::string_view key);
    static int64_t NowSeconds();

    engine::SaveStore& store;
    const Config& config;
    const LocalDataContent& content;
    SavedGameRules& rules;
    SaveGuard guard;
};

constexpr auto LocalData::SavedValues() {
    using namespace saved_default;
    constexpr int32_t MaxInt32 = std::numeric_limits<int32_t>::max();
    constexpr SavedReset kept = SavedReset::Kept;
    return std::tuple{
        // values: a missing key reads as the default
        Saved<&LocalData::fireRotateSpeed>(ZQ_FireRotateSpeed, From<&LocalDataDefaults::fireRotateSpeed>),
        Saved<&LocalData::musicVolume>(ZQ_MusicVolume, From<&LocalDataDefaults::musicVolume>),
        Saved<&LocalData::userActionState>(ZQ_UserActionState, New<UserActionState>),
        Saved<&LocalData::rotateSpeed>(ZQ_TouchRotateSpeed, From<&LocalDataDefaults::rotateSpeed>),
        Saved<&LocalData::sniperSpeed>(ZQ_ScopeRotateSpeed, From<&LocalDataDefaults::sniperSpeed>),
        Saved<&LocalData::autoFire>(ZQ_AutoFire, From<&LocalDataDefaults::autoFire>),
        Saved<&LocalData::autoLock>(ZQ_AutoLock, From<&LocalDataDefaults::autoLock>),
        Saved<&LocalData::lastCloseAppTime>(ZQ_LastCloseAppTime, NowText),
        Saved<&LocalData::lastLogTime>(ZQ_LastLogTime, saved_default::NowSeconds)
            .Within([](const LocalData&) {
                return SavedRange<int64_t>{0, NowSeconds()};
            }),
        Saved<&LocalData::signInRewardProgress>(ZQ_SignInRewardProgress, Fixed<int32_t{0}>)
            .Within([](const LocalData&) {
                return SavedRange<int32_t>{0, MaxSavedCount};
            }),
        Saved<&LocalData::isGetSignInRewardToday>(ZQ_IsGetSignInRewardToday, Fixed<false>),
        Saved<&LocalData::rateAppState>(ZQ_RateAppState, New<RateAppState>),
        // a damaged stamp reads as today (the claims are kept); a missing one is the last start's
        // (see ReadStoreRewardData)
        Saved<&LocalData::storeRewardDay>(ZQ_StoreRewardDay, saved_default::NowSeconds, kept,
                                          SavedWrite::OwnWriterOnly)
            .Within([](const LocalData&) {
                return SavedRange<int64_t>{0, NowSeconds()};
            }),
        Saved<&LocalData::currLevel>(ZQ_CurrentLevel, From<&LocalDataDefaults::level>)
            .Within([](const LocalData& data) {
                return SavedRange<int32_t>{1, std::max(1, data.content.levelCount)};
            }),
        // a content without tower floors leaves the floor open
        Saved<&LocalData::currFloor>(ZQ_CurrentFloor, From<&LocalDataDefaults::floor>)
            .Within([](const LocalData& data) {
                return SavedRange<int32_t>{1,
                                           data.content.floorCount > 0 ? data.content.floorCount : MaxInt32};
            }),
        Saved<&LocalData::isFirstEnter>(ZQ_IsFirstEnter, Fixed<true>),
        Saved<&LocalData::playerGold>(ZQ_PlayerGold, From<&LocalDataDefaults::playerGold>)
            .Within([](const LocalData&) {
                return SavedRange<int32_t>{0, MaxInt32};
            }),
        Saved<&LocalData::playerName>(ZQ_PlayerName, From<&LocalDataDefaults::playerName>),
        Saved<&LocalData::playerIcon>(ZQ_PlayerIcon, From<&LocalDataDefaults::playerIcon>, kept),
        Saved<&LocalData::playerCountry>(ZQ_PlayerCountry, From<&LocalDataDefaults::playerCountry>),
        Saved<&LocalData::playerConversionSource>(ZQ_PlayerConversionSource, New<std::string>),
        Saved<&LocalData::killCount>(ZQ_KillCount, From<&LocalDataDefaults::killCount>)
            .Within([](const LocalData&) {
                return SavedRange<int32_t>{0, MaxInt32};
            }),
        // collections and records, read after the values (their rules read the level and times)
        Collection<&LocalData::levelStarState>(ZQ_LevelStarState, &LocalData::UpgradeLevelStarState,
                                               &LocalData::ResetLevelStarState),
        Collection<&LocalData::propState>(ZQ_PropState, &LocalData::UpgradePropState,
                                          &LocalData::ResetPropState),
        Collection<&LocalData::shotWeaponState>(ZQ_ShotWeaponState, &LocalData::UpgradeShotWeaponState,
                                                &LocalData::ResetShotWeaponState),
        Collection<&LocalData::meleeWeaponState>(ZQ_MeleeWeaponState, &LocalData::UpgradeMeleeState,
                                                 &LocalData::ResetMeleeState, kept),
        // after the star dictionary: a new one starts from the star total
        Collection<&LocalData::newStarRewardState>(ZQ_NewStarRewardState, &LocalData::ReadNewStarRewardState,
                                                   &LocalData::ResetNewStarRewardState),
        Collection<&LocalData::playerBaseAttribute>(ZQ_PlayerBaseAttribute, &LocalData::ReadPlayerAttribute,
                                                    &LocalData::ResetPlayerAttribute),
        Collection<&LocalData::taskState>(ZQ_TaskData, &LocalData::ReadTaskState, &LocalData::ResetTaskState),
        Collection<&LocalData::pvpMapState>(ZQ_PVPMapUnlcokData, &LocalData::ReadPVPMapData,
                                            &LocalData::ResetPVPMapData),
        Collection<&LocalData::functionState>(ZQ_FunctionFireOpenState, &LocalData::ReadFunctionState,
                                              &LocalData::ResetFunctionState),
        Collection<&LocalData::climbTowerState>(ZQ_ClimbTowerData, &LocalData::ReadClimbTowerState,
                                                &LocalData::ResetClimbTowerState, kept),
        Collection<&LocalData::militaryRankAwardState>(ZQ_MilitaryRankAwardData,
                                                       &LocalData::ReadMilitaryRankState,
                                                       &LocalData::ResetMilitaryRankState, kept),
        Collection<&LocalData::weaponUpgradeState>(ZQ_WeaponUpgradeData, &LocalData::ReadWeaponUpgradeState,
                                                   &LocalData::ResetWeaponUpgradeState, kept),
        Collection<&LocalData::characterState>(ZQ_characterState, &LocalData::ReadCharacterState,
                                               &LocalData::ResetCharacterState, kept),
        Collection<&LocalData::achievementData>(ZQ_AchievementData, &LocalData::ReadAchievementData,
                                                &LocalData::ResetAchievementData, kept,
                                                SavedWrite::OwnWriterOnly),
        Collection<&LocalData::storeRewardData>(ZQ_StoreRewardData, &LocalData::ReadStoreRewardData,
                                                &LocalData::ResetStoreRewardData, kept,
                                                SavedWrite::OwnWriterOnly),
    };
}

template <auto Member> consteval std::string_view LocalData::KeyOf() {
    using Wanted = saved_detail::MemberTag<Member>;
    std::string_view key;
    int32_t found = 0;
    std::apply(
        [&](const auto&... row) {
            (
                [&] {
                    if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(row)>::Tag, Wanted>) {
                        key = row.key;
                        ++found;
                    }
                }(),
                ...);
        },
        SavedValues());
    // A field written without a row, or listed twice, does not compile: the throw ends the
    // compile-time evaluation.
    if (found != 1) {
        throw "a saved field needs exactly one row in LocalData::SavedValues";
    }
    return key;
}

// Two rows under one key would overwrite each other's value.
static_assert(std::apply(
                  [](const auto&... row) {
                      const std::string_view keys[] = {row.key...};
                      for (std::size_t i = 0; i < std::size(keys); ++i) {
                          for (std::size_t j = i + 1; j < std::size(keys); ++j) {
                              if (keys[i] == keys[j]) {
                                  return false;
                              }
                          }
                      }
                      return true;
                  },
                  LocalData::SavedValues()),
              "every saved value has a key of its own");

template <class Visit> void LocalData::ForEachSaved(Visit&& visit) {
    std::apply([&](const auto&... row) { (visit(row), ...); }, SavedValues());
}

template <engine::SaveValue T> void LocalData::SaveOtherKey(std::string_view key, T value) {
    guard.WriteOtherKey(key,
                        [this, key = std::string(key), value = std::move(value)] { store.Save(key, value); });
}

template <engine::SaveValue T> T LocalData::Load(std::string_view key, const T& fallback) {
    records::DroppedEntries dropped;
    T value = store.LoadRecovering(key, fallback);
    for (const std::string& entry : dropped.entries) {
        engine::Log::Game(engine::LogLevel::Warning, "saved \"" + std::string(key) + "\": " + entry +
                                                         "; that entry is left out, the others are kept");
    }
    if (!dropped.entries.empty()) {
        store.KeepDamagedCopy();
    }
    return value;
}

template <typename Record> Record LocalData::LoadRecordOrNew(std::string_view key) {
    if (store.LoadRecovering<nlohmann::json>(key, nullptr).is_null()) {
        return Record{};
    }
    return Load<Record>(key, Record{});
}

} // namespace game
