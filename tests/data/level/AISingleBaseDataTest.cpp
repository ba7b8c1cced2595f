/*
 * Covers the authored AI template: its defaults, the clamping of its values, and the choice of its
 * weapon. ClampData both limits the numbers and lets certain body types override the authored
 * weapon, while RandomWeapon draws from the firearm list through the shared random generator.
 */
#include "data/level/AISingleBaseData.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/math/Random.h"

namespace game {
namespace {

TEST(AISingleBaseDataTest, ClampDataKeepsDistancesInRangeAndGivesARealFieldOfView) {
    AISingleBaseData data;
    data.weapon = AIWeaponType::AK47;
    // Each value starts outside its range: 0 is raised to 1, 500 is cut to 200 and a negative view
    // angle becomes 1. The soldier's weapon must come through untouched.
    data.detectDistance = 0.0f;
    data.attackDistance = 500.0f;
    data.fieldOfView = -3.0f;
    data.ClampData();
    EXPECT_FLOAT_EQ(data.detectDistance, 1.0f);
    EXPECT_FLOAT_EQ(data.attackDistance, 200.0f);
    EXPECT_FLOAT_EQ(data.fieldOfView, 1.0f);
    EXPECT_EQ(data.weapon, AIWeaponType::AK47);
}

TEST(AISingleBaseDataTest, SomeBodiesAlwaysCarryTheirOwnWeapon) {
    struct Row {
        const char* name;
        AIModelType model;
        AIWeaponType authored;
        AIWeaponType expected;
    };
    // The shield terrorist is authored with Random on purpose: the body's rule must win, so no
    // drawn gun may be left in its hands.
    const Row rows[] = {
        {"a bomber always carries the blast", AIModelType::CrazyBlaster, AIWeaponType::AK47,
         AIWeaponType::Bom},
        {"a shield bearer is unarmed", AIModelType::ShieldBearer, AIWeaponType::M4A1, AIWeaponType::None},
        {"a shield terrorist is unarmed", AIModelType::ShieldTerrorist, AIWeaponType::Random,
         AIWeaponType::None},
        {"a soldier keeps its weapon", AIModelType::Terrorist, AIWeaponType::AWP, AIWeaponType::AWP},
    };
    for (const Row& row : rows) {
        AISingleBaseData data;
        data.modelType = row.model;
        data.weapon = row.authored;
        data.ClampData();
        EXPECT_EQ(data.weapon, row.expected) << row.name;
    }
}

TEST(AISingleBaseDataTest, ARandomWeaponIsAlwaysAGunAndEveryGunCanBeDrawn) {
    engine::Random::InitState(5);
    std::set<AIWeaponType> drawn;
    // With 3000 draws from a fixed seed, a gun that can be drawn is practically certain to turn
    // up, so the set comparison fails both for a gun never drawn and for a weapon outside the
    // list.
    for (int i = 0; i < 3000; ++i) {
        drawn.insert(AISingleBaseData::RandomWeapon());
    }
    const std::set<AIWeaponType> guns(AIFirearmTypes.begin(), AIFirearmTypes.end());
    EXPECT_EQ(drawn, guns);
    // The comparison above would still pass if the firearm list itself held one of these, so they
    // are ruled out by name.
    for (AIWeaponType notAGun : {AIWeaponType::Dagger, AIWeaponType::Katana, AIWeaponType::Bom,
                                 AIWeaponType::C4, AIWeaponType::None, AIWeaponType::Random}) {
        EXPECT_FALSE(drawn.contains(notAGun)) << EnumName(notAGun);
    }
}

TEST(AISingleBaseDataTest, ANewTemplateHasTheAuthoringDefaults) {
    const AISingleBaseData data;
    EXPECT_EQ(data.modelType, AIModelType::Terrorist);
    EXPECT_FLOAT_EQ(data.detectDistance, 40.0f);
    EXPECT_FLOAT_EQ(data.loseTargetDistance, 5.0f);
    EXPECT_FLOAT_EQ(data.fieldOfView, 360.0f);
    EXPECT_TRUE(data.getDamgeAndSetTarget);
}

} // namespace
} // namespace game
