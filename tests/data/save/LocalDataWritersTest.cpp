/*
 * Runs the writers of LocalData against a real save store and compares the fields in memory with
 * what Disk() loads under the matching key. Start() gives a test its saved game, and calling it
 * again acts as a new run of the application that knows just what had been written. Immediate
 * writers store at once, while the BackScene writers change memory and leave the disk alone until
 * SaveDataBackLoadScene or FlushDeferred. The last test passes the saved game to
 * CompatibleData::Check, which makes a one-time grant guarded by a key in the same store.
 */
#include "data/save/CompatibleData.h"
#include "tests/data/save/LocalDataFixture.h"

namespace game::testing_fixture {
namespace {

TEST_F(LocalDataTest, DeferredGoldIsWrittenOnceAtTheReturnToTheMainScene) {
    LocalData& data = Start();
    data.SaveGold(10, false);
    // The flag chooses between adding and replacing: 10 + 100 gives 110 in memory, then the next
    // call sets 50. The disk still holds the 10 of the immediate write.
    data.SaveGoldBackScene(100, true);
    data.SaveGoldBackScene(50, false);
    EXPECT_EQ(data.playerGold, 50);
    EXPECT_EQ(Disk().Load<int32_t>(LocalData::ZQ_PlayerGold), 10) << "nothing written during the battle";

    data.SaveDataBackLoadScene();
    // The return to the main scene has to clear the dirty flag as well as write the 50, which
    // makes one write out of the two deferred changes.
    EXPECT_FALSE(data.saveGoldAble);
    EXPECT_EQ(Disk().Load<int32_t>(LocalData::ZQ_PlayerGold), 50);
    EXPECT_EQ(Disk().Load<std::string>(LocalData::ZQ_LastCloseAppTime), Utils::GetDateTimeNowFormatStr());
}

TEST_F(LocalDataTest, DeferredChangesAreLostOnAKillButSurviveAPauseFlush) {
    LocalData& data = Start();
    data.SaveGoldBackScene(70, true);
    data.SavePropStateBackScene(FPSPropType::Grenade, FPSPropState{9, false});
    data.SaveWeaponStateBackScene(FPSShooterWeaponType::AWP, FPSWeaponState{300, true});
    // This adds 5 to the 70 already in memory and writes the sum of 75, so the deferred gold
    // reaches the disk with it. The grenade and AWP changes have no such carrier.
    data.SaveGold(5, true);
    EXPECT_EQ(Start().playerGold, 75) << "the immediate writer stored the running total";
    // The 9 existed in memory alone, so the new run reads the 3 grenades that were saved before.
    EXPECT_EQ(localData->propState.at(FPSPropType::Grenade).count, 3)
        << "a killed battle loses deferred props";

    LocalData& again = Start();
    again.SaveGoldBackScene(70, true);
    again.SavePropStateBackScene(FPSPropType::Grenade, FPSPropState{9, false});
    again.SaveMeleeStateBackScene(FPSMeleeWeaponType::Zombie1, FPSWeaponState{50, true});
    again.FlushDeferred(); // the pause hook
    EXPECT_FALSE(again.saveGoldAble || again.savePropStateAble || again.weaponStateAble);
    LocalData& restarted = Start();
    // The second run began with the 75 gold on disk, and 75 + 70 gives 145.
    EXPECT_EQ(restarted.playerGold, 145);
    EXPECT_EQ(restarted.propState.at(FPSPropType::Grenade).count, 9);
    EXPECT_EQ(restarted.meleeWeaponState.at(FPSMeleeWeaponType::Zombie1), (FPSWeaponState{50, true}));
}

TEST_F(LocalDataTest, EntryWritersForAnUnknownKeyChangeAndSaveNothing) {
    LocalData& data = Start();
    // A full copy is taken first, so the later comparisons catch an inserted entry as well as a
    // changed one.
    const LocalData::PropDictionary props = data.propState;
    // None of these keys has an entry in its dictionary. The writers look the entry up and must
    // not create it, unlike operator[] on a map.
    data.SavePropState(FPSPropType::RPGBullet, FPSPropState{4, false});
    data.SaveWeaponState(FPSShooterWeaponType::Changeless_Gatling, FPSWeaponState{1, true});
    data.SaveLevelStarState(99, 3, true);
    EXPECT_EQ(data.propState, props);
    EXPECT_FALSE(data.shotWeaponState.contains(FPSShooterWeaponType::Changeless_Gatling));
    EXPECT_FALSE(data.levelStarState.contains(99));

    data.SavePropStateBackScene(FPSPropType::RPGBullet, FPSPropState{4, false});
    EXPECT_EQ(data.propState, props);
    EXPECT_TRUE(data.savePropStateAble) << "the deferred writer still marks the dictionary dirty";
}

TEST_F(LocalDataTest, TheStarWriterKeepsTheBestAndTheStarRewardFollowsTheTotal) {
    LocalData& data = Start();
    data.SaveLevelStarState(1, 3, false);
    // A worse result does not lower the stars, but its flag is still taken over: {3, false}
    // followed by (1, true) gives {3, true}.
    data.SaveLevelStarState(1, 1, true);
    data.SaveLevelStarState(2, 2, false);
    EXPECT_EQ(Disk().Load<LocalData::StarDictionary>(LocalData::ZQ_LevelStarState).at(1),
              (FPSStarState{3, true}));
    // The total adds the best result of both levels, 3 + 2.
    EXPECT_EQ(data.GetAllCurrentStar(), 5);

    EXPECT_TRUE(data.SaveNewStarRewardCurrentStar());
    EXPECT_EQ(Disk().Load<NewStarRewardState>(LocalData::ZQ_NewStarRewardState).CurrentStarCount, 5);
}

TEST_F(LocalDataTest, KillsRaiseTheTotalAndTheRankStateAndBothAreSaved) {
    LocalData& data = Start();
    data.AddKillCount(30);
    // The kill count accumulates over calls, 30 + 30 = 60, and the rank state is written along
    // with it. The calls.back() check looks at the last recorded rule call alone.
    data.AddKillCount(30);
    EXPECT_EQ(rules.calls.back(), "OnKillCountAdd 2");
    EXPECT_EQ(Disk().Load<int32_t>(LocalData::ZQ_KillCount), 60);
    EXPECT_EQ(Disk().Load<MilitaryRankAwardState>(LocalData::ZQ_MilitaryRankAwardData).previousLevel, 2);

    data.AddWeaponUpgradeExp(KillWeaponType::None, 1);
    EXPECT_EQ(rules.calls.back(), "AddWeaponUpgradeKillCount 1");
}

TEST_F(LocalDataTest, ImmediateWritersStoreUnderTheirKeys) {
    LocalData& data = Start();
    data.SaveFireRotateSpeed(80.5f);
    data.SaveMusicVolume(0.25f);
    data.SaveRotateSpeed(12.0f);
    data.SaveSniperSpeed(8.0f);
    data.SaveAutoFire(true);
    data.SaveAutoLock(false);
    data.SaveSignInRewardProgress(3);
    data.SaveSignInRewardIsGet(true);
    data.SavePlayerName("Ghost");
    data.SaveConversionSource("organic");
    data.SavePlayerIcon(PlayerIconType::Icon2);
    data.SavePlayerCountry(static_cast<CountryType>(4));
    data.SaveFirstEnter(false);
    data.SaveLevel(4);
    data.SaveFloor(2);

    // The checks read the game loaded by a second Start(), so a value that was changed in memory
    // but never written would fail here.
    LocalData& next = Start();
    // Exact comparison of the floats works because 80.5, 0.25, 12 and 8 have exact binary
    // representations.
    EXPECT_EQ(next.fireRotateSpeed, 80.5f);
    EXPECT_EQ(next.musicVolume, 0.25f);
    EXPECT_EQ(next.rotateSpeed, 12.0f);
    EXPECT_EQ(next.sniperSpeed, 8.0f);
    EXPECT_TRUE(next.autoFire);
    EXPECT_FALSE(next.autoLock);
    EXPECT_EQ(next.signInRewardProgress, 3);
    EXPECT_TRUE(next.isGetSignInRewardToday);
    EXPECT_EQ(next.playerName, "Ghost");
    EXPECT_EQ(next.playerConversionSource, "organic");
    EXPECT_EQ(next.playerIcon, PlayerIconType::Icon2);
    EXPECT_EQ(static_cast<int32_t>(next.playerCountry), 4);
    EXPECT_FALSE(next.isFirstEnter);
    EXPECT_EQ(next.currLevel, 4);
    EXPECT_EQ(next.currFloor, 2);
}

TEST_F(LocalDataTest, ANameIsSavedCleanAndABlankOneKeepsTheSavedName) {
    LocalData& data = Start();
    // Angle brackets are removed and the outer spaces trimmed, but the letters and the slash of
    // the tags stay. The second name has nothing left after that, so the writer keeps the first.
    data.SavePlayerName("  <b>Ghost</b> ");
    data.SavePlayerName(" <> ");
    EXPECT_EQ(data.playerName, "bGhost/b");
    EXPECT_EQ(Start().playerName, "bGhost/b");
}

TEST_F(LocalDataTest, TheOneTimeCartridgeGrantRunsOnlyForAStorePastLevelOne) {
    LocalData& beginner = Start();
    // A new game is at level one, so the cartridges stay at 2, yet the key is written. That mark
    // is what blocks the grant after the level rises to 4.
    CompatibleData::Check(beginner);
    EXPECT_EQ(beginner.propState.at(FPSPropType::Cartridge).count, 2);
    EXPECT_TRUE(Disk().Load<bool>(CompatibleData::key));
    beginner.SaveLevel(4);
    CompatibleData::Check(beginner);
    EXPECT_EQ(beginner.propState.at(FPSPropType::Cartridge).count, 2)
        << "a marked store never gets the grant";

    // Without the mark, the store with its saved level 4 looks like one that was never checked.
    // The first Check adds 5 to the 2 cartridges and sets the mark again, so the second Check
    // leaves the 7 alone.
    Disk().Delete(CompatibleData::key);
    LocalData& veteran = Start();
    CompatibleData::Check(veteran);
    CompatibleData::Check(veteran);
    EXPECT_EQ(veteran.propState.at(FPSPropType::Cartridge).count, 7);
    EXPECT_EQ(
        Disk().Load<LocalData::PropDictionary>(LocalData::ZQ_PropState).at(FPSPropType::Cartridge).count, 7)
        << "saved at once";
}

} // namespace
} // namespace game::testing_fixture
