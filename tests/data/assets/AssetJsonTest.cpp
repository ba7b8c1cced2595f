/*
 * Checks how JSON documents are read into LevelInfo and WeaponInfo records.
 * DataAssetDocuments::Parse takes parsed JSON and either returns the asset or throws an
 * AssetFormatError that carries the path of the offending value. Fields left out keep the defaults
 * of the record, and an optional AssetReadContext is told of the resource paths met on the way.
 */
#include "data/assets/AssetJson.h"

#include <gtest/gtest.h>

#include "data/assets/DataAssetDocuments.h"
#include "data/assets/LevelInfo.h"
#include "data/assets/WeaponInfo.h"

namespace game {
namespace {

using nlohmann::json;

// The JSON path of the error a document raises when read as a LevelInfo.
std::string ErrorPathOf(const json& document) {
    // Only AssetFormatError is turned into a path; any other exception leaves the function and
    // fails the calling test.
    try {
        DataAssetDocuments::Parse<LevelInfo>(document);
    } catch (const AssetFormatError& error) {
        return error.jsonPath();
    }
    // Error paths here start with a slash, so this text cannot be mistaken for one.
    return "(no error)";
}

TEST(AssetJsonTest, ABadValueIsReportedWithItsJsonPath) {
    struct Row {
        const char* name;
        const char* document;
        const char* path;
    };
    // Paths name each key and zero-based index from the root, so the bad killCount of the second
    // item is at /items/1/data/killCount. An unknown key is an error and not skipped, which
    // catches typing mistakes that would otherwise leave a default in force. A missing and a wrong
    // asset type are both reported at /$type.
    const Row rows[] = {
        {"a string for a number",
         R"({"$type":"LevelInfo","items":[{"data":{}},{"data":{"killCount":"five"}}]})",
         "/items/1/data/killCount"},
        {"an unknown member name",
         R"({"$type":"LevelInfo","items":[{"data":{"t":[{"mouldData":{"weapon":"Ak47"}}]}}]})",
         "/items/0/data/t/0/mouldData/weapon"},
        {"a number that names no member", R"({"$type":"LevelInfo","items":[{"data":{"mode":99}}]})",
         "/items/0/data/mode"},
        {"an unknown field (a typo)", R"({"$type":"LevelInfo","items":[{"data":{"killCuont":3}}]})",
         "/items/0/data/killCuont"},
        {"a vector of two components",
         R"({"$type":"LevelInfo","floorItems":[{"data":{"areas":[{"position":[1,2]}]}}]})",
         "/floorItems/0/data/areas/0/position"},
        {"a fraction for a whole number", R"({"$type":"LevelInfo","levelMax":2.5})", "/levelMax"},
        {"another asset's document", R"({"$type":"WeaponInfo"})", "/$type"},
        {"no asset type", R"({"levelMax":1})", "/$type"},
    };
    for (const Row& row : rows) {
        // The texts are all well-formed JSON, so the error comes from reading the typed record and
        // not from json::parse.
        EXPECT_EQ(ErrorPathOf(json::parse(row.document)), row.path) << row.name;
    }
}

TEST(AssetJsonTest, FieldsLeftOutKeepTheRecordDefaultsAndNamesOrNumbersReadEnumerations) {
    // One enumeration is given by name and another by number: "Dust2" for the scene and 10 for the
    // mode, which reads as Skyscraper.
    const auto asset = DataAssetDocuments::Parse<LevelInfo>(json::parse(R"({
        "$type": "LevelInfo", "levelMax": 1,
        "items": [{"data": {"scene": "Dust2", "mode": 10, "combatPoint": [{"pointID": 3}],
                            "obstacles": [{"objType": "TrapLaser", "type": "TrapLaser"}]}}]})"));
    const LevelSingleData& level = asset->items.at(0).data;
    EXPECT_EQ(level.scene, SceneType::Dust2);
    EXPECT_EQ(level.mode, LevelType::Skyscraper);
    // From here on most expected values are absent from the document, so a changed default in the
    // record shows up in this test.
    EXPECT_EQ(level.killCount, 1);
    EXPECT_EQ(level.pvpGameTime, 60);
    EXPECT_EQ(level.tCount, -1);
    EXPECT_TRUE(level.isApplyWeightRandom);
    EXPECT_EQ(level.combatPoint.at(0).triggerCheckRate, 55);
    EXPECT_FLOAT_EQ(level.combatPoint.at(0).checkDistance, -1.0f);
    EXPECT_EQ(level.obstacles.at(0).objType, ObstacleObjectType::TrapLaser);
    EXPECT_EQ(level.obstacles.at(0).explodDamage, 999);
    EXPECT_FLOAT_EQ(level.obstacles.at(0).cooldownDamage, 0.2f);
}

TEST(AssetJsonTest, AWeaponDefinitionWithoutValuesKeepsItsDefaults) {
    // An empty object is a valid entry: the melee and throw lists each hold one element made of
    // defaults alone.
    const auto asset = DataAssetDocuments::Parse<WeaponInfo>(json::parse(
        R"({"$type":"WeaponInfo","shooterWeapons":[{"type":"AK47"}],"meleeWeapons":[{}],"throwWeapons":[{}]})"));
    const ShooterWeaponItem& gun = asset->shooterWeapons.at(0);
    EXPECT_EQ(gun.damageMax, 1);
    EXPECT_FLOAT_EQ(gun.weaponMoveSpeed, 250.0f);
    EXPECT_FLOAT_EQ(gun.modelIntensity, 1.0f);
    EXPECT_FLOAT_EQ(gun.threeAmmoModeSingleShotFireTime, 0.3f);
    EXPECT_FLOAT_EQ(gun.threeAmmoModeSingleAmmoFireTime, 0.1f);
    EXPECT_FLOAT_EQ(gun.recoilLeft, -1.0f);
    EXPECT_FLOAT_EQ(gun.recoilTop, 6.0f);
    EXPECT_FLOAT_EQ(gun.recoilBottom, 3.0f);
    EXPECT_FLOAT_EQ(gun.recoilRecoverSpeed, 10.0f);
    EXPECT_FLOAT_EQ(gun.aimPointDistanceMin, 0.15f);
    EXPECT_FLOAT_EQ(gun.aimPointShakeSpeed, 30.0f);
    EXPECT_TRUE(gun.applyToPVPMode);
    EXPECT_FLOAT_EQ(asset->meleeWeapons.at(0).idleDurationFirst, 1.0f);
    EXPECT_EQ(asset->throwWeapons.at(0).damageMax, 1);
}

TEST(AssetJsonTest, ResourcePathsAreReportedToTheReaderWithTheirJsonPath) {
    std::vector<std::string> seen;
    AssetReadContext context;
    // The list is captured by reference and filled during Parse, so it has to outlive the
    // context's use.
    context.onReference = [&seen](ResourceKind kind, const std::string& resource, const std::string& path) {
        seen.push_back(std::to_string(static_cast<int>(kind)) + " " + resource + " " + path);
    };
    DataAssetDocuments::Parse<WeaponInfo>(
        json::parse(
            R"({"$type":"WeaponInfo","shooterWeapons":[],"throwWeapons":[],"meleeWeapons":[{"weaponIcon":"Icons/Knife","weaponPrefab":""}]})"),
        &context);
    // Each entry is the number of the resource kind, the resource and its JSON path. Comparing the
    // whole list also proves that the empty weaponPrefab is not reported.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 Icons/Knife /meleeWeapons/0/weaponIcon"}));
}

} // namespace
} // namespace game
