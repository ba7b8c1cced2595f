/*
 * Checks that levels are handed out as independent copies, that every stored field survives
 * reading and copying, and that clamping keeps level numbers in range. A JSON text that sets all
 * fields is read into a level, and a walk over the field descriptions reports each one still at
 * its default. The same level is then copied and compared as a whole. Copying and combat point
 * clamping may draw random numbers, so tests that compare their results must seed the generator
 * alike.
 */
#include "data/assets/LevelInfo.h"

#include <gtest/gtest.h>

#include "data/assets/AssetJson.h"
#include "data/assets/DataAssetError.h"
#include "platform/engine/math/Random.h"

namespace game {
namespace {

// Levels built here differ in kill count and scene, so a test can tell from either value which one
// it was given.
LevelItem Level(int32_t killCount, SceneType scene = SceneType::Blood) {
    LevelItem item;
    item.data.killCount = killCount;
    item.data.scene = scene;
    return item;
}

// One level with every authored field away from its default.
constexpr const char* EveryLevelField = R"({
  "scene": 2, "mode": 5, "playerArea": 3, "killCount": 7, "pvpGameTime": 90, "tCount": 4,
  "vbCount": 2, "tCountMax": 6, "vbCountMax": 3, "tSpawnDuration": 2.5, "vbSpawnDuration": 3.5,
  "isApplyWeightRandom": false, "isApplySortList": true,
  "t": [{"mouldData": {"modelType": 2, "patrolAction": 1, "battleAction": 1, "weapon": 2,
                       "proficiencyScale": 0.5, "headshotRateScale": 0.25, "detectDistance": 30,
                       "attackDistance": 20, "combatDistance": 10, "loseTargetDistance": 6,
                       "loseTargetTime": 2, "fieldOfView": 120, "getDamgeAndSetTarget": false},
         "weight": 3, "sortIndex": 2, "triggerRound": 1, "area": 8, "waypoint": 4, "specialArea": 16}],
  "vb": [{"mouldData": {"modelType": 11, "patrolAction": 1, "battleAction": 1, "weapon": 2,
                       "proficiencyScale": 0.5, "headshotRateScale": 0.25, "detectDistance": 30,
                       "attackDistance": 20, "combatDistance": 10, "loseTargetDistance": 6,
                       "loseTargetTime": 2, "fieldOfView": 120, "getDamgeAndSetTarget": false},
         "weight": 3, "sortIndex": 2, "triggerRound": 1, "area": 8, "waypoint": 4, "specialArea": 16}],
  "obstacles": [{"objType": 8, "position": [1, 2, 3], "rotate": [0, 90, 0], "scale": [2, 2, 2],
                 "type": 4, "mergeGroup": 2, "round": 3, "explodDamage": 50, "cooldownDamage": 0.5,
                 "health": 20, "progress": -0.5, "maxDistance": 4, "sync": true, "delay": 1.5,
                 "animators": [{"mode": 1, "loopMode": 2, "cooldown": 0.5, "duration": 3,
                                "start": [1, 0, 0], "end": [2, 0, 0], "targetAngle": [0, 45, 0],
                                "targetScale": [1, 2, 1]}],
                 "transforms": [{"localPos": [0, 1, 0], "localAngle": [0, 0, 30], "localScale": [3, 3, 3]}]}],
  "areas": [{"area": 3, "areaLength": 4, "areaWidth": 2, "areaHeight": 1.5, "position": [5, 1, 5],
             "eAngle": [10, 180, 5]}],
  "waypoints": [{"waypoint": 3, "waypoints": [{"position": [1, 0, 1], "rotate": [0, 30, 0],
                 "forwardDirection": [0, 0, -1], "timeToStay": 2, "maxVisitors": 2, "isValid": true,
                 "areaRadius": 1.5, "rotateTo": true, "triggerCrouch": true, "triggerJump": true,
                 "triggerRoll": true}]}],
  "combatPoint": [{"pointID": 9, "position": [3, 0, 3], "eulerAngles": [0, 270, 0], "pointType": 2,
                   "speed": 2, "postureType": 1, "checkFOV": 60, "checkDistance": 25,
                   "triggerCheckRate": 90}],
  "cameras": [{"animType": 1, "forward": [0, 0, 1], "priority": 2, "switchNextDelay": 1.5,
               "animSpeed": 2, "animStart": [0, 5, 0], "animEnd": [5, 5, 0], "animDelay": 0.5}],
  "triggers": [{"position": [2, 0, 2], "rotate": [0, 45, 0], "scale": [1, 2, 1], "type": 1,
                "jumpSpeed": 0.75, "jumpHeight": 1.25, "targetPosition": [4, 0, 4]}]
})";

// Reads the text through the same document reader as the assets. Text that is not valid JSON
// throws in the parse call and fails the test.
LevelSingleData ReadLevel(const char* text) {
    LevelSingleData level;
    ReadAssetDocument(nlohmann::json::parse(text), level);
    return level;
}

// Adds the path of every stored field of `record` (records in lists by their first element) that
// holds its default value.
template <class T>
void CollectDefaultFields(const T& record, const std::string& path, std::vector<std::string>& out) {
    // A default-constructed record is the yardstick. A field whose JSON key is misspelt or never
    // read keeps this value and is thereby found.
    const T fresh{};
    engine::ForEachStoredField<T>([&](const auto& field) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        // Builds a path such as /t/0/mouldData/weapon, so a failure names the exact field within
        // nested records.
        const std::string at = path + "/" + std::string(field.name);
        // Also compares nested records and lists as a whole, so a list that was left empty is
        // reported here by its own path.
        if (field.Get(record) == field.Get(fresh)) {
            out.push_back(at);
        }
        // Chosen at compile time for each field type. Records are walked field by field, lists are
        // entered only if their elements are records, and plain values end the recursion.
        if constexpr (engine::HasFields<Value>) {
            CollectDefaultFields(field.Get(record), at, out);
        } else if constexpr (requires { typename Value::value_type; }) {
            if constexpr (engine::HasFields<typename Value::value_type>) {
                // Calling front() on an empty list is undefined, so the walk stops there.
                if (!field.Get(record).empty()) {
                    // Only the first element is inspected, so in the fixture text the first entry
                    // of each list has to set every field.
                    CollectDefaultFields(field.Get(record).front(), at + "/0", out);
                }
            }
        }
    });
}

class LevelInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(99);
        // The three scenes differ, so the scene alone shows which level was returned: Dust2 for 1,
        // Blood for 2 and IceWrold for 3.
        asset.items = {Level(1, SceneType::Dust2), Level(2), Level(3, SceneType::IceWrold)};
        asset.levelMax = 3;
    }
    LevelInfo asset;
};

TEST_F(LevelInfoTest, ALevelOutsideTheListIsACopyOfLevelOneNotOfTheLast) {
    // Level numbers start at 1, so 0 is already outside, and 4 is the first number past the three
    // levels. All four must give Dust2, the scene of level one.
    for (int32_t level : {0, -4, 4, 100}) {
        EXPECT_EQ(asset.GetLevelData(level).scene, SceneType::Dust2) << "level " << level;
    }
    EXPECT_EQ(asset.GetLevelData(3).scene, SceneType::IceWrold);
}

TEST_F(LevelInfoTest, AnEmptyListIsAnAuthoringErrorThatNamesTheList) {
    // Caught by hand instead of with EXPECT_THROW so that the message can be searched for the list
    // name. The fixture never fills `floorItems`, and FAIL covers the case where nothing is
    // thrown.
    try {
        asset.GetFloorData(1);
        FAIL() << "expected DataAssetError";
    } catch (const DataAssetError& error) {
        EXPECT_NE(std::string(error.what()).find("floorItems"), std::string::npos);
    }
}

TEST_F(LevelInfoTest, ChangingACopyOrItsListsLeavesTheAssetAndTheNextCopyUnchanged) {
    // The detect distance of 33 marks the authored entry, so a write through a shared list would
    // show up as 1 in the asset.
    AISingleTData entry;
    entry.mouldData.detectDistance = 33.0f;
    asset.items[0].data.t = {entry};
    asset.items[0].data.areas.resize(1);
    // Gives the area a real extent before a random position is asked of it further down.
    asset.items[0].data.areas[0].areaLength = 2;
    asset.items[0].data.areas[0].areaWidth = 2;

    LevelSingleData copy = asset.GetLevelData(1);
    copy.killCount = 50;
    copy.t[0].mouldData.detectDistance = 1.0f;
    copy.t.push_back(entry);
    // Asking for a position sets up the working field `random2d` inside the copy's area. The
    // authored area must still have none afterwards, or battles would share its state.
    copy.areas[0].GetRandomPos();

    const LevelSingleData& authored = asset.items[0].data;
    EXPECT_EQ(authored.killCount, 1);
    EXPECT_EQ(authored.t.size(), 1u);
    EXPECT_FLOAT_EQ(authored.t[0].mouldData.detectDistance, 33.0f);
    EXPECT_FALSE(authored.areas[0].random2d.has_value());
    // A second copy is taken after the first one was changed, which shows that neither the asset
    // nor the next caller sees those changes.
    const LevelSingleData next = asset.GetLevelData(1);
    EXPECT_EQ(next.killCount, 1);
    EXPECT_FLOAT_EQ(next.t[0].mouldData.detectDistance, 33.0f);
    EXPECT_FALSE(next.areas[0].random2d.has_value());
}

TEST_F(LevelInfoTest, TheCopyKeepsEveryAuthoredWaypointAndCombatPointField) {
    WaypointItemData waypoint;
    // The values chosen here differ from the defaults, so a copy routine that skips a field gives
    // a visibly wrong result.
    waypoint.forwardDirection = engine::Vector3(0.0f, 0.0f, -1.0f);
    waypoint.rotateTo = true;
    waypoint.maxVisitors = 2;
    waypoint.isValid = true;
    LevelWaypointData area;
    area.waypoint = AIWayPoint::WayPoint03;
    area.waypoints = {waypoint};
    LevelCombatPointData point;
    point.pointID = 7;
    point.checkDistance = 25.0f;
    point.triggerCheckRate = 90;
    point.speed = 1;
    point.postureType = AIPostureType::Standing;
    asset.items[0].data.waypoints = {area};
    asset.items[0].data.combatPoint = {point};

    const LevelSingleData copy = LevelInfo::CopyData(asset.items[0].data);
    EXPECT_EQ(copy.waypoints[0].waypoint, AIWayPoint::WayPoint03);
    EXPECT_EQ(copy.waypoints[0].waypoints[0].forwardDirection, engine::Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(copy.waypoints[0].waypoints[0].maxVisitors, 2);
    EXPECT_TRUE(copy.waypoints[0].waypoints[0].rotateTo);
    EXPECT_EQ(copy.combatPoint[0].pointID, 7);
    EXPECT_FLOAT_EQ(copy.combatPoint[0].checkDistance, 25.0f);
    EXPECT_EQ(copy.combatPoint[0].triggerCheckRate, 90);
}

TEST_F(LevelInfoTest, TheCopyResetsItsCombatPointsForTheBattle) {
    LevelCombatPointData point;
    // Speed 0 and posture Random are the authored requests for a value to be chosen. The copy must
    // hold real choices: a speed other than 0 and a posture numbered 2 or higher.
    point.speed = 0;
    point.postureType = AIPostureType::Random;
    asset.items[0].data.combatPoint = {point};
    const LevelSingleData copy = LevelInfo::CopyData(asset.items[0].data);
    EXPECT_TRUE(copy.combatPoint[0].isAble);
    EXPECT_NE(copy.combatPoint[0].speed, 0);
    EXPECT_GE(static_cast<int>(copy.combatPoint[0].postureType), 2);
    // The reset belongs to the copy alone. If the authored point were changed too, the choice made
    // for the first battle would stick for all later ones.
    EXPECT_FALSE(asset.items[0].data.combatPoint[0].isAble);
    EXPECT_EQ(asset.items[0].data.combatPoint[0].speed, 0);
}

TEST_F(LevelInfoTest, TheCopyKeepsTrapListsAsNewLists) {
    LevelObstacleData obstacle;
    obstacle.type = ObstacleType::TrapSawtooth;
    // The second animator is the one that gets a special duration, so a copy that kept only the
    // first element would fail.
    obstacle.animators.resize(2);
    obstacle.animators[1].duration = 4.0f;
    obstacle.transforms.resize(1);
    obstacle.transforms[0].localScale = engine::Vector3(2.0f, 2.0f, 2.0f);
    asset.items[0].data.obstacles = {obstacle};
    const LevelSingleData copy = LevelInfo::CopyData(asset.items[0].data);
    // The size is asserted first because the next line indexes the second element.
    ASSERT_EQ(copy.obstacles[0].animators.size(), 2u);
    EXPECT_FLOAT_EQ(copy.obstacles[0].animators[1].duration, 4.0f);
    EXPECT_EQ(copy.obstacles[0].transforms[0].localScale, engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(copy.obstacles[0].explodDamage, 999);
}

TEST(LevelDocumentTest, EveryStoredFieldOfALevelIsReadFromItsOwnKey) {
    std::vector<std::string> unread;
    // Starting with an empty path makes the reported names begin at the level itself, as in
    // /scene.
    CollectDefaultFields(ReadLevel(EveryLevelField), "", unread);
    EXPECT_TRUE(unread.empty()) << "fields left at their defaults: " << testing::PrintToString(unread);
}

TEST_F(LevelInfoTest, TheCopyEqualsTheAuthoredLevelButForWorkingFieldsAndTheCombatPointReset) {
    LevelSingleData authored = ReadLevel(EveryLevelField);
    authored.areas[0].GetRandomPos(); // working fields in use: the copy starts them afresh
    // The same seed is set here and again before the expected points are clamped. Any random
    // choice then comes out equal on both sides, provided the points are handled in the same
    // order.
    engine::Random::InitState(5);
    const LevelSingleData copy = LevelInfo::CopyData(authored);

    LevelSingleData expected = authored;
    // The authored level has used its working fields, so they are cleared in the expected value.
    // Everything else must match field for field.
    expected.areas[0].random2d.reset();
    expected.areas[0].tempV3 = engine::Vector3();
    engine::Random::InitState(5);
    for (LevelCombatPointData& point : expected.combatPoint) {
        // Applies to the expected points the same reset that CopyData gives the copy, so the
        // comparison tests the result without repeating its rules here.
        point.ClampData();
    }
    EXPECT_TRUE(copy == expected);
    // An equality that was true for any two levels would pass the line above, and this check rules
    // that out.
    EXPECT_FALSE(copy == LevelSingleData()) << "the fixture sets every field";
}

TEST(LevelSingleDataClampTest, ClampingKeepsTheNumbersInRange) {
    // The first five values are the input and the `want` values are the state after clamping, in
    // the order kill count, bots in all, bots alive at once, clock and spawn delay.
    struct Row {
        const char* name;
        LevelType mode;
        int32_t killCount, tCount, tCountMax;
        float spawn;
        int32_t wantKill, wantTCount, wantTMax, wantTime;
        float wantSpawn;
    };
    // The first row shows that order matters. With 3 bots in all, the limit of 5 alive drops to 3,
    // and only then is the total raised to the kill target of 5. Clamping the total first would
    // leave the limit at 5. The sixth row turns a total of -3 into -1, meaning no limit, and cuts
    // a spawn delay of 20 to 10, while the last row lifts a delay of -1 to 0.
    const Row rows[] = {
        {"a campaign level with fewer bots than kills gets the kill target", LevelType::Mission, 5, 3, 5,
         1.0f, 5, 5, 3, 100, 1.0f},
        {"no bot limit keeps -1 and a clock of -20", LevelType::Mission, 5, -1, 5, 1.0f, 5, -1, 5, -20, 1.0f},
        {"two bots in all cap the bots alive at two", LevelType::PVPTeam, 1, 2, 5, 1.0f, 1, 2, 2, 60, 1.0f},
        {"none alive at once becomes one", LevelType::PVPTeam, 1, -1, 0, 1.0f, 1, -1, 1, 60, 1.0f},
        {"twelve alive at once becomes ten", LevelType::PVPTeam, 1, -1, 12, 1.0f, 1, -1, 10, 60, 1.0f},
        {"a kill target of 0 becomes 1", LevelType::PVPTeam, 0, -3, 5, 20.0f, 1, -1, 5, 60, 10.0f},
        {"a tower floor follows the campaign clock", LevelType::Skyscraper, 4, 6, 5, -1.0f, 4, 6, 5, 120,
         0.0f},
    };
    for (const Row& row : rows) {
        LevelSingleData data;
        data.mode = row.mode;
        data.killCount = row.killCount;
        data.tCount = row.tCount;
        data.tCountMax = row.tCountMax;
        data.tSpawnDuration = row.spawn;
        data.ClampData();
        EXPECT_EQ(data.killCount, row.wantKill) << row.name;
        EXPECT_EQ(data.tCount, row.wantTCount) << row.name;
        EXPECT_EQ(data.tCountMax, row.wantTMax) << row.name;
        // The campaign clock is 20 for each bot in the clamped total: 5 bots give 100, 6 give 120
        // and the unlimited -1 gives -20. The PVPTeam rows expect 60 whatever the total is.
        EXPECT_EQ(data.pvpGameTime, row.wantTime) << row.name;
        EXPECT_FLOAT_EQ(data.tSpawnDuration, row.wantSpawn) << row.name;
    }
}

TEST(LevelSingleDataClampTest, AnArenaMapCopiedWithCopyDataIsNotClamped) {
    LevelSingleData authored;
    authored.mode = LevelType::PVPTeam;
    authored.killCount = 0;
    authored.tCountMax = 30;
    // ClampData would raise a kill target of 0 to 1 and limit the bots alive to 10. CopyData keeps
    // the authored 0 and 30, so a caller that needs values in range has to clamp the copy itself.
    const LevelSingleData copy = LevelInfo::CopyData(authored);
    EXPECT_EQ(copy.killCount, 0);
    EXPECT_EQ(copy.tCountMax, 30);
}

} // namespace
} // namespace game
