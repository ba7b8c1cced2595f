// Checks across every stored enumeration: names and values agree, and the values that
// tables, saved games and content depend on are the ones they were written with.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "data/enums/AIDamageTarget.h"
#include "data/enums/AIModelType.h"
#include "data/enums/AIWeaponType.h"
#include "data/enums/BattleBuffEffectType.h"
#include "data/enums/BattleBuffLvType.h"
#include "data/enums/BattleBuffPropertyType.h"
#include "data/enums/BattleBuffType.h"
#include "data/enums/CharacterAttributeType.h"
#include "data/enums/CharacterModeType.h"
#include "data/enums/CharacterType.h"
#include "data/enums/CharacterUnlockType.h"
#include "data/enums/CountryType.h"
#include "data/enums/FPSFireInputMode.h"
#include "data/enums/FPSLevelWeaponType.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSThrowWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/FPSWeaponType.h"
#include "data/enums/FactionType.h"
#include "data/enums/FunctionType.h"
#include "data/enums/GoodsClassType.h"
#include "data/enums/GoodsType.h"
#include "data/enums/KillWeaponType.h"
#include "data/enums/LevelFuncType.h"
#include "data/enums/LevelType.h"
#include "data/enums/ModeFunctionType.h"
#include "data/enums/PlayerAttributeType.h"
#include "data/enums/PlayerIconType.h"
#include "data/enums/SceneType.h"
#include "data/enums/SignInRewardType.h"
#include "data/enums/TaskType.h"
#include "data/enums/WeaponAttributeType.h"
#include "data/enums/WeaponUnlockType.h"

namespace game {
namespace {

// Carries a pack of types in an empty value, so that a function template can deduce the pack from
// its argument.
template <typename... E> struct EnumList {};

using StoredEnums =
    EnumList<LevelType, FactionType, AIDamageTarget, SceneType, CountryType, PlayerIconType, FPSWeaponType,
             FPSLevelWeaponType, FPSWeaponEquipState, FPSFireInputMode, FPSWeaponSpecialType,
             FPSShooterWeaponType, FPSMeleeWeaponType, FPSThrowWeaponType, KillWeaponType,
             WeaponAttributeType, AIWeaponType, AIModelType, FPSPropType, GoodsType, GoodsClassType,
             WeaponUnlockType, SignInRewardType, FunctionType, ModeFunctionType, TaskType,
             PlayerAttributeType, BattleBuffType, BattleBuffEffectType, BattleBuffLvType,
             BattleBuffPropertyType, CharacterType, CharacterModeType, CharacterUnlockType,
             CharacterAttributeType, LevelFuncType>;

// Takes one enumeration and requires its value list, count, names, membership test and parser to
// agree on each member. An ASSERT that fails returns from this function only, so the other
// enumerations are still checked.
template <NamedEnum E> void ExpectNamesAndValuesAgree() {
    // The text of typeid is up to the implementation; it serves only to label failures.
    SCOPED_TRACE(typeid(E).name());
    const auto& values = EnumValues<E>();
    ASSERT_EQ(values.size(), EnumCount<E>());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const E value = values[i];
        const std::string name = EnumName(value);
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsEnumMember(value));
        const std::optional<E> parsed = EnumParse<E>(name);
        // Stops here on a failed parse, because the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, value);
        // The decimal form reads back as the same member.
        EXPECT_EQ(EnumParse<E>(std::to_string(static_cast<int32_t>(value))), value);
        if (i > 0) {
            // Strictly less, so the test also rules out two listed members with the same value,
            // not just a wrong order.
            EXPECT_LT(static_cast<int32_t>(values[i - 1]), static_cast<int32_t>(value));
        }
    }
}

// The comma fold runs the check once per type, from left to right. The argument is unnamed because
// only its type is used.
template <typename... E> void ExpectNamesAndValuesAgreeForAll(EnumList<E...>) {
    (ExpectNamesAndValuesAgree<E>(), ...);
}

TEST(StoredEnums, EveryMemberOfEveryEnumerationRoundTripsThroughItsNameInAscendingOrder) {
    ExpectNamesAndValuesAgreeForAll(StoredEnums{});
}

// One spot check: the C++ member, the member looked up by its name, and the stored value.
struct ValueRow {
    // Enumeration and member name joined by a dot. It labels failures and also supplies the name
    // to parse.
    std::string label;
    int32_t member;
    // Empty if the name did not parse, which then compares unequal to the stored value.
    std::optional<int32_t> parsed;
    int32_t stored;
};

// Turns a member of any stored enumeration into plain integers, so that rows of different
// enumerations fit into one array.
template <NamedEnum E> ValueRow Row(std::string_view label, E member, int32_t stored) {
    // Takes what follows the first dot: "FactionType.VB" gives "VB". Without a dot, find returns
    // npos, adding 1 wraps to 0, and the whole label is used.
    const std::string_view name = label.substr(label.find('.') + 1);
    const std::optional<E> parsed = EnumParse<E>(name);
    return {std::string(label), static_cast<int32_t>(member),
            parsed ? std::optional<int32_t>(static_cast<int32_t>(*parsed)) : std::nullopt, stored};
}

TEST(StoredEnums, ValuesThatStoredFilesDependOnAreExact) {
    // The numbers are literals on purpose: comparing the enumerations with themselves could not
    // reveal a renumbering. The same name may have a different number in each enumeration; C4 is
    // 464 as a kill weapon, 9 as a melee weapon and 78 as goods.
    const ValueRow rows[] = {
        Row("KillWeaponType.BerettaElite", KillWeaponType::BerettaElite, 414),
        Row("FPSShooterWeaponType.BerettaElite", FPSShooterWeaponType::BerettaElite, 14),
        Row("KillWeaponType.USP", KillWeaponType::USP, 402),
        Row("FPSShooterWeaponType.USP", FPSShooterWeaponType::USP, 8),
        Row("KillWeaponType.USP2", KillWeaponType::USP2, 409),
        Row("KillWeaponType.C4", KillWeaponType::C4, 464),
        Row("KillWeaponType.M67", KillWeaponType::M67, 305),
        Row("BattleBuffType.BanRPGBulletDebuff", BattleBuffType::BanRPGBulletDebuff, 12301),
        Row("BattleBuffType.ReloadSpeedDebuff3", BattleBuffType::ReloadSpeedDebuff3, 11703),
        Row("AIDamageTarget.Player", AIDamageTarget::Player, 2),
        Row("AIModelType.GSG9_VB_Melee", AIModelType::GSG9_VB_Melee, 17),
        Row("AIModelType.Bunker", AIModelType::Bunker, 101),
        Row("AIModelType.Tank1", AIModelType::Tank1, 201),
        Row("AIModelType.Zombie3", AIModelType::Zombie3, 303),
        Row("LevelType.None", LevelType::None, 9),
        Row("LevelType.PVPBlasting", LevelType::PVPBlasting, 12),
        Row("FactionType.VB", FactionType::VB, 1),
        Row("SceneType.GameMain", SceneType::GameMain, 7),
        Row("SceneType.Skyscraper", SceneType::Skyscraper, 15),
        Row("CountryType.UN", CountryType::UN, 0),
        Row("CountryType.CN", CountryType::CN, 61),
        Row("FPSShooterWeaponType.Changeless_Gatling", FPSShooterWeaponType::Changeless_Gatling, 53),
        Row("FPSShooterWeaponType.Revolver357_Skin2", FPSShooterWeaponType::Revolver357_Skin2, 63),
        Row("FPSMeleeWeaponType.C4", FPSMeleeWeaponType::C4, 9),
        Row("FPSWeaponSpecialType._2XScope", FPSWeaponSpecialType::_2XScope, 1),
        Row("FPSWeaponEquipState.Equip2C4Slot", FPSWeaponEquipState::Equip2C4Slot, 10),
        Row("GoodsType.AUG", GoodsType::AUG, 57),
        Row("GoodsType.Zombie1", GoodsType::Zombie1, 60),
        Row("GoodsType.C4", GoodsType::C4, 78),
        Row("WeaponUnlockType.Task", WeaponUnlockType::Task, 9),
        Row("FunctionType.OfflineFun", FunctionType::OfflineFun, 8),
        Row("FunctionType.BlastingMode", FunctionType::BlastingMode, 16),
        Row("CharacterUnlockType.RewardAD", CharacterUnlockType::RewardAD, 4),
        Row("ModeFunctionType.Prop", ModeFunctionType::Prop, 15),
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.label);
        // The first check covers the C++ constant and the second the lookup by name, so a name
        // table that disagrees with the constants fails only the second.
        EXPECT_EQ(row.member, row.stored);
        EXPECT_EQ(row.parsed, std::optional<int32_t>(row.stored));
    }
}

TEST(StoredEnums, EnumerationsWithAStatedSizeHaveExactlyThatManyMembers) {
    struct CountRow {
        std::string_view label;
        std::size_t count;
        std::size_t expected;
    };
    // The round trip above compares each enumeration with its own list, so it would not notice a
    // member added or removed. These fixed counts do.
    const CountRow rows[] = {
        {"CountryType", EnumCount<CountryType>(), 62},
        {"FPSShooterWeaponType", EnumCount<FPSShooterWeaponType>(), 64},
        {"KillWeaponType", EnumCount<KillWeaponType>(), 87},
        {"GoodsType", EnumCount<GoodsType>(), 79},
        {"BattleBuffType", EnumCount<BattleBuffType>(), 58},
    };
    for (const CountRow& row : rows)
        EXPECT_EQ(row.count, row.expected) << row.label;
}

TEST(StoredEnums, FirearmKillKeysFromBerettaEliteOnAreFourHundredPlusTheFirearmValue) {
    for (const FPSShooterWeaponType firearm : EnumValues<FPSShooterWeaponType>()) {
        const int32_t value = static_cast<int32_t>(firearm);
        // Firearms below 14 do not follow the rule and are skipped: USP is 8, but its kill key is
        // 402, not 408.
        if (value < static_cast<int32_t>(FPSShooterWeaponType::BerettaElite))
            continue;
        SCOPED_TRACE(EnumName(firearm));
        // The member name is the only link between the two enumerations, so renaming a firearm
        // means renaming its kill key as well.
        const std::optional<KillWeaponType> key = EnumParse<KillWeaponType>(EnumMemberName(firearm));
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(static_cast<int32_t>(*key), 400 + value);
    }
    // And every kill key in that range belongs to a firearm of the same name.
    for (const KillWeaponType key : EnumValues<KillWeaponType>()) {
        const int32_t value = static_cast<int32_t>(key);
        // The range runs from 400 + 14 to 400 + 63. KillWeaponType::C4 at 464 lies just past it
        // and needs no firearm. This direction finds a key without a firearm, which the loop above
        // cannot see.
        if (value < 414 || value > 463)
            continue;
        SCOPED_TRACE(EnumName(key));
        const std::optional<FPSShooterWeaponType> firearm =
            EnumParse<FPSShooterWeaponType>(EnumMemberName(key));
        ASSERT_TRUE(firearm.has_value());
        EXPECT_EQ(static_cast<int32_t>(*firearm), value - 400);
    }
}

TEST(StoredEnums, BattleBuffValuesFollowKindAndLevelWithTheLevelInTheName) {
    int members = 0;
    for (const BattleBuffType buff : EnumValues<BattleBuffType>()) {
        // None does not follow the digit scheme and is left out of the count below.
        if (buff == BattleBuffType::None)
            continue;
        const int32_t value = static_cast<int32_t>(buff);
        const std::string_view name = EnumMemberName(buff);
        SCOPED_TRACE(std::string(name));
        // The five digits are a leading 1, two for the kind and two for the level: 11703 gives
        // kind 17 and level 3, 12301 gives kind 23 and level 1.
        const int32_t kind = value / 100 % 100;
        const int32_t level = value % 100;
        EXPECT_EQ(value / 10000, 1);
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 23);
        // Kinds 1 to 11 are buffs and 12 to 17 debuffs, each with levels 1 to 3. Kinds 18 to 23
        // are bans with a single level.
        if (kind <= 17) {
            ASSERT_GE(level, 1);
            ASSERT_LE(level, 3);
            // The level was limited to 1 to 3 above, so adding it to '0' gives one digit, such as
            // '3' for ReloadSpeedDebuff3.
            EXPECT_EQ(name.back(), static_cast<char>('0' + level));
            // Compares two truth values, so a buff with "Debuff" in its name fails just like a
            // debuff without it.
            EXPECT_EQ(name.find("Debuff") != std::string_view::npos, kind >= 12);
        } else {
            EXPECT_EQ(level, 1);
            // A ban can also contain "Debuff", as BanRPGBulletDebuff does, so this branch goes by
            // the start of the name.
            EXPECT_EQ(name.substr(0, 3), "Ban");
        }
        ++members;
    }
    // 11 buff and 6 debuff kinds at three levels, 6 bans at one.
    EXPECT_EQ(members, 17 * 3 + 6);
}

} // namespace
} // namespace game
