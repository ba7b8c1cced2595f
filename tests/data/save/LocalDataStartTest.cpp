/*
 * Runs whole starts over prepared stores and checks which values are kept, defaulted, clamped or
 * rebuilt, and what is written back. A typical test starts once to create a save, edits it through
 * the game state or directly through `Disk()`, changes the clock or content if needed, and starts
 * again. Two tests build `LocalData` by hand and call `Init()` themselves, to look at the state
 * before the later steps of a start. The `rules` object records calls by name and arguments, which
 * shows which initialisers and updaters a start reached.
 */
#include "tests/data/save/LocalDataFixture.h"

#include "platform/engine/system/Log.h"

#include <filesystem>
#include <functional>
#include <limits>

namespace game::testing_fixture {
namespace {

// Largest value a saved 32-bit count can hold; adding to it without a check would overflow a
// signed integer.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Every key `SaveAll` writes.
const std::vector<std::string_view> kSaveAllKeys = {
    LocalData::ZQ_FireRotateSpeed,
    LocalData::ZQ_MusicVolume,
    LocalData::ZQ_TouchRotateSpeed,
    LocalData::ZQ_ScopeRotateSpeed,
    LocalData::ZQ_AutoFire,
    LocalData::ZQ_AutoLock,
    LocalData::ZQ_LastCloseAppTime,
    LocalData::ZQ_LastLogTime,
    LocalData::ZQ_SignInRewardProgress,
    LocalData::ZQ_IsGetSignInRewardToday,
    LocalData::ZQ_UserActionState,
    LocalData::ZQ_RateAppState,
    LocalData::ZQ_CurrentLevel,
    LocalData::ZQ_CurrentFloor,
    LocalData::ZQ_PlayerGold,
    LocalData::ZQ_KillCount,
    LocalData::ZQ_PlayerName,
    LocalData::ZQ_PlayerIcon,
    LocalData::ZQ_PlayerCountry,
    LocalData::ZQ_IsFirstEnter,
    LocalData::ZQ_PlayerConversionSource,
    LocalData::ZQ_LevelStarState,
    LocalData::ZQ_ShotWeaponState,
    LocalData::ZQ_MeleeWeaponState,
    LocalData::ZQ_PropState,
    LocalData::ZQ_PlayerBaseAttribute,
    LocalData::ZQ_FunctionFireOpenState,
    LocalData::ZQ_TaskData,
    LocalData::ZQ_PVPMapUnlcokData,
    LocalData::ZQ_ClimbTowerData,
    LocalData::ZQ_MilitaryRankAwardData,
    LocalData::ZQ_WeaponUpgradeData,
    LocalData::ZQ_characterState,
    LocalData::ZQ_NewStarRewardState,
};

TEST_F(LocalDataTest, AFirstStartWritesTheClearFlagAndEverySaveAllKeyWithTheDefaults) {
    LocalData& data = Start();
    EXPECT_TRUE(data.isNewUser);
    engine::SaveStore& saved = Disk();
    EXPECT_TRUE(saved.Load<bool>(LocalData::ZQ_ClearGameData));
    // Checks presence only; the defaults themselves are compared below for a selection of keys.
    for (std::string_view key : kSaveAllKeys) {
        EXPECT_TRUE(saved.Exists(key)) << key;
    }
    EXPECT_FALSE(saved.Exists(LocalData::ZQ_AchievementData)) << "written by its own writer only";
    EXPECT_FALSE(saved.Exists(LocalData::ZQ_StoreRewardData)) << "written by its own writer only";

    EXPECT_EQ(saved.Load<int32_t>(LocalData::ZQ_PlayerGold), 0);
    EXPECT_EQ(saved.Load<int32_t>(LocalData::ZQ_CurrentLevel), 1);
    EXPECT_EQ(saved.Load<int32_t>(LocalData::ZQ_CurrentFloor), 1);
    EXPECT_EQ(saved.Load<std::string>(LocalData::ZQ_PlayerName), "Player");
    EXPECT_EQ(saved.Load<float>(LocalData::ZQ_MusicVolume), 1.0f);
    // These three keys are spelled out, so the text used on disk is checked as well. Changing it
    // would leave existing saves with values that are no longer found.
    EXPECT_EQ(saved.Load<float>("ZQ_TouchRotateSpeed10075"), 16.0f);
    EXPECT_EQ(saved.Load<float>("ZQ_ScopeRotateSpeed10075"), 10.0f);
    EXPECT_EQ(saved.Load<float>("ZQ_ZQ_FireRotateSpeed0075"), 70.0f);
    EXPECT_TRUE(saved.Load<bool>(LocalData::ZQ_AutoLock));
    EXPECT_FALSE(saved.Load<bool>(LocalData::ZQ_AutoFire));
    // The time on the fixture's clock, which later tests move forward from here.
    EXPECT_EQ(saved.Load<int64_t>(LocalData::ZQ_LastLogTime), 1'700'000'000);

    // The fresh collections.
    EXPECT_EQ(data.levelStarState.size(), 5u);
    EXPECT_EQ(data.propState.at(FPSPropType::Grenade), (FPSPropState{3, false}));
    // A first start is at level 1, below the unlock level, so the prop is given but locked.
    EXPECT_EQ(data.propState.at(FPSPropType::Cartridge), (FPSPropState{2, true})) << "unlocks at level 5";
    EXPECT_EQ(data.shotWeaponState.at(FPSShooterWeaponType::MP5), (FPSWeaponState{0, true}));
    EXPECT_EQ(data.shotWeaponState.at(FPSShooterWeaponType::AWP), (FPSWeaponState{0, false}));
    EXPECT_FALSE(data.shotWeaponState.contains(FPSShooterWeaponType::Changeless_Gatling))
        << "the mounted gatling never gets a saved state";
    EXPECT_EQ(data.meleeWeaponState.at(FPSMeleeWeaponType::Dagger), (FPSWeaponState{0, true}));
    EXPECT_EQ(data.climbTowerState.canAwardState, (std::vector<bool>{false, false, false}));
    // One zero claim count for each row id, 1 and 2.
    EXPECT_EQ(data.storeRewardData.rewardState, (std::map<int32_t, int32_t>{{1, 0}, {2, 0}}));
    EXPECT_EQ(data.pvpMapState.size(), 2u);
    // The text after a name is the recorded argument list, so the two `InitPVPMapData` entries are
    // separate calls for separate modes.
    for (const char* call : {"InitStarState", "InitTaskState 111", "InitPVPMapData 5", "InitPVPMapData 1",
                             "InitMilitaryRankState", "InitWeaponUpgradeState", "InitCharacterState",
                             "InitAchievementData 1", "CheckWeaponState"}) {
        EXPECT_TRUE(rules.WasCalled(call)) << call;
    }
}

// The missing level key alone makes this a new player. Values already stored are loaded before the
// defaults are written back, so 500 gold survives while the level becomes 1.
TEST_F(LocalDataTest, AStoreWithoutACurrentLevelIsANewPlayerKeepingTheValuesItHolds) {
    {
        engine::SaveStore& before = Disk();
        before.Save(LocalData::ZQ_PlayerGold, 500);
        before.Save(LocalData::ZQ_PlayerName, "Ace");
    }
    LocalData& data = Start();
    EXPECT_TRUE(data.isNewUser);
    EXPECT_TRUE(data.isClearData);
    engine::SaveStore& saved = Disk();
    EXPECT_EQ(saved.Load<int32_t>(LocalData::ZQ_PlayerGold), 500);
    EXPECT_EQ(saved.Load<std::string>(LocalData::ZQ_PlayerName), "Ace");
    EXPECT_EQ(saved.Load<int32_t>(LocalData::ZQ_CurrentLevel), 1);
    for (std::string_view key : kSaveAllKeys) {
        EXPECT_TRUE(saved.Exists(key)) << key;
    }
}

// A stored level without the clear flag is the state that triggers the reset. Level, gold and
// props return to their defaults; icon, melee weapons and the tower record stay.
TEST_F(LocalDataTest, AStoreWithALevelButNoClearFlagIsResetOnceKeepingIconAndMeleeWeapons) {
    {
        LocalData& first = Start();
        first.SaveLevel(7);
        first.SaveGold(900, false);
        first.SavePlayerIcon(PlayerIconType::Icon2);
        first.SavePropState(FPSPropType::Grenade, FPSPropState{40, false});
        first.SaveMeleeState(FPSMeleeWeaponType::Zombie1, FPSWeaponState{50, true});
        first.climbTowerState.currentTurn = 4;
        first.SaveClimbTowerState();
        // Deleted last, after the saves above, so that the store still holds level 7 but no flag.
        Disk().Delete(LocalData::ZQ_ClearGameData);
    }
    LocalData& data = Start();
    EXPECT_TRUE(data.isNewUser);
    EXPECT_TRUE(data.isClearData);
    EXPECT_EQ(data.currLevel, 1);
    EXPECT_EQ(data.playerGold, 0);
    EXPECT_EQ(data.propState.at(FPSPropType::Grenade).count, 3) << "props back to their DefaultCount";
    EXPECT_EQ(data.playerIcon, PlayerIconType::Icon2);
    EXPECT_EQ(data.meleeWeaponState.at(FPSMeleeWeaponType::Zombie1), (FPSWeaponState{50, true}));
    EXPECT_EQ(data.climbTowerState.currentTurn, 4);
    // The reset is on disk as well, not just in memory.
    EXPECT_EQ(Disk().Load<int32_t>(LocalData::ZQ_PlayerGold), 0);

    // If the reset did not write the flag back, the next start would wipe these 120 gold again.
    data.SaveGold(120, false);
    LocalData& next = Start();
    EXPECT_FALSE(next.isNewUser) << "the next start changes nothing";
    EXPECT_EQ(next.playerGold, 120);
}

// A flag that is present but unreadable counts as set. Treating it as missing would reset level 5
// and 600 gold to the defaults.
TEST_F(LocalDataTest, ADamagedClearFlagKeepsTheProgressAndTheEvidence) {
    {
        LocalData& first = Start();
        first.SaveLevel(5);
        first.SaveGold(600, false);
        // A string where a bool is read: the key exists, but its type is wrong.
        Disk().Save(LocalData::ZQ_ClearGameData, std::string("yes"));
    }
    engine::LogCapture log;
    LocalData& data = Start();
    EXPECT_TRUE(data.isClearData);
    EXPECT_FALSE(data.isNewUser);
    EXPECT_EQ(data.currLevel, 5);
    EXPECT_EQ(data.playerGold, 600);
    // The log names the key by its text on disk, which differs from the constant's name.
    EXPECT_TRUE(log.Contains("\"ZQ_CLocalData71\" holds a string, read as a bool"));
    bool hasEvidence = false;
    // The copy's full name is not fixed here, so the folder is searched for the part that marks
    // it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        hasEvidence = hasEvidence || entry.path().filename().string().find(".damaged-") != std::string::npos;
    }
    EXPECT_TRUE(hasEvidence) << "the store as found is copied aside";
}

TEST_F(LocalDataTest, SavedNumbersAreBroughtIntoTheirRangeAndSumsStopAtTheInt32Limit) {
    // `write` plants a value on disk, `act` runs after loading, and `read` returns the result as
    // 64 bits so that counts and times share one type. Rows with an empty `act` check the clamping
    // done by `Init()` alone.
    struct Row {
        const char* name;
        std::function<void(engine::SaveStore&)> write;
        std::function<void(LocalData&)> act;
        std::function<int64_t(const LocalData&)> read;
        int64_t expected;
    };
    // Sums stop at the limit and do not wrap: a stored limit less one plus a grant of the limit
    // gives the limit. Loaded values are pulled to the nearest bound: gold -40 becomes 0, level -7
    // becomes 1, and a level past the data becomes 5, the number of levels.
    const std::vector<Row> rows = {
        {"gold at the limit plus a grant", [](auto& s) { s.Save(LocalData::ZQ_PlayerGold, kMax); },
         [](LocalData& d) { d.SaveGold(500, true); }, [](const LocalData& d) { return d.playerGold; }, kMax},
        {"a deferred grant at the limit", [](auto& s) { s.Save(LocalData::ZQ_PlayerGold, kMax - 1); },
         [](LocalData& d) { d.SaveGoldBackScene(kMax, true); },
         [](const LocalData& d) { return d.playerGold; }, kMax},
        {"negative gold", [](auto& s) { s.Save(LocalData::ZQ_PlayerGold, -40); }, [](LocalData&) {},
         [](const LocalData& d) { return d.playerGold; }, 0},
        {"level 0", [](auto& s) { s.Save(LocalData::ZQ_CurrentLevel, 0); }, [](LocalData&) {},
         [](const LocalData& d) { return d.currLevel; }, 1},
        {"a negative level", [](auto& s) { s.Save(LocalData::ZQ_CurrentLevel, -7); }, [](LocalData&) {},
         [](const LocalData& d) { return d.currLevel; }, 1},
        {"a level past the data", [](auto& s) { s.Save(LocalData::ZQ_CurrentLevel, kMax); },
         [](LocalData&) {}, [](const LocalData& d) { return d.currLevel; }, 5},
        {"kills at the limit plus more", [](auto& s) { s.Save(LocalData::ZQ_KillCount, kMax); },
         [](LocalData& d) { d.AddKillCount(3); }, [](const LocalData& d) { return d.killCount; }, kMax},
        {"star counts past three",
         [](auto& s) {
             // Each star count is clamped to 0 to 3 before the sum: 3 + 3 + 0 = 6. Summing the raw
             // counts would overflow.
             LocalData::StarDictionary stars;
             stars[1] = FPSStarState{kMax, false};
             stars[2] = FPSStarState{kMax, true};
             stars[3] = FPSStarState{-9, false};
             s.Save(LocalData::ZQ_LevelStarState, stars);
         },
         [](LocalData&) {}, [](const LocalData& d) { return d.GetAllCurrentStar(); }, 6},
        {"a last log time far in the future",
         [](auto& s) { s.Save(LocalData::ZQ_LastLogTime, std::numeric_limits<int64_t>::max()); },
         [](LocalData&) {}, [](const LocalData& d) { return d.lastLogTime; }, 1'700'000'000},
    };
    for (const Row& row : rows) {
        Start();
        row.write(Disk());
        // The old state refers to the old store, so it is dropped before that store is replaced.
        localData.reset();
        store = std::make_unique<engine::SaveStore>(file);
        // Built by hand so that `act` runs straight after `Init()`, without the rest of a normal
        // start.
        LocalData data(*store, config, content, rules);
        data.Init();
        row.act(data);
        EXPECT_EQ(row.read(data), row.expected) << row.name;
        store.reset();
        disk.reset();
        // Each row needs an empty folder, or its first start would load the previous row's values.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
    }
}

// Content that grows between two starts is added to an existing save: new levels, props and modes
// get fresh entries, while level 2 keeps its three stars.
TEST_F(LocalDataTest, ALoadedStoreIsBroughtUpToDateWithNewContent) {
    Start().SaveLevelStarState(2, 3, true);
    content.levelCount = 8;
    // The saved player is still at level 1, so the new prop arrives with count 1 and locked.
    AddProp(3, FPSPropType::Armor, 1, 5);
    content.arenaModes.push_back(LevelType::PVPZombie);

    LocalData& data = Start();
    EXPECT_EQ(data.levelStarState.size(), 8u);
    EXPECT_EQ(data.levelStarState.at(2), (FPSStarState{3, true}));
    EXPECT_EQ(data.levelStarState.at(8), FPSStarState{});
    EXPECT_EQ(data.propState.at(FPSPropType::Armor), (FPSPropState{1, true}));
    // The known mode is updated and the added one initialised. The first start did initialise mode
    // 5, so the false below also shows that the recorded calls cover the latest start only.
    EXPECT_TRUE(rules.WasCalled("UpdatePVPMapData 5"));
    EXPECT_TRUE(rules.WasCalled("InitPVPMapData 8"));
    EXPECT_FALSE(rules.WasCalled("InitPVPMapData 5"));
    for (const char* call : {"UpdateStarRewardState", "CheckTaskUpdate 00", "CheckMilitaryRankUpdate",
                             "CheckWeaponUpgradeUpdate", "CheckCharacterUpdate"}) {
        EXPECT_TRUE(rules.WasCalled(call)) << call;
    }

    data.SaveLevelStarState(8, 1, false);
    // Fewer levels than the 8 saved: the extra entries stay, so their stars are not lost if the
    // list grows again.
    content.levelCount = 3;
    EXPECT_EQ(Start().levelStarState.size(), 8u) << "a shrunk level list removes nothing";
}

TEST_F(LocalDataTest, ANewPropIsLockedBelowItsUnlockLevel) {
    LocalData& data = Start();
    struct Row {
        int32_t currentLevel;
        bool isLocked;
    };
    // The unlock level itself already opens the prop: 4 is locked, 5 is not.
    for (Row row : {Row{3, true}, Row{4, true}, Row{5, false}, Row{9, false}}) {
        data.currLevel = row.currentLevel;
        // Called again on a prop that already has a state, so each call must replace the lock left
        // by the previous row.
        data.InitPropState(config.Props[1]);
        EXPECT_EQ(data.propState.at(FPSPropType::Cartridge).isLock, row.isLocked) << row.currentLevel;
    }
}

TEST_F(LocalDataTest, TheMilitaryRankIsTheLastRowWhoseTotalIsReached) {
    LocalData& data = Start();
    // A total counts as reached when it is equalled: 49 is still rank 1 and 50 is rank 2. Past the
    // last total the result stays at the last rank, 3.
    for (auto [count, rank] : {std::pair{0, 1}, std::pair{49, 1}, std::pair{50, 2}, std::pair{1000, 3}}) {
        EXPECT_EQ(data.GetMilitaryRank(count), rank) << count;
    }
    // With the first total raised to 10, a count of 5 reaches no row, and the answer falls back to
    // rank 1.
    config.MilitaryRank[0].ExpTotal = 10;
    EXPECT_EQ(data.GetMilitaryRank(5), 1);
}

// The key with one prefix is ignored: 5 is stored there, yet the default 70 is loaded. Once 55 is
// stored under the doubled prefix, that value is used.
TEST_F(LocalDataTest, TheFireLookSpeedIsReadOnlyUnderItsDoublyPrefixedKey) {
    Disk().Save("ZQ_FireRotateSpeed0075", 5.0f);
    EXPECT_EQ(Start().fireRotateSpeed, 70.0f);
    Disk().Save("ZQ_ZQ_FireRotateSpeed0075", 55.0f);
    EXPECT_EQ(Start().fireRotateSpeed, 55.0f);
}

TEST_F(LocalDataTest, AStoredNothingForTheAttributeOrFunctionStateBecomesANewRecord) {
    Start();
    // A default-built JSON value is null: the key exists but holds no record. It must give a new
    // record without being logged as damage.
    Disk().Save(LocalData::ZQ_PlayerBaseAttribute, nlohmann::json());
    Disk().Save(LocalData::ZQ_FunctionFireOpenState, nlohmann::json());
    engine::LogCapture log;
    LocalData& data = Start();
    EXPECT_EQ(data.playerBaseAttribute, PlayerBaseAttribute{});
    EXPECT_EQ(data.functionState, FunctionState{});
    EXPECT_FALSE(log.Contains("damaged")) << "nothing stored is not damage";
}

// Each unreadable key falls back alone: the floor returns to 1 and the props to their starting
// counts, while gold keeps its 300 and the player is not treated as new.
TEST_F(LocalDataTest, ADamagedValueCostsOnlyItsOwnKey) {
    Start().SaveGold(300, false);
    Disk().Save(LocalData::ZQ_CurrentFloor, "seven");
    Disk().Save(LocalData::ZQ_PropState, std::string("not a record"));
    engine::LogCapture log;
    LocalData& data = Start();
    EXPECT_FALSE(data.isNewUser);
    EXPECT_EQ(data.currFloor, 1);
    EXPECT_EQ(data.propState.at(FPSPropType::Grenade).count, 3) << "rebuilt as for a new player";
    EXPECT_EQ(data.playerGold, 300);
    EXPECT_TRUE(log.Contains("\"ZQ_CurrentFloor\" holds a string, read as a int32"));
    EXPECT_TRUE(log.Contains("\"ZQ_PropState\" holds a string, read as a record"));
}

TEST_F(LocalDataTest, StoreRewardClaimsAreClearedOnANewDayAndTheClearIsSaved) {
    Start();
    // Changed directly in memory, so it needs the explicit save to reach the next start.
    localData->storeRewardData.rewardState[1] = 2;
    localData->SaveRewardData();

    // One hour on is still the same local day; adding 86400 seconds always lands on the next one.
    clock.SetUnixSeconds(1'700'000'000 + 3600);
    EXPECT_EQ(Start().storeRewardData.rewardState.at(1), 2) << "the same day keeps the claims";

    clock.SetUnixSeconds(1'700'000'000 + 86400);
    EXPECT_EQ(Start().storeRewardData.rewardState.at(1), 0);
    // The clear must be on disk too, or the old claims would come back with the next load.
    EXPECT_EQ(Disk().Load<StoreRewardData>(LocalData::ZQ_StoreRewardData).rewardState.at(1), 0);

    clock.SetUnixSeconds(1'700'000'000 + 86400 + 3600);
    EXPECT_EQ(Start().storeRewardData.rewardState.at(1), 0) << "a restart the same day keeps the clear";
}

// `SaveAll` skips these two records. Memory moves on to 99 and 9, but the file keeps 5 and 1,
// because only their own save methods write them.
TEST_F(LocalDataTest, SaveAllLeavesTheAchievementAndStoreRewardRecordsAsTheyWere) {
    LocalData& data = Start();
    data.achievementData.achievementDatasDic[AchievementEnum::TotalKill] = 5;
    data.SaveAchievementData();
    data.storeRewardData.rewardState[2] = 1;
    data.SaveRewardData();
    data.achievementData.achievementDatasDic[AchievementEnum::TotalKill] = 99;
    data.storeRewardData.rewardState[2] = 9;
    data.SaveAll();
    EXPECT_EQ(Disk()
                  .Load<AchievementData>(LocalData::ZQ_AchievementData)
                  .achievementDatasDic.at(AchievementEnum::TotalKill),
              5);
    EXPECT_EQ(Disk().Load<StoreRewardData>(LocalData::ZQ_StoreRewardData).rewardState.at(2), 1);
}

TEST_F(LocalDataTest, AWeaponOfTheDataWithoutATableRowIsReportedAndStartsLocked) {
    // Added to the content but not to the weapon table, so the start finds a weapon it has no row
    // for. It still gets a default state, and lookups by this type do not fail.
    content.firearms.push_back(FPSShooterWeaponType::None);
    engine::LogCapture log;
    LocalData& data = Start();
    EXPECT_EQ(data.shotWeaponState.at(FPSShooterWeaponType::None), FPSWeaponState{});
    EXPECT_TRUE(log.Contains("Firearm \"None\" of the weapon data has no \"Weapons\" row"));
}

TEST_F(LocalDataTest, TheLastLogTimeDecidesTheNewDayAndIsReplacedByThisStart) {
    Start();
    localData.reset();
    store = std::make_unique<engine::SaveStore>(file);
    clock.SetUnixSeconds(1'700'000'000 + 86400);
    LocalData data(*store, config, content, rules);
    // `Init()` loads the old time and leaves it alone; `SaveLastLogTime` replaces it later. The
    // order matters, because the task refresh inside `Init()` needs the old time to see that a day
    // has passed.
    data.Init();
    EXPECT_EQ(data.lastLogTime, 1'700'000'000) << "read before this start replaces it";
    EXPECT_TRUE(rules.WasCalled("CheckTaskUpdate 10")) << "the task refresh sees the new day";
    data.SaveLastLogTime();
    // Checked after `SaveLastLogTime`: the new-day result has to outlast the replacement of the
    // time it was derived from.
    EXPECT_TRUE(data.isNewDay);
    EXPECT_EQ(Disk().Load<int64_t>(LocalData::ZQ_LastLogTime), 1'700'000'000 + 86400);
}

} // namespace
} // namespace game::testing_fixture
