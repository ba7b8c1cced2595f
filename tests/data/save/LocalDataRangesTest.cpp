/*
 * Plants one out-of-range or malformed value in the store and checks what the next start loads and
 * logs about it. The fixture constructor fills the tables before a start reads them, and these
 * supply the upper bounds. A first start then writes a complete saved game, one key is replaced on
 * disk, and a second start loads the result, so the planted value is what sets that save apart.
 * One test goes through single numbers row by row; the other checks that a dictionary with bad
 * entries still gives up its good ones.
 */
#include <array>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/engine/system/Log.h"
#include "tests/data/save/LocalDataFixture.h"

namespace game::testing_fixture {
namespace {

using nlohmann::json;

// Tables with an attribute of 10 levels and a dagger upgrade of 3; the tower has 30 floors.
class SavedRangesTest : public LocalDataTest {
protected:
    // The rows below take their upper bounds from these tables: a health level of 999999 loads as
    // 10, a dagger level of 2147483647 as 3 and a tower floor of 2147483647 as 30. Changing a
    // limit here means changing the matching `expected`.
    SavedRangesTest() {
        PlayerAttributeDefine& attribute = config.PlayerAttribute.emplace_back();
        attribute.Type = PlayerAttributeType::HealthPoint;
        attribute.MaxLevel = 10;
        WeaponUpgradeDefine& upgrade = config.WeaponUpgrade.emplace_back();
        upgrade.Type = KillWeaponType::Dagger;
        upgrade.Experience = experience;
        content.floorCount = 30;
    }
    // The next start over a store that holds `json` under `key` (written after a first start).
    LocalData& StartWith(std::string_view key, const json& value) {
        // The first start gives the store a current level and a clear flag, so the second one
        // loads it as an existing player's save and not as a new game.
        Start();
        // The game state is built over a reference to the store, so it has to go first; both are
        // gone before the key is replaced.
        localData.reset();
        store.reset();
        Disk().Save<json>(key, value);
        // The test's own handle is released too, so the next start opens the store by itself.
        disk.reset();
        return Start();
    }
    // What counts for the expected clamp is the number of entries, 3, and not their values. Being
    // static, the array is ready before the constructor body uses it.
    static constexpr std::array<int32_t, 3> experience = {10, 20, 40};
};

TEST_F(SavedRangesTest, EachSavedNumberOutOfRangeIsClampedToItsTableWithAWarningNamingTheKey) {
    // Saved dictionaries use the enum's number, written as decimal text, as the entry key. The
    // same text goes into the planted record and into the expected warning.
    const auto mp5 = std::to_string(static_cast<int32_t>(FPSShooterWeaponType::MP5));
    const auto grenade = std::to_string(static_cast<int32_t>(FPSPropType::Grenade));
    const auto health = std::to_string(static_cast<int32_t>(PlayerAttributeType::HealthPoint));
    const auto dagger = std::to_string(static_cast<int32_t>(KillWeaponType::Dagger));
    struct Row {
        const char* name;
        std::string_view key;
        json stored;
        std::function<int64_t(const LocalData&)> read;
        int64_t expected;
        // Path as the warning prints it: store key, entry, field. The wrapping objects
        // `attributesData` and `weaponUpgradeDatas` are in the stored records but not in the path.
        std::string warned;
    } rows[] = {
        {"weapon energy",
         LocalData::ZQ_ShotWeaponState,
         {{mp5, {{"energy", -99999999}, {"equiped", true}}}},
         [](const LocalData& d) { return d.shotWeaponState.at(FPSShooterWeaponType::MP5).energy; },
         0,
         "ZQ_ShotWeaponState/" + mp5 + "/energy"},
        {"prop count",
         LocalData::ZQ_PropState,
         {{grenade, {{"count", -5}, {"isLock", false}}}},
         [](const LocalData& d) { return d.propState.at(FPSPropType::Grenade).count; },
         0,
         "ZQ_PropState/" + grenade + "/count"},
        {"attribute level",
         LocalData::ZQ_PlayerBaseAttribute,
         {{"attributesData", {{health, 999999}}}},
         [](const LocalData& d) { return d.playerBaseAttribute.GetData(PlayerAttributeType::HealthPoint); },
         10,
         "ZQ_PlayerBaseAttribute/" + health + "/level"},
        {"upgrade level",
         LocalData::ZQ_WeaponUpgradeData,
         {{"weaponUpgradeDatas", {{dagger, {{"currentLevel", 2147483647}, {"type", 100}}}}}},
         [](const LocalData& d) {
             return d.weaponUpgradeState.weaponUpgradeDatas.at(KillWeaponType::Dagger).currentLevel;
         },
         3,
         "ZQ_WeaponUpgradeData/" + dagger + "/currentLevel"},
        {"tower floor", LocalData::ZQ_CurrentFloor, 2147483647,
         [](const LocalData& d) { return d.currFloor; }, 30, "ZQ_CurrentFloor"},
        {"campaign level", LocalData::ZQ_CurrentLevel, 0, [](const LocalData& d) { return d.currLevel; }, 1,
         "ZQ_CurrentLevel"},
        {"gold", LocalData::ZQ_PlayerGold, -5, [](const LocalData& d) { return d.playerGold; }, 0,
         "ZQ_PlayerGold"},
        {"kill total", LocalData::ZQ_KillCount, -1, [](const LocalData& d) { return d.killCount; }, 0,
         "ZQ_KillCount"},
        {"sign-in progress", LocalData::ZQ_SignInRewardProgress, 2147483647,
         [](const LocalData& d) { return d.signInRewardProgress; }, MaxSavedCount, "ZQ_SignInRewardProgress"},
        {"tower record turn",
         LocalData::ZQ_ClimbTowerData,
         {{"currentTurn", -3}},
         [](const LocalData& d) { return d.climbTowerState.currentTurn; },
         1,
         "ZQ_ClimbTowerData/currentTurn"},
    };
    // The rows share one store file, so each starts over what the rows before it left. That does
    // no harm, because a row checks just its own value and its own warning.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture for each row keeps an earlier row's warning from satisfying this row's
        // check.
        engine::LogCapture log;
        // Bare numbers are written as `int32_t`, not as a JSON value; records go through
        // `StartWith`. The stored numbers must therefore fit 32 bits, which 2147483647 just does.
        if (row.stored.is_number()) {
            Start();
            localData.reset();
            store.reset();
            Disk().Save<int32_t>(row.key, row.stored.get<int32_t>());
            disk.reset();
            Start();
        } else {
            StartWith(row.key, row.stored);
        }
        EXPECT_EQ(row.read(*localData), row.expected);
        EXPECT_TRUE(log.Contains("saved \"" + row.warned + "\" holds ")) << row.warned;
    }
}

TEST_F(SavedRangesTest, ADamagedDictionaryEntryCostsOnlyThatEntry) {
    const auto mp5 = std::to_string(static_cast<int32_t>(FPSShooterWeaponType::MP5));
    const auto awp = std::to_string(static_cast<int32_t>(FPSShooterWeaponType::AWP));
    engine::LogCapture log;
    LocalData& data =
        StartWith(LocalData::ZQ_ShotWeaponState, {{mp5, {{"energy", 123}, {"equiped", true}}},
                                                  {awp, {{"energy", "lots"}, {"equiped", true}}},
                                                  {"not a key", {{"energy", 5}}}});
    EXPECT_EQ(data.shotWeaponState.at(FPSShooterWeaponType::MP5), (FPSWeaponState{123, true})) << "kept";
    // The entry is dropped as a whole: its readable `equiped` value of true is lost together with
    // the bad energy.
    EXPECT_EQ(data.shotWeaponState.at(FPSShooterWeaponType::AWP), FPSWeaponState{}) << "built fresh";
    EXPECT_TRUE(log.Contains("saved \"ZQ_ShotWeaponState\": entry \"" + awp + "\": field \"energy\""));
    EXPECT_TRUE(log.Contains("saved \"ZQ_ShotWeaponState\": entry \"not a key\""));
    // Reading 123 back from the file shows that the start did not overwrite the good entry with a
    // fresh one.
    EXPECT_EQ(Disk()
                  .Load<LocalData::ShotWeaponDictionary>(LocalData::ZQ_ShotWeaponState)
                  .at(FPSShooterWeaponType::MP5)
                  .energy,
              123)
        << "the next save keeps the good entry";
}

} // namespace
} // namespace game::testing_fixture
