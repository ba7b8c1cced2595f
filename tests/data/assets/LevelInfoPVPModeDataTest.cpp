/*
 * Checks how the arena asset picks weapons, maps, spawn entries and damage masks for a mode. The
 * mode selects a list, an entry is looked up or drawn at random from it, and a spawn entry
 * combines a drawn template with the area masks of the map. Each test fills just the lists it
 * needs on a fresh asset, so an unfilled list doubles as the empty case. The random generator is
 * seeded before each test to make the draws repeatable.
 */
#include "data/assets/LevelInfoPVPModeData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/assets/DataAssetError.h"
#include "data/assets/LevelItem.h"
#include "platform/engine/math/Random.h"

namespace game {
namespace {

// Sets only the model type, which is enough to tell from a finished spawn entry which template
// list it was drawn from.
LevelAIMoudleItem Template(AIModelType model) {
    LevelAIMoudleItem item;
    item.data.modelType = model;
    return item;
}

// Builds a map whose nine masks are different powers of two, so a mask taken from the wrong side
// or the wrong field changes the result. `levelMode` goes into the level data held by the map and
// is independent of the list the map is later put in.
LevelPVPData Map(SceneType scene, LevelType levelMode) {
    LevelPVPData map;
    map.sceneType = scene;
    // The level data is held by pointer and has to be created before its mode can be set.
    map.levelData = std::make_shared<LevelItem>();
    map.levelData->data.mode = levelMode;
    map.tArea = 1;
    map.tWaypoint = 2;
    map.tSpecialArea = 4;
    map.vbArea = 8;
    map.vbWaypoint = 16;
    map.vbSpecialArea = 32;
    map.zombieArea = 64;
    map.zombieWaypoint = 128;
    map.zombieSpecialArea = 256;
    return map;
}

class LevelInfoPVPModeDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(2024); }
    LevelInfoPVPModeData asset;
};

TEST_F(LevelInfoPVPModeDataTest, EliminationWeaponsAddOneEntryForEveryTwoMissingPlaces) {
    asset.eliminationWeapons = {AIWeaponType::AK47, AIWeaponType::AWP, AIWeaponType::M4A1};
    struct Row {
        int32_t count;
        std::size_t expected;
    };
    // With three authored weapons, a count of 7 leaves 4 places missing and adds 2 entries, giving
    // 5. A count of 4 leaves 1 missing, which still adds 1, so the halving rounds up. A count of 2
    // is below the authored number and gives exactly 2, while 0 and -2 give none.
    for (const Row row : {Row{7, 5}, Row{2, 2}, Row{4, 4}, Row{3, 3}, Row{0, 0}, Row{-2, 0}}) {
        const std::vector<AIWeaponType> weapons = asset.GetRandomWeapons(row.count);
        EXPECT_EQ(weapons.size(), row.expected) << "count " << row.count;
        for (AIWeaponType weapon : weapons) {
            EXPECT_TRUE(weapon == AIWeaponType::AK47 || weapon == AIWeaponType::AWP ||
                        weapon == AIWeaponType::M4A1);
        }
    }
}

TEST_F(LevelInfoPVPModeDataTest, EliminationWeaponsKeepEveryAuthoredWeaponWhenPlacesAreMissing) {
    asset.eliminationWeapons = {AIWeaponType::AK47, AIWeaponType::AWP, AIWeaponType::M4A1};
    const std::vector<AIWeaponType> weapons = asset.GetRandomWeapons(7);
    std::map<AIWeaponType, int> counts;
    for (AIWeaponType weapon : weapons) {
        ++counts[weapon];
    }
    // Five entries come back for three authored weapons. Finding all three kinds shows that the
    // extra entries are added to the authored ones and do not replace them.
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(LevelInfoPVPModeDataTest, NoAuthoredEliminationWeaponsGiveAnEmptyList) {
    EXPECT_TRUE(asset.GetRandomWeapons(5).empty());
}

TEST_F(LevelInfoPVPModeDataTest, EachModeReadsItsOwnListsAndOthersTheTeamFightLists) {
    asset.pvpMaps = {Map(SceneType::Arena1, LevelType::PVPTeam)};
    asset.meleeMaps = {Map(SceneType::Arena2, LevelType::PVPMelee)};
    asset.blastingMaps = {Map(SceneType::Arena3, LevelType::PVPBlasting)};
    EXPECT_EQ(asset.GetMaps(LevelType::PVPMelee)[0].sceneType, SceneType::Arena2);
    EXPECT_EQ(asset.GetMaps(LevelType::PVPBlasting)[0].sceneType, SceneType::Arena3);
    EXPECT_EQ(asset.GetMaps(LevelType::PVPTeam)[0].sceneType, SceneType::Arena1);
    // Mission has no list of its own here and gets the team fight maps. PVPSniper does have one,
    // so its empty list is returned as it is, without falling back.
    EXPECT_EQ(asset.GetMaps(LevelType::Mission)[0].sceneType, SceneType::Arena1);
    EXPECT_TRUE(asset.GetMaps(LevelType::PVPSniper).empty());
}

TEST_F(LevelInfoPVPModeDataTest, TheTemplatesFollowTheMapsOwnLevelModeNotTheListItIsIn) {
    asset.pvpTMoudles = {Template(AIModelType::Terrorist)};
    asset.meleeTMoudles = {Template(AIModelType::MeleeTerrorist)};
    // The map sits in the melee list but its level data says PVPTeam. The template must come from
    // `pvpTMoudles`, giving Terrorist and not MeleeTerrorist.
    asset.meleeMaps = {Map(SceneType::Arena2, LevelType::PVPTeam)};
    const AISingleTData entry = asset.GetTMoudleData(asset.meleeMaps[0]);
    EXPECT_EQ(entry.mouldData.modelType, AIModelType::Terrorist);
}

TEST_F(LevelInfoPVPModeDataTest, ASpawnEntryTakesTheThreeMasksOfItsSide) {
    asset.pvpTMoudles = {Template(AIModelType::Terrorist)};
    asset.pvpVBMoudles = {Template(AIModelType::Terrorist)};
    asset.zombieMoudles = {Template(AIModelType::Zombie1)};
    const LevelPVPData map = Map(SceneType::Arena1, LevelType::PVPTeam);
    const AISingleTData t = asset.GetTMoudleData(map);
    const AISingleTData vb = asset.GetVBMoudleData(map);
    const AISingleTData zombie = asset.GetZombieMoudleData(map);
    EXPECT_EQ((std::vector<int32_t>{t.area, t.waypoint, t.specialArea}), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ((std::vector<int32_t>{vb.area, vb.waypoint, vb.specialArea}),
              (std::vector<int32_t>{8, 16, 32}));
    EXPECT_EQ((std::vector<int32_t>{zombie.area, zombie.waypoint, zombie.specialArea}),
              (std::vector<int32_t>{64, 128, 256}));
    EXPECT_EQ(zombie.mouldData.modelType, AIModelType::Zombie1);
    // Neutral belongs to none of the three sides, so no mask of the map applies and all three stay
    // 0. The weight is still 1.
    const AISingleTData neutral =
        LevelInfoPVPModeData::GetAIData(map, asset.pvpTMoudles, FactionType::Neutral);
    EXPECT_EQ((std::vector<int32_t>{neutral.area, neutral.waypoint, neutral.specialArea, neutral.weight}),
              (std::vector<int32_t>{0, 0, 0, 1}));
}

TEST_F(LevelInfoPVPModeDataTest, AnEmptyTemplateListIsAnAuthoringError) {
    const LevelPVPData map = Map(SceneType::Arena1, LevelType::PVPSniper);
    // Nothing can be drawn from an empty list, so the call throws instead of handing back a
    // default entry that would look valid.
    EXPECT_THROW(asset.GetTMoudleData(map), DataAssetError);
}

TEST_F(LevelInfoPVPModeDataTest, AMapIsFoundByItsSceneOrDrawnForAnyMap) {
    asset.pvpMaps = {Map(SceneType::Arena1, LevelType::PVPTeam), Map(SceneType::Arena4, LevelType::PVPTeam)};
    // The result points into the asset's own list and is no copy, so it is valid only as long as
    // that list is not changed.
    EXPECT_EQ(asset.GetPVPLevelInfo(SceneType::Arena4, LevelType::PVPTeam), &asset.pvpMaps[1]);
    EXPECT_EQ(asset.GetPVPLevelInfo(SceneType::Dust2, LevelType::PVPTeam), nullptr);
    // GameMain asks for any map of the mode. Collecting the pointers of 100 draws shows that both
    // maps can come up.
    std::set<const LevelPVPData*> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(asset.GetPVPLevelInfo(SceneType::GameMain, LevelType::PVPTeam));
    }
    EXPECT_EQ(drawn.size(), 2u);
    // A scene that is not listed gives null, but a draw from an empty list throws. Callers have to
    // handle the two cases differently.
    EXPECT_THROW(asset.GetPVPLevelInfo(SceneType::GameMain, LevelType::PVPZombie), DataAssetError);
}

TEST_F(LevelInfoPVPModeDataTest, AModeWithoutADamageTableLetsOnlyThePlayerBeHitWhateverAddPlayerSays) {
    LevelDamageData team;
    team.mode = LevelType::PVPTeam;
    team.factions = {{FactionType::T, 0b0010, true, false}};
    asset.damageTargets = {team};
    // The authored mask 0b0010 gains the player's bit 0b0100, which makes 0b0110. Without a table
    // for the mode the answer is that player bit alone, 4, even when the last argument is false.
    EXPECT_EQ(asset.GetDamageTarget(FactionType::T, LevelType::PVPTeam, true), 0b0110);
    EXPECT_EQ(asset.GetDamageTarget(FactionType::T, LevelType::PVPMelee, true), 4);
    EXPECT_EQ(asset.GetDamageTarget(FactionType::T, LevelType::PVPMelee, false), 4);
}

} // namespace
} // namespace game
