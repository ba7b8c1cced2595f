/*
 * Checks the saved form of the record types and some of the rules they apply to their own data.
 * The round-trip helper compares a record's JSON text with a fixed string, writes it to a store,
 * reopens the file and compares the loaded value. Other tests feed JSON by hand to cover missing
 * fields and malformed input, or call record methods directly on values held in memory. The fixed
 * strings stand for saves that already exist, so a renamed field or a renumbered enumeration value
 * breaks them.
 */
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "data/config/Config.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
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
#include "platform/engine/save/SaveStore.h"
#include "tests/support/ScratchFolder.h"

namespace game {
namespace {

using testing_support::ScratchFolder;

// Saves a filled record, reopens the store and expects it back field for field; its saved
// JSON is exactly `stored` (the form older saves hold).
template <typename Record>
void ExpectRoundTrip(const std::string& file, const char* key, const Record& record, const char* stored) {
    SCOPED_TRACE(key);
    // The default nlohmann object sorts its keys as text, so the expected strings list fields
    // alphabetically, whatever their order in the struct. Number keys sort as text too, which
    // would put 10 before 2.
    EXPECT_EQ(nlohmann::json(record).dump(), stored);
    { engine::SaveStore(file).Save(key, record); }
    // The writing store above is destroyed at the end of its own block, so this second store has
    // to read the value from the file and cannot answer from the first one's memory.
    EXPECT_EQ(engine::SaveStore(file).Load<Record>(key), record);
}

TEST(SavedRecords, EveryRecordShapeSurvivesTheStore) {
    // The records below share one file under different keys, so a key must not be used twice.
    ScratchFolder folder;
    const std::string file = folder.File("save.db");

    // Level 60 holds a default record, which is still written with both of its fields and not
    // dropped.
    ExpectRoundTrip(
        file, "stars",
        records::SavedDictionary<int32_t, FPSStarState>{{1, {3, true}}, {2, {1, false}}, {60, {}}},
        R"({"1":{"isCrown":true,"starCount":3},"2":{"isCrown":false,"starCount":1},"60":{"isCrown":false,"starCount":0}})");
    ExpectRoundTrip(file, "props",
                    records::SavedDictionary<FPSPropType, FPSPropState>{{FPSPropType::Cartridge, {5, false}},
                                                                        {FPSPropType::Grenade, {0, true}}},
                    R"({"1":{"count":0,"isLock":true},"5":{"count":5,"isLock":false}})");
    // The number 999 is cast into the enumeration to show that a key is stored and read back as a
    // plain number.
    ExpectRoundTrip(
        file, "guns",
        records::SavedDictionary<FPSShooterWeaponType, FPSWeaponState>{
            {FPSShooterWeaponType::MP5, {300, true}}, {static_cast<FPSShooterWeaponType>(999), {1, false}}},
        R"({"7":{"energy":300,"equiped":true},"999":{"energy":1,"equiped":false}})");
    // The weapon type is saved twice, as the dictionary key and inside the entry, so both show 0
    // in the JSON.
    WeaponUpgradeSingleData upgrade(KillWeaponType::None);
    upgrade.totalKillCount = 60;
    upgrade.currentLevel = 3;
    upgrade.currentExp = 12;
    ExpectRoundTrip(
        file, "upgrade", WeaponUpgradeState{{{KillWeaponType::None, upgrade}}},
        R"({"weaponUpgradeDatas":{"0":{"currentExp":12,"currentLevel":3,"totalKillCount":60,"type":0}}})");
    ExpectRoundTrip(file, "rate", RateAppState{{{4, true}, {9, false}}},
                    R"({"rateState":{"4":true,"9":false}})");
    ExpectRoundTrip(file, "user", UserActionState{7, 11}, R"({"interAdCount":7,"rewardAdCount":11})");
    // adWatchCount is left untouched and still appears as an empty object. The enumeration keys
    // and values are written as numbers, for instance side 1 wearing model 4.
    CharacterState character;
    character.characterUnlockState[CharacterType::SWAT] = true;
    character.currentEquipModeType[FactionType::VB] = CharacterModeType::SAS_VB;
    character.newCharcterUnlockState[CharacterModeType::SAS_VB] = true;
    character.newCharcterUnlockState[CharacterModeType::GSG_9_T] = false;
    character.isUpdatedData = true;
    ExpectRoundTrip(
        file, "character", character,
        R"({"adWatchCount":{},"characterUnlockState":{"1":true},"currentEquipModeType":{"1":4},"isUpdatedData":true,"newCharcterUnlockState":{"4":true,"5":false}})");
    // A new record already holds attributes 1 to 4 at level 0, so changing one gives three zeros
    // and a 4.
    PlayerBaseAttribute attribute;
    attribute.attributesData[PlayerAttributeType::HeadShotDamage] = 4;
    ExpectRoundTrip(file, "attribute", attribute, R"({"attributesData":{"1":0,"2":0,"3":0,"4":4}})");
    TaskStateData task(1201);
    task.currentProgress = 3;
    task.taskCompleteState = true;
    // The braces fill the fields by position: daily, weekly and permanent tasks, the red point,
    // then the daily and weekly roll times. The two times differ so that swapping them would show
    // in the JSON. The same task sits in two lists to show that the lists are stored
    // independently.
    ExpectRoundTrip(
        file, "task",
        TaskState{
            {task}, {TaskStateData(7001)}, {TaskStateData(9), task}, true, 1'700'000'000, 1'699'900'000},
        R"({"dailyRollTime":1700000000,"dailyTaskState":[{"awardState":false,"currentProgress":3,"id":1201,"taskCompleteState":true,"times":0}],"permanentTaskState":[{"awardState":false,"currentProgress":0,"id":9,"taskCompleteState":false,"times":0},{"awardState":false,"currentProgress":3,"id":1201,"taskCompleteState":true,"times":0}],"redPointState":true,"weeklyRollTime":1699900000,"weeklyTaskState":[{"awardState":false,"currentProgress":0,"id":7001,"taskCompleteState":false,"times":0}]})");
    // The constructor sets just the star total, so the three lists are filled by hand and kept at
    // equal length, one element for each slot.
    NewStarRewardState stars(17);
    stars.freeAwardState = {true, false};
    stars.adAwardState = {false, false};
    stars.currentUnLock = {true, true};
    ExpectRoundTrip(
        file, "newStar", stars,
        R"({"CurrentStarCount":17,"adAwardState":[false,false],"currentUnLock":[true,true],"freeAwardState":[true,false]})");
    ExpectRoundTrip(file, "rank", MilitaryRankAwardState{{{0, 0}, {1, 1}, {2, -1}}, 3},
                    R"({"awardState":{"0":0,"1":1,"2":-1},"previousLevel":3})");
    ExpectRoundTrip(
        file, "achievement",
        AchievementData{{{AchievementEnum::TotalKill, 120}, {AchievementEnum::BlastingModeCount, 2}}},
        R"({"achievementDatasDic":{"1":120,"11":2}})");
    ExpectRoundTrip(file, "tower", ClimbTowerState{4, {true, false, false}},
                    R"({"canAwardState":[true,false,false],"currentTurn":4})");
    ExpectRoundTrip(file, "storeReward", StoreRewardData{{{1, 2}, {3, 0}}},
                    R"({"rewardState":{"1":2,"3":0}})");
    ExpectRoundTrip(file, "function", FunctionState{{{1, true}, {7, false}}},
                    R"({"firstOpenState":{"1":true,"7":false}})");
    // The mode appears as the outer key and again as levelType within the record; both are 5 here.
    PVPMapUnlockState map;
    map.levelType = LevelType::PVPTeam;
    map.sceneTypeUnlockState[static_cast<SceneType>(3)] = true;
    map.sceneTypeUnlockState[static_cast<SceneType>(4)] = false;
    ExpectRoundTrip(file, "pvp",
                    records::SavedDictionary<LevelType, PVPMapUnlockState>{{LevelType::PVPTeam, map}},
                    R"({"5":{"levelType":5,"sceneTypeUnlockState":{"3":true,"4":false}}})");
}

// Spells out the stored form by itself: field names as written in the struct, enumeration values
// as numbers, and dictionary keys as number text, because JSON object keys are strings.
TEST(SavedRecords, TheJsonShapeUsesTheFieldNamesAndNumbersForEnumerationsAndKeys) {
    CharacterState character;
    character.currentEquipModeType[FactionType::VB] = CharacterModeType::SWAT_VB;
    EXPECT_EQ(
        nlohmann::json(character).dump(),
        R"({"adWatchCount":{},"characterUnlockState":{},"currentEquipModeType":{"1":2},"isUpdatedData":false,)"
        R"("newCharcterUnlockState":{}})");
    EXPECT_EQ(nlohmann::json(records::SavedDictionary<int32_t, FPSStarState>{{2, {3, true}}}).dump(),
              R"({"2":{"isCrown":true,"starCount":3}})")
        << "a level dictionary is an object keyed by the level number";
}

// Loading overlays the fields it finds on a default record. That matters most for previousLevel,
// whose default is 1 and not 0, the rank a new player starts from.
TEST(SavedRecords, AFieldMissingFromAnOlderSaveKeepsItsDefault) {
    EXPECT_EQ(nlohmann::json::parse(R"({"starCount": 2})").get<FPSStarState>(), (FPSStarState{2, false}));
    EXPECT_EQ(nlohmann::json::parse(R"({"awardState": {}})").get<MilitaryRankAwardState>().previousLevel, 1);
    auto character = nlohmann::json::parse(R"({"characterUnlockState": {"1": true}})").get<CharacterState>();
    EXPECT_FALSE(character.isUpdatedData);
    EXPECT_TRUE(character.characterUnlockState.at(CharacterType::SWAT));
}

// A malformed save must throw and not load as a half-read record, and the text has to say which
// field or key was at fault so the damage can be located.
TEST(SavedRecords, ABadlyShapedRecordIsAnErrorNamingTheField) {
    struct Row {
        const char* name;
        const char* json;
        // Each row reads into its own record type, so the call is wrapped in a function with one
        // common signature. The generic lambdas make j a dependent type, hence the template
        // keyword before get.
        std::function<void(const nlohmann::json&)> read;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"a field of the wrong type", R"({"starCount": "three"})",
         [](auto& j) { j.template get<FPSStarState>(); }, "field \"starCount\""},
        {"a dictionary key that is no number", R"({"rateState": {"four": true}})",
         [](auto& j) { j.template get<RateAppState>(); }, "dictionary key \"four\" is not a whole number"},
        {"a list that is an object", R"({"canAwardState": {}})",
         [](auto& j) { j.template get<ClimbTowerState>(); },
         "field \"canAwardState\": a list must be a JSON array"},
        {"a nested record of the wrong type", R"({"dailyTaskState": [{"id": true}]})",
         [](auto& j) { j.template get<TaskState>(); }, "field \"id\""},
        {"a bool where a number belongs", R"({"interAdCount": true})",
         [](auto& j) { j.template get<UserActionState>(); }, "expected a whole number, found boolean"},
        {"a number out of its range", R"({"interAdCount": 4294967296})",
         [](auto& j) { j.template get<UserActionState>(); }, "out of range"},
        {"a record that is no object", R"([1, 2])", [](auto& j) { j.template get<UserActionState>(); },
         "UserActionState must be a JSON object"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.read(nlohmann::json::parse(row.json));
            // Reached when the read did not throw. The failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            // Looks for a fragment, so the message may carry more text around it.
            EXPECT_NE(std::string(error.what()).find(row.expected), std::string::npos) << error.what();
        }
    }
}

// Stars and crown are kept independently: after (2, crown), a worse run of 1 star changes nothing,
// and a run of 3 without a crown raises the stars and keeps the crown.
TEST(SavedRecords, AStarRecordKeepsTheBestCountAndTheCrownOnceWon) {
    FPSStarState state;
    state.SetState(2, true);
    state.SetState(1, false);
    EXPECT_EQ(state, (FPSStarState{2, true}));
    state.SetState(3, false);
    EXPECT_EQ(state, (FPSStarState{3, true}));
}

// None is a member of the enumeration but no talent, hence the count minus one. Erasing an entry
// imitates a save that lacks it.
TEST(SavedRecords, ANewAttributeRecordHoldsEveryTalentButNoneAtLevelZero) {
    PlayerBaseAttribute attribute;
    EXPECT_EQ(attribute.attributesData.count(PlayerAttributeType::None), 0u);
    EXPECT_EQ(attribute.attributesData.size(), EnumCount<PlayerAttributeType>() - 1);
    attribute.attributesData.erase(PlayerAttributeType::MovingSpeed);
    EXPECT_EQ(attribute.GetData(PlayerAttributeType::MovingSpeed), 0) << "a missing talent counts as level 0";
}

// The lookup takes three steps: side to worn model, model to character through CharacterFaction,
// then character and attribute type to a Character row. SAS_VB leads to SAS, whose Damage row
// gives 5. A break at any step gives 0 and no error.
TEST(SavedRecords, TheTalentOfAWornModelGoesThroughItsCharacterRow) {
    Config tables;
    tables.CharacterFaction = {{1, CharacterModeType::SAS_T, CharacterType::SAS, FactionType::T},
                               {2, CharacterModeType::SAS_VB, CharacterType::SAS, FactionType::VB},
                               {3, CharacterModeType::SWAT_VB, CharacterType::SWAT, FactionType::VB}};
    // SAS has two rows that differ in attribute type, so matching on the character alone would
    // return 10 for Damage. SWAT gets no row on purpose.
    tables.Character.resize(2);
    tables.Character[0].Type = CharacterType::SAS;
    tables.Character[0].AttributeType = CharacterAttributeType::ClipSize;
    tables.Character[0].AttributeValue = 10;
    tables.Character[1].Type = CharacterType::SAS;
    tables.Character[1].AttributeType = CharacterAttributeType::Damage;
    tables.Character[1].AttributeValue = 5;
    struct Row {
        const char* name;
        CharacterModeType worn; // on side VB
        FactionType side;
        CharacterAttributeType type;
        int32_t talent;
    };
    const std::vector<Row> rows = {
        {"the first row of the kind", CharacterModeType::SAS_VB, FactionType::VB,
         CharacterAttributeType::Damage, 5},
        {"another kind", CharacterModeType::SAS_VB, FactionType::VB, CharacterAttributeType::ClipSize, 10},
        {"a side wearing nothing", CharacterModeType::SAS_VB, FactionType::T, CharacterAttributeType::Damage,
         0},
        {"a character without that row", CharacterModeType::SWAT_VB, FactionType::VB,
         CharacterAttributeType::Damage, 0},
        {"a model without a faction row", CharacterModeType::GSG_9_VB, FactionType::VB,
         CharacterAttributeType::Damage, 0},
        {"no model", CharacterModeType::None, FactionType::VB, CharacterAttributeType::Damage, 0},
    };
    for (const Row& row : rows) {
        CharacterState state;
        // The model is put on side VB in every case, so the row asking for side T finds nothing
        // worn.
        state.SetCharacterModeType(FactionType::VB, row.worn);
        EXPECT_EQ(state.GetTalentAdd(tables, row.side, row.type), row.talent) << row.name;
    }
}

// A level without an entry counts as not rated, and rating twice is harmless. For store rewards,
// UpdateData adds row 2 at 0 and keeps the 2 stored for row 1, whereas ClearData puts both back to
// 0.
TEST(SavedRecords, TheRatingPromptAndStoreRewardRecordsAnswerForMissingEntries) {
    RateAppState rate;
    EXPECT_FALSE(rate.CheckIsRate(5));
    rate.SetRate(5);
    rate.SetRate(5);
    EXPECT_TRUE(rate.CheckIsRate(5));

    StoreRewardData reward{{{1, 2}}};
    std::vector<StoreRewardDefine> rows(2);
    rows[0].ID = 1;
    rows[1].ID = 2;
    reward.UpdateData(rows);
    EXPECT_EQ(reward.rewardState, (std::map<int32_t, int32_t>{{1, 2}, {2, 0}}))
        << "claims kept, new rows added";
    reward.ClearData(rows);
    EXPECT_EQ(reward.rewardState, (std::map<int32_t, int32_t>{{1, 0}, {2, 0}}));
}

} // namespace
} // namespace game
