/*
 * Drives the static BattleData through a battle's life: InitData fills it from the tables and the
 * save, ResetData prepares another go, and SettlementData writes the result back to the save. Most
 * tests follow that order: saved values are set before InitData, which reads them, and fields of
 * Player or Settlement are set after it, because it fills them. The static state is shared by all
 * tests here, so one that swaps a table puts it back. Expected numbers are mostly sums of
 * percentages, not products.
 */
#include "tests/battle/BattleFixture.h"

#include "battle/MatchData.h"
#include "data/config/Config.h"
#include "data/config/LevelsDefine.h"
#include "data/config/PlayerAttributeDefine.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/system/Log.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

class BattleDataTest : public BattleTest {};

TEST_F(BattleDataTest, TheStarTargetsAreTheLevelsTTotalTimesTenPlusTenAHeadShotAndNeverBelowTheHeadShots) {
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB); // 7 T bots; 0, 1, 2, 3 head shots
    // A reference, so the checks after ResetData read the recalculated targets and not a copy of
    // the first ones.
    const SettlementData& targets = BattleData::Settlement;
    // 7 bots times 10 is 70, and each head shot adds 10, so the four targets run 70, 80, 90, 100.
    EXPECT_EQ(targets.LevelStar1Score, 70);
    EXPECT_EQ(targets.LevelStar2Score, 80);
    EXPECT_EQ(targets.LevelStar3Score, 90);
    EXPECT_EQ(targets.LevelCrownScore, 100);
    EXPECT_EQ(targets.KillTargetTotalScore, 100);
    EXPECT_EQ(targets.PvpCountdown, BattleData::Mode.LevelData.pvpGameTime);

    // ResetData works from the LevelData already in Mode, so this edit survives it. Without a
    // floor at zero the base would be -10; with it the targets start at 0 and the second star
    // needs 0 + 10.
    BattleData::Mode.LevelData.tCount = -1; // an unlimited T total
    BattleData::ResetData(true);
    EXPECT_EQ(targets.LevelStar1Score, 0) << "no negative base";
    EXPECT_EQ(targets.LevelStar2Score, 10);
}

TEST_F(BattleDataTest, ALevelOutsideTheTableIsClampedIntoIt) {
    // Levels count from 1, so the number of rows is also the highest level that can be played.
    const auto rows = static_cast<int32_t>(GlobalData::tableData->Levels.size());
    for (const auto& [asked, played] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {-4, 1}, {rows + 5, rows}}) {
        BattleData::InitData(LevelType::Mission, asked, FactionType::VB);
        EXPECT_EQ(BattleData::Mode.playLevel, played) << asked;
    }
}

TEST_F(BattleDataTest, TheDebugSwitchesPickTheSavedLevelLayoutOrTheTowerFloor) {
    Saved().SaveFloor(1);
    // A debug floor other than zero wins over both the saved floor and the level passed in; zero
    // hands the choice back to the save.
    GlobalData::DebugFloorData = 3;
    BattleData::InitData(LevelType::Skyscraper, 1, FactionType::VB);
    EXPECT_EQ(BattleData::Mode.playLevel, 3);
    GlobalData::DebugFloorData = 0;
    BattleData::InitData(LevelType::Skyscraper, 1, FactionType::VB);
    EXPECT_EQ(BattleData::Mode.playLevel, 1) << "the saved floor";

    // The layout is read from the save store when InitData runs, so it has to be stored, and the
    // switch turned on, before that call.
    Saved().Store().Save(GlobalData::DebugLevelData, nlohmann::json{{"killCount", 42}, {"tCount", 3}});
    GlobalData::DebugLevel = true;
    BattleData::InitData(LevelType::Mission, 999, FactionType::VB);
    EXPECT_EQ(BattleData::Mode.playLevel, 999) << "not clamped";
    EXPECT_EQ(BattleData::Mode.LevelData.killCount, 42);
    EXPECT_EQ(BattleData::Mode.LevelData.tCount, 3);
    // A debug layout belongs to no table row, so LevelDef is null here and code that reads it must
    // expect that.
    EXPECT_EQ(BattleData::Mode.LevelDef, nullptr);
}

TEST_F(BattleDataTest, AMissingOrUnreadableDebugLayoutIsReportedAndTheLevelsOwnIsPlayed) {
    struct Row {
        const char* name;
        // Puts the store into the state under test; reason is a piece of the log line that this
        // state must produce.
        std::function<void(engine::SaveStore&)> store;
        const char* reason;
    };
    const std::vector<Row> rows = {
        {"nothing saved", [](engine::SaveStore& s) { s.Delete(GlobalData::DebugLevelData); },
         "nothing is saved there"},
        {"a bad field",
         [](engine::SaveStore& s) {
             // Text where a number belongs: the log has to point at the field by its path, so a
             // broken layout can be found and mended.
             s.Save(GlobalData::DebugLevelData, nlohmann::json{{"killCount", "many"}});
         },
         "/killCount"},
        {"another type", [](engine::SaveStore& s) { s.Save(GlobalData::DebugLevelData, int32_t{7}); },
         "read as a record"},
    };
    const auto levels = static_cast<int32_t>(GlobalData::tableData->Levels.size());
    // Copied by value before any battle starts, to compare with what is played after the fallback.
    const LevelSingleData own = GlobalData::assets->levelData->GetLevelData(levels);
    GlobalData::DebugLevel = true;
    for (const Row& row : rows) {
        row.store(Saved().Store());
        // Created anew for each row and after the store step, so a message from an earlier row
        // cannot satisfy this one.
        engine::LogCapture log;
        // The level asked for lies past the table on purpose: after the fallback the usual
        // clamping applies again, so the last level is played, unlike the 999 that a readable
        // layout lets through.
        BattleData::InitData(LevelType::Mission, levels + 5, FactionType::VB);
        EXPECT_TRUE(log.Contains("debug level: no level layout under \"DebugLevelData\"")) << row.name;
        EXPECT_TRUE(log.Contains(row.reason)) << row.name;
        EXPECT_EQ(BattleData::Mode.playLevel, levels) << row.name;
        EXPECT_EQ(BattleData::Mode.LevelData.killCount, own.killCount) << row.name;
    }
}

TEST_F(BattleDataTest, EachBattleStartRefillsTheAINumbersFromItsLevelRow) {
    // Two levels in a row show that the second start takes its own row's numbers and does not keep
    // the first one's.
    for (const int32_t level : {1, 5}) {
        BattleData::InitData(LevelType::Mission, level, FactionType::VB);
        // A fatal check, because the optional is dereferenced right below.
        ASSERT_TRUE(BattleData::AI.has_value());
        const LevelsDefine& row = *BattleData::Mode.LevelDef;
        EXPECT_FLOAT_EQ(BattleData::AI->damageScale, row.DamageScale) << level;
        // Grenade damage is 15 times the level's scale, rounded to a whole number: a scale of 1.2
        // would give 18.
        EXPECT_EQ(BattleData::AI->GetAIGrenadeDamage(), engine::Mathf::RoundToInt(row.DamageScale * 15.0f))
            << level;
    }
}

TEST_F(BattleDataTest, TheStarRewardIsMeasuredWithTheStarsThisBattleWon) {
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    BattleData::SettlementData(LogLevelResult::win, 2, false);
    // The two stars are already in the saved total that the reward is measured by, so settlement
    // has to count them first; the other way round, the reward would be judged on the total from
    // before this battle.
    EXPECT_EQ(Saved().newStarRewardState.CurrentStarCount, 2);
    EXPECT_EQ(BattleData::Settlement.StarCount, 2);
    EXPECT_TRUE(BattleData::Settlement.IsGetStarReward);
}

TEST_F(BattleDataTest, AWinWritesTheBattlesGoldInTheTransactionOfItsLevelAndStars) {
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    Saved().SaveGoldBackScene(100, true); // earned in the battle
    BattleData::SettlementData(LogLevelResult::win, 1, false);
    // Read from the store and not from memory, with -1 as the answer for a missing key, so a value
    // that was changed but not written fails.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_CurrentLevel, -1), 2);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, -1), 100) << "not left for the way home";
    EXPECT_FALSE(Saved().saveGoldAble);
}

// One settlement: the first fields prepare the save, res and stars are what SettlementData is
// given, and the expect fields are read back afterwards.
struct SettlementRow {
    const char* name;
    int32_t savedLevel;
    int32_t level;
    int32_t savedStars;
    LogLevelResult res;
    int32_t stars;
    int32_t expectLevel;
    // The level's saved stars, which keep the best result: 3 saved and 1 won stays 3.
    int32_t expectStars;
    // The stars this battle added, not the stars it reached: 3 saved and 1 won reports 0.
    int32_t expectStarCount;
    int32_t expectKills; // the saved kill total after two kills in the battle
};

TEST_F(BattleDataTest, TheSettlementSavesProgressOnlyForAWinAndCountsKillsForAWinOrALoss) {
    // A win on the last level has no next one to unlock, so the saved level must stay at this
    // maximum.
    const int32_t last = GlobalData::assets->levelData->levelMax;
    const std::vector<SettlementRow> rows = {
        {"a first win", 1, 1, 0, LogLevelResult::win, 2, 2, 2, 2, 2},
        {"a win of a three-star level", 3, 2, 3, LogLevelResult::win, 1, 3, 3, 0, 2},
        {"a replayed earlier level", 5, 2, 0, LogLevelResult::win, 1, 5, 1, 1, 2},
        {"the last level", last, last, 0, LogLevelResult::win, 3, last, 3, 3, 2},
        {"a loss", 1, 1, 0, LogLevelResult::failure, 0, 1, 0, 0, 2},
        {"an interruption", 1, 1, 0, LogLevelResult::interruption, 0, 1, 0, 0, 0},
    };
    for (const SettlementRow& row : rows) {
        // Wipes what the row before left behind; the level and stars of this row must therefore be
        // written after it.
        Saved().ResetAll();
        Saved().SaveLevel(row.savedLevel);
        Saved().levelStarState[row.level].starCount = row.savedStars;
        // Taken as a base line, so the check sees just the kills that this settlement adds.
        const int32_t kills = Saved().killCount;
        BattleData::InitData(LevelType::Mission, row.level, FactionType::VB);
        // Added after InitData, which empties the kill list. One kill is given with each flag
        // value, and both count, hence a total of 2 for a win or a loss; an interruption adds
        // none.
        BattleData::BattleEndTask.AddKillInfo(true, KillWeaponType::AK47);
        BattleData::BattleEndTask.AddKillInfo(false, KillWeaponType::AK47);
        BattleData::SettlementData(row.res, row.stars, false);
        EXPECT_EQ(Saved().currLevel, row.expectLevel) << row.name;
        EXPECT_EQ(Saved().levelStarState[row.level].starCount, row.expectStars) << row.name;
        EXPECT_EQ(BattleData::Settlement.StarCount, row.expectStarCount) << row.name;
        EXPECT_EQ(Saved().killCount - kills, row.expectKills) << row.name;
    }
}

// What each way back into a battle keeps.
TEST_F(BattleDataTest, ARevivOrRoundKeepsTheCountersAReplayOrNextLevelClearsThem) {
    struct Row {
        const char* name;
        // The way back into battle being tested. A revive and a next round are the same call,
        // ResetData(false), so they cannot differ in what they keep.
        std::function<void()> reset;
        bool keepsCounters;
    };
    const std::vector<Row> rows = {
        {"revive", [] { BattleData::ResetData(false); }, true},
        {"next round", [] { BattleData::ResetData(false); }, true},
        {"replay", [] { BattleData::ResetData(true); }, false},
        {"next level", [] { BattleData::InitData(LevelType::Mission, 2, FactionType::VB); }, false},
    };
    for (const Row& row : rows) {
        BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
        // From here on each field gets a value that a fresh battle does not have, so whatever is
        // read after the reset shows whether it was kept or cleared.
        BattleData::Mode.state = GameOverState::AutoTryAgain;
        BattleData::Settlement.KillCount = 4;
        BattleData::Settlement.IsAdRetryGame = true;
        BattleData::BattleEndTask.AddKillInfo(false, KillWeaponType::AK47);
        BattleData::Player.AddAdTyrWeapon(FPSShooterWeaponType::AK47);
        row.reset();
        // The state returns to running in every row, even where the counters stay; otherwise a
        // revived battle would still count as ended.
        EXPECT_EQ(BattleData::Mode.state, GameOverState::Gameing) << row.name;
        EXPECT_EQ(BattleData::Settlement.KillCount, row.keepsCounters ? 4 : 0) << row.name;
        EXPECT_EQ(BattleData::Settlement.IsAdRetryGame, row.keepsCounters) << row.name;
        EXPECT_EQ(BattleData::BattleEndTask.killEnemyDatas.size(), row.keepsCounters ? 1u : 0u) << row.name;
        EXPECT_TRUE(BattleData::Player.IsAdTryWeapon(FPSShooterWeaponType::AK47))
            << row.name << ": until settled";
        // None of the four ways drops the trial weapon, InitData included, so it is taken away by
        // hand before the next row.
        BattleData::Player.ClearAdTyrWeaponState();
    }
}

TEST_F(BattleDataTest, ThePlayersHitsAreKnownByTheirAttackerNotByTheName) {
    Saved().SavePlayerName("Bot"); // the campaign's bots are all named "Bot"
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    // Set after InitData, which works these scales out from the saved attributes and would
    // overwrite them.
    BattleData::Player.DamageScale = 0.1f;
    BattleData::Player.HeadshotDamageScale = 1.2f;
    const kit::Attacker bot = kit::Attacker::Body(77, static_cast<int32_t>(FactionType::T));
    // Reaction 3 is a head hit and 1 a body hit. The parts are added: 1 + 0.1 + 1.2 = 2.3 for the
    // head and 1 + 0.1 = 1.1 for the body.
    EXPECT_FLOAT_EQ(BattleData::GetDamageScale(3, kit::Attacker::Player(), KillWeaponType::AK47), 2.3f);
    EXPECT_FLOAT_EQ(BattleData::GetDamageScale(1, kit::Attacker::Player(), KillWeaponType::AK47), 1.1f);
    EXPECT_FLOAT_EQ(BattleData::GetDamageScale(1, bot, KillWeaponType::AK47), 1.0f)
        << "a bot named like the player";
    // A bot's head hit counts double, and neither of the player's two scales enters it.
    EXPECT_FLOAT_EQ(BattleData::GetDamageScale(3, bot, KillWeaponType::AK47), 2.0f);
    // The weapon decides here: the attacker is the player, yet the 0.1 is left out.
    EXPECT_FLOAT_EQ(
        BattleData::GetDamageScale(1, kit::Attacker::Player(), KillWeaponType::Changeless_Gatling), 1.0f)
        << "the mounted gun is not the player's";
}

TEST_F(BattleDataTest, ThePlayersWeaponUpgradeAndTheWornCharactersDamageTalentJoinTheScale) {
    struct Row {
        const char* name;
        CharacterModeType worn; // on side VB, the player's side
        FactionType side;
        int32_t reaction;
        kit::Attacker attacker;
        KillWeaponType weapon;
        float scale;
    };
    const kit::Attacker bot = kit::Attacker::Body(77, static_cast<int32_t>(FactionType::T));
    // AK47 at upgrade level 5: +5 % and +10 % damage; SAS: a damage talent of 5 %.
    const std::vector<Row> rows = {
        {"the player's head shot", CharacterModeType::SAS_VB, FactionType::VB, 3, kit::Attacker::Player(),
         KillWeaponType::AK47, 1.0f + 0.1f + 1.2f + 0.15f + 0.05f},
        {"the player's body hit", CharacterModeType::SAS_VB, FactionType::VB, 1, kit::Attacker::Player(),
         KillWeaponType::AK47, 1.3f},
        {"a bot's hit takes the talent alone", CharacterModeType::SAS_VB, FactionType::VB, 1, bot,
         KillWeaponType::AK47, 1.05f},
        {"the mounted gun takes the talent alone", CharacterModeType::SAS_VB, FactionType::VB, 1,
         kit::Attacker::Player(), KillWeaponType::Changeless_Gatling, 1.05f},
        {"a weapon without upgrades", CharacterModeType::SAS_VB, FactionType::VB, 1, kit::Attacker::Player(),
         KillWeaponType::Glock, 1.15f},
        {"a clip-size talent", CharacterModeType::GSG_9_VB, FactionType::VB, 1, kit::Attacker::Player(),
         KillWeaponType::AK47, 1.25f},
        {"the talent of the side played", CharacterModeType::SAS_VB, FactionType::T, 1, bot,
         KillWeaponType::AK47, 1.0f},
    };
    // Stored before the loop because InitData reads the levels. For the body hit the sum is 1 +
    // 0.1 + 0.15 + 0.05 = 1.3; the Glock at level 0 lacks the 0.15, and the clip-size talent lacks
    // the 0.05.
    Saved().weaponUpgradeState.weaponUpgradeDatas[KillWeaponType::AK47].currentLevel = 5;
    Saved().weaponUpgradeState.weaponUpgradeDatas[KillWeaponType::Glock].currentLevel = 0;
    for (const Row& row : rows) {
        // Drops the character of the row before. Just side VB gets one again, so the row played on
        // side T finds no talent and stays at 1.0.
        Saved().characterState.currentEquipModeType.clear();
        Saved().characterState.SetCharacterModeType(FactionType::VB, row.worn);
        BattleData::InitData(LevelType::Mission, 1, row.side);
        BattleData::Player.DamageScale = 0.1f;
        BattleData::Player.HeadshotDamageScale = 1.2f;
        // Compared with a tolerance, since adding several floats in another order can change the
        // last digits.
        EXPECT_NEAR(BattleData::GetDamageScale(row.reaction, row.attacker, row.weapon), row.scale, 1e-5f)
            << row.name;
    }
}

TEST_F(BattleDataTest, AnUpgradeBoughtDuringABattleCountsFromTheNextBattle) {
    // A reference into the save: raising the level below is the purchase itself, and BattleData is
    // not told about it.
    auto& ak = Saved().weaponUpgradeState.weaponUpgradeDatas[KillWeaponType::AK47];
    ak.currentLevel = 1;
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    EXPECT_FLOAT_EQ(
        BattleData::GetWeaponAttributePercent(KillWeaponType::AK47, WeaponAttributeType::WeaponDamage),
        0.05f);
    ak.currentLevel = 5;
    // Still the 5 % of level 1, because InitData took the upgrades over at the start; the new
    // level shows after the next InitData, as 5 % + 10 % = 0.15.
    EXPECT_FLOAT_EQ(
        BattleData::GetWeaponAttributePercent(KillWeaponType::AK47, WeaponAttributeType::WeaponDamage),
        0.05f);
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    EXPECT_FLOAT_EQ(
        BattleData::GetWeaponAttributePercent(KillWeaponType::AK47, WeaponAttributeType::WeaponDamage),
        0.15f);
}

TEST_F(BattleDataTest, TheMoveSpeedTakesTheHeldWeaponsMoveSpeedUpgrade) {
    // The dagger's fourth level is its move-speed step (+8 %); the AK47 has none.
    Saved().weaponUpgradeState.weaponUpgradeDatas[KillWeaponType::Dagger].currentLevel = 4;
    Saved().weaponUpgradeState.weaponUpgradeDatas[KillWeaponType::AK47].currentLevel = 5;
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    BattleData::Player.PlayerMoveSpeedScale = 0.1f;
    // The player's 10 % and the weapon's 8 % are added before they scale the base speed of 5: 5 x
    // 1.18 = 5.9. Multiplying them one after the other would give 5.94.
    EXPECT_NEAR(BattleData::GetMoveSpeed(KillWeaponType::Dagger), 5.0f * 1.18f, 1e-5f);
    EXPECT_NEAR(BattleData::GetMoveSpeed(KillWeaponType::AK47), 5.0f * 1.1f, 1e-5f);
}

// The shipped claws have no upgrade row; a table that gives Zombie1 one (+20 % health at its first
// level) shows the bought level in the zombie's maximum health, and a human's stays the base.
TEST_F(BattleDataTest, AZombieClawsBoughtHealthLevelRaisesTheZombiesMaximumHealth) {
    static constexpr int32_t experience[] = {1};
    static constexpr float added[] = {20.0f};
    static constexpr int32_t gold[] = {100};
    static constexpr WeaponAttributeType attribute[] = {WeaponAttributeType::MaxHealth};
    int32_t clawHealth = 0;
    for (const MeleeWeaponItem& claws : GlobalData::assets->weaponData->meleeWeapons) {
        if (claws.type == FPSMeleeWeaponType::Zombie1) {
            clawHealth = claws.health;
        }
    }
    // Without this, claws missing from the assets would leave 0 here, and the health check below
    // would compare zero with zero.
    ASSERT_GT(clawHealth, 0);
    std::shared_ptr<Config> shipped = GlobalData::tableData;
    // The new row goes into a copy, so the shipped tables stay as they were and can be put back at
    // the end.
    auto tables = std::make_shared<Config>(*shipped);
    tables->WeaponUpgrade.push_back({999, KillWeaponType::Zombie1, experience, added, gold, attribute});
    GlobalData::tableData = tables;
    Saved().weaponUpgradeState.weaponUpgradeDatas[KillWeaponType::Zombie1].currentLevel = 1;
    BattleData::InitData(LevelType::PVPZombie, 1, FactionType::VB);
    BattleData::Player.MeleeWeapon = FPSMeleeWeaponType::Zombie1;
    BattleData::Player.PlayerHealthScale = 0.1f;
    BattleData::Settlement.PlayerIsZombie = true;
    // The scale of 0.1 and the claws' 20 % are added: claws with 1000 health would give 1300.
    EXPECT_EQ(BattleData::GetHealth(), engine::Mathf::RoundToInt(clawHealth * 1.3f));
    BattleData::Settlement.PlayerIsZombie = false;
    // The claws are still equipped, but a human's health ignores their upgrade and takes the 10 %
    // alone.
    EXPECT_EQ(BattleData::GetHealth(), engine::Mathf::RoundToInt(BattleData::Player.PlayerHealth * 1.1f));
    // The table pointer is static and outlives this test. Nothing since the swap uses ASSERT,
    // whose early return would skip this line.
    GlobalData::tableData = shipped;
}

// Levels past an attribute's own cap count nothing: every attribute bought to the level
// table's last row is worth its row's maximum value.
TEST_F(BattleDataTest, EachAttributeCountsUpToItsOwnMaximumLevel) {
    const int32_t tableRows = static_cast<int32_t>(GlobalData::tableData->PlayerAttributeLevel.size());
    for (const PlayerAttributeDefine& row : GlobalData::tableData->PlayerAttribute) {
        // Buys every attribute up to the end of the level table, which may lie past that
        // attribute's own cap.
        Saved().playerBaseAttribute.attributesData[row.Type] = tableRows;
    }
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    const PlayerData& player = BattleData::Player;
    // Pairs each attribute with the field it feeds. The head shot scale starts from 1, so that is
    // taken off to leave the bought part.
    const std::map<PlayerAttributeType, float> scales = {
        {PlayerAttributeType::HealthPoint, player.PlayerHealthScale},
        {PlayerAttributeType::MovingSpeed, player.PlayerMoveSpeedScale},
        {PlayerAttributeType::BaseDamage, player.DamageScale},
        {PlayerAttributeType::HeadShotDamage, player.HeadshotDamageScale - 1.0f}};
    for (const PlayerAttributeDefine& row : GlobalData::tableData->PlayerAttribute) {
        // The lookup throws for a type that is not in the map above, so a new attribute row in the
        // table needs an entry there too.
        EXPECT_NEAR(scales.at(row.Type), row.MaxValue, 1e-4f) << EnumName(row.Type);
    }
}

TEST_F(BattleDataTest, TheCampaignLoadoutIsTheThreeEquippedFirearmsTheRocketLauncherAndOneGrenade) {
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    const PlayerData& player = BattleData::Player;
    // Three firearms and the launcher make 4. The check is fatal because front() and back() need a
    // list that is not empty.
    ASSERT_EQ(player.ShooterWeapon.size(), 4u);
    EXPECT_EQ(player.ShooterWeapon.back(), FPSShooterWeaponType::RPG);
    EXPECT_EQ(player.ThrowWeapon, std::vector<FPSThrowWeaponType>{FPSThrowWeaponType::M67});
    EXPECT_EQ(player.C4Weapon, FPSMeleeWeaponType::None);
    EXPECT_EQ(player.StartWeaponName, EnumName(player.ShooterWeapon.front()));
    // The start weapon is named after the first slot, so an empty first slot would start the
    // battle with a weapon called None.
    EXPECT_NE(player.ShooterWeapon.front(), FPSShooterWeaponType::None);
}

TEST_F(BattleDataTest, ATowerReplayDrawsItsBuffsOnTheTalentScalesAlone) {
    BattleData::InitData(LevelType::Skyscraper, 1, FactionType::VB);
    // The scale before any buff, used as the base line because the talent share depends on the
    // saved game.
    const float talent = BattleData::Player.DamageScale;
    BattleData::Player.AddBuff(static_cast<int32_t>(BattleBuffType::BaseDamageBuff1)); // +10 %
    EXPECT_FLOAT_EQ(BattleData::Player.DamageScale, talent + 0.1f);
    BattleData::ResetData(false); // a revive keeps the floor's buffs
    EXPECT_FLOAT_EQ(BattleData::Player.DamageScale, talent + 0.1f);
    BattleData::ResetData(true); // a replay
    // The scale is rebuilt and not just left alone; if it were kept, every replay would stack new
    // buffs on those of the last try.
    EXPECT_FLOAT_EQ(BattleData::Player.DamageScale, talent);
}

TEST_F(BattleDataTest, BuffGrantsAddUpAndReloadAndBanRulesHold) {
    BattleData::InitData(LevelType::Skyscraper, 1, FactionType::VB);
    PlayerData& player = BattleData::Player;
    BattleBuffDefine grenades;
    grenades.PropertyType = BattleBuffPropertyType::GetGrenade;
    grenades.PropertyParam = 2;
    player.ResetBuffProperty(grenades);
    // The same grant a second time adds to the first, in spite of the method's name: 2 + 2 = 4
    // grenades.
    player.ResetBuffProperty(grenades);
    EXPECT_EQ(player.GetBuffPropState(FPSPropType::Grenade), 4);
    player.ReloadSpeedScale = 0.25f;
    // The scale is a speed, so the time is divided by it: 2 / (1 + 0.25) = 1.6. Taking 25 % off
    // the time would give 1.5.
    EXPECT_FLOAT_EQ(player.GetReloadSpeedScale(2.0f), 1.6f);
    // Gives the slot to fall back on when one is banned: the main slot falls to the sniper slot,
    // the shotgun slot to the main one.
    EXPECT_EQ(PlayerData::GetEquipTypeByBanSlot(FPSWeaponEquipState::Equip2MainSlot),
              FPSWeaponEquipState::Equip2SniperSlot);
    EXPECT_EQ(PlayerData::GetEquipTypeByBanSlot(FPSWeaponEquipState::Equip2ShotgunSlot),
              FPSWeaponEquipState::Equip2MainSlot);
}

} // namespace
} // namespace game::testing_battle
