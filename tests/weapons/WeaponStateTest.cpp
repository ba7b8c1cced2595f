/*
 * Checks which weapon holds each equip slot, which weapons count as locked and which one is
 * offered for unlocking next. The fixture lines up three sources first: unlock rows in config,
 * slot definitions in the weapons asset and the content lists. Rules() then builds the rules
 * object from them on first use, so the tests change config or the asset before that call, or
 * reset the object. Outcomes are read twice where it matters: through the rules for the state in
 * memory, and through OnDisk for what has been saved.
 */
#include "weapons/state/FPSWeaponStateRules.h"

#include <gtest/gtest.h>

#include "data/assets/WeaponInfo.h"
#include "tests/data/save/LocalDataFixture.h"

namespace game {
namespace {

using Gun = FPSShooterWeaponType;
using Melee = FPSMeleeWeaponType;
using Slot = FPSWeaponEquipState;

// The saved-game fixture's weapons plus a sniper pair, a shotgun pair and the zombie arms, each
// with its slot in the weapons asset.
class WeaponStateTest : public testing_fixture::LocalDataTest {
protected:
    // The last AddWeapon argument is the energy cost. The Default weapons cost 0 and start
    // unlocked; the Energy ones start locked until their energy reaches the cost, for example 40
    // for Benelli_M4.
    WeaponStateTest() {
        AddWeapon(Gun::SSG08, WeaponUnlockType::Default, 0);
        AddWeapon(Gun::Remington_870, WeaponUnlockType::Default, 0);
        AddWeapon(Gun::Benelli_M4, WeaponUnlockType::Energy, 40);
        AddMelee(Melee::Katana, WeaponUnlockType::Energy, 30);
        AddMelee(Melee::Zombie2, WeaponUnlockType::Energy, 15);
        // The first element spells out std::pair so that the list has a deducible type; the braced
        // elements after it convert to that type. Changeless_Gatling gets a slot here but no
        // AddWeapon row, which the test of weapons without a record depends on.
        for (auto [gun, slot] : {std::pair{Gun::MP5, Slot::Equip2MainSlot},
                                 {Gun::AWP, Slot::Equip2SniperSlot},
                                 {Gun::SSG08, Slot::Equip2SniperSlot},
                                 {Gun::Remington_870, Slot::Equip2ShotgunSlot},
                                 {Gun::Benelli_M4, Slot::Equip2ShotgunSlot},
                                 {Gun::Changeless_Gatling, Slot::Equip2MainSlot}}) {
            // emplace_back may move the vector's storage, so this reference is good only until the
            // next item is appended; each item is filled in before that.
            ShooterWeaponItem& item = weapons.shooterWeapons.emplace_back();
            item.type = gun;
            item.state = slot;
        }
        for (auto [melee, slot] : {std::pair{Melee::Dagger, Slot::Equip2MeleeSlot},
                                   {Melee::Katana, Slot::Equip2MeleeSlot},
                                   {Melee::Zombie1, Slot::Equip2ZombieSlot},
                                   {Melee::Zombie2, Slot::Equip2ZombieSlot}}) {
            MeleeWeaponItem& item = weapons.meleeWeapons.emplace_back();
            item.type = melee;
            item.state = slot;
        }
        // A gun added by a single test has to join this list as well as the config rows and the
        // asset, as the AK47 test does.
        content.firearms = {Gun::MP5,           Gun::AWP,        Gun::SSG08,
                            Gun::Remington_870, Gun::Benelli_M4, Gun::Changeless_Gatling};
        content.meleeWeapons = {Melee::Dagger, Melee::Katana, Melee::Zombie1, Melee::Zombie2};
    }

    // Builds the rules late so that a test body can still edit config and weapons after the
    // constructor has run. Later calls return the same object, with the state changes made so far.
    FPSWeaponStateRules& Rules() {
        if (!rulesUnderTest) {
            rulesUnderTest = std::make_unique<FPSWeaponStateRules>(Start(), config, weapons);
        }
        return *rulesUnderTest;
    }
    // Collects every equipped gun of the slot in asset order instead of stopping at the first, so
    // two guns holding one slot show up as a longer list and fail the comparison.
    std::vector<Gun> EquippedIn(Slot slot) {
        std::vector<Gun> equipped;
        for (const ShooterWeaponItem& item : weapons.shooterWeapons) {
            if (item.state == slot && Rules().GetWeaponIsEquip(item.type)) {
                equipped.push_back(item.type);
            }
        }
        return equipped;
    }
    // Loads the saved map afresh on each call, so changes held in memory don't show. A gun missing
    // from the map makes at() throw instead of reading as an unequipped default.
    FPSWeaponState OnDisk(Gun gun) {
        return Disk().Load<LocalData::ShotWeaponDictionary>(LocalData::ZQ_ShotWeaponState).at(gun);
    }

    WeaponInfo weapons;
    // Declared after weapons, from which it is built, so it is destroyed first.
    std::unique_ptr<FPSWeaponStateRules> rulesUnderTest;
};

TEST_F(WeaponStateTest, EquippingTakesTheSlotFromItsOtherWeaponsAndLeavesOtherSlotsAlone) {
    FPSWeaponStateRules& rules = Rules();
    ASSERT_EQ(EquippedIn(Slot::Equip2SniperSlot), std::vector<Gun>{Gun::SSG08});
    // 300 is the AWP's full cost, so the gun is unlocked by the time it is equipped.
    rules.GetWeaponState(Gun::AWP).SetEnergy(300);
    rules.SwitchWeaponEquipState(Gun::AWP, true);
    EXPECT_EQ(EquippedIn(Slot::Equip2SniperSlot), std::vector<Gun>{Gun::AWP});
    // Passing true saves at once, and the save covers both sides of the swap: the gun that gained
    // the slot and the one that lost it.
    EXPECT_TRUE(OnDisk(Gun::AWP).equiped);
    EXPECT_FALSE(OnDisk(Gun::SSG08).equiped);

    // Benelli_M4 is still locked here, yet it takes the slot: switching does not test the lock,
    // which is left to CheckWeaponState.
    rules.SwitchWeaponEquipState(Gun::Benelli_M4, false);
    EXPECT_EQ(EquippedIn(Slot::Equip2ShotgunSlot), std::vector<Gun>{Gun::Benelli_M4});
    EXPECT_EQ(EquippedIn(Slot::Equip2SniperSlot), std::vector<Gun>{Gun::AWP});
    EXPECT_FALSE(OnDisk(Gun::Benelli_M4).equiped) << "without saveNow only memory changes";
    EXPECT_EQ(rules.GetDefaultEquipShotWeapon(Slot::Equip2ShotgunSlot), Gun::Benelli_M4);
}

TEST_F(WeaponStateTest, EquippingDuringABattleIsWrittenOnTheReturnToTheMainScene) {
    FPSWeaponStateRules& rules = Rules();
    rules.SwitchWeaponEquipStateBackScene(Gun::AWP);
    // Read before the scene change to prove that the write is deferred; a switch that saved at
    // once would pass the later checks too.
    EXPECT_FALSE(OnDisk(Gun::AWP).equiped);
    localData->SaveDataBackLoadScene();
    EXPECT_TRUE(OnDisk(Gun::AWP).equiped);
    EXPECT_FALSE(OnDisk(Gun::SSG08).equiped);
}

TEST_F(WeaponStateTest, TheRepairReturnsEveryEquippedLockedWeaponToItsSlotDefault) {
    FPSWeaponStateRules& rules = Rules();
    rules.SwitchWeaponEquipState(Gun::AWP, false);        // sniper, locked (300)
    rules.SwitchWeaponEquipState(Gun::Benelli_M4, false); // shotgun, locked (40)
    rules.SwitchMeleeWeaponEquipState(Melee::Katana, false);
    rules.SwitchMeleeWeaponEquipState(Melee::Zombie2, false);
    // One short of the cost of 15, so Zombie2 is still locked at the closest possible value and
    // must give way to Zombie1.
    rules.GetMeleeState(Melee::Zombie2).SetEnergy(14);
    rules.CheckWeaponState();
    EXPECT_EQ(rules.GetDefaultEquipShotWeapon(Slot::Equip2SniperSlot), Gun::SSG08);
    EXPECT_EQ(rules.GetDefaultEquipShotWeapon(Slot::Equip2ShotgunSlot), Gun::Remington_870);
    EXPECT_EQ(rules.GetDefaultEquipMeleeWeapon(Slot::Equip2MeleeSlot), Melee::Dagger);
    EXPECT_EQ(rules.GetDefaultEquipMeleeWeapon(Slot::Equip2ZombieSlot), Melee::Zombie1);
    EXPECT_FALSE(rules.GetMeleeIsEquip(Melee::Zombie2));
    EXPECT_FALSE(OnDisk(Gun::AWP).equiped) << "the repair writes the firearm map";
    EXPECT_TRUE(OnDisk(Gun::SSG08).equiped);
}

TEST_F(WeaponStateTest, ALockedMainSlotRifleGivesWayToTheMainDefault) {
    // Relies on MP5 being the first config row. With a cost of 10 both main-slot candidates are
    // locked, so MP5 can win only as the slot's default, not by being unlocked.
    config.Weapons.front().UnlockEnergyCost = 10; // MP5 stays the default even when locked
    AddWeapon(Gun::AK47, WeaponUnlockType::Energy, 20);
    ShooterWeaponItem& ak = weapons.shooterWeapons.emplace_back();
    ak.type = Gun::AK47;
    ak.state = Slot::Equip2MainSlot;
    content.firearms.push_back(Gun::AK47);
    FPSWeaponStateRules& rules = Rules();
    rules.SwitchWeaponEquipState(Gun::AK47, false);
    rules.CheckWeaponState();
    EXPECT_EQ(EquippedIn(Slot::Equip2MainSlot), std::vector<Gun>{Gun::MP5});
}

TEST_F(WeaponStateTest, AWeaponWithoutARecordReadsLockedAndKeepsNoChange) {
    FPSWeaponStateRules& rules = Rules();
    // The energy goes into a state that is not kept: the next lookup again equals a freshly
    // constructed one.
    rules.GetWeaponState(Gun::Changeless_Gatling).SetEnergy(999);
    EXPECT_EQ(rules.GetWeaponState(Gun::Changeless_Gatling), FPSWeaponState{});
    EXPECT_FALSE(rules.GetWeaponIsUnlock(Gun::Changeless_Gatling)) << "no table row";
    EXPECT_EQ(rules.GetSlot(Gun::AK47), Slot::Equip2MainSlot) << "no definition: a main-slot weapon";
    EXPECT_EQ(rules.GetGoodsType(Gun::AK47), GoodsType::None);
}

TEST_F(WeaponStateTest, TheSlotsEquippedWeaponWithoutATableRowAnswersTheDefault) {
    // Relies on the AWP being the second config row. The gun keeps its slot in the asset, so it
    // can still be equipped below, but the slot query passes over it and answers SSG08.
    config.Weapons.erase(config.Weapons.begin() + 1); // AWP loses its row
    FPSWeaponStateRules& rules = Rules();
    rules.SwitchWeaponEquipState(Gun::AWP, false);
    EXPECT_EQ(rules.GetDefaultEquipShotWeapon(Slot::Equip2SniperSlot), Gun::SSG08);
}

// The cases behave like a minimum search that starts from the row count and replaces its best only
// on a strictly smaller sort. With sorts 3, 1, 1 in three rows, 3 is not below 3, P90 takes the
// lead with 1 and UMP's equal 1 does not displace it. With sorts 2 and 5 in two rows, neither is
// below 2, so the answer is None.
TEST_F(WeaponStateTest, TheNextWeaponToUnlockIsTheLockedEnergyRowWithTheSmallestPositiveSort) {
    struct Case {
        const char* name;
        std::vector<std::tuple<Gun, WeaponUnlockType, int32_t>> rows; // type, unlock, sort (cost 10)
        Gun expected;
    };
    const Case cases[] = {
        {"ties keep the earlier row",
         {{Gun::AK47, WeaponUnlockType::Energy, 3},
          {Gun::P90, WeaponUnlockType::Energy, 1},
          {Gun::UMP, WeaponUnlockType::Energy, 1}},
         Gun::P90},
        {"a sort not below the row count is never chosen",
         {{Gun::AK47, WeaponUnlockType::Energy, 2}, {Gun::P90, WeaponUnlockType::Energy, 5}},
         Gun::None},
        {"other unlock kinds and sort 0 are skipped",
         {{Gun::AK47, WeaponUnlockType::Ad, 1},
          {Gun::P90, WeaponUnlockType::Energy, 0},
          {Gun::UMP, WeaponUnlockType::Energy, 2},
          {Gun::USP, WeaponUnlockType::SignIn, 1}},
         Gun::UMP},
        {"unlocked rows are skipped",
         {{Gun::MP5, WeaponUnlockType::Energy, 1},
          {Gun::P90, WeaponUnlockType::Energy, 2},
          {Gun::UMP, WeaponUnlockType::Energy, 0}},
         Gun::P90},
    };
    for (const Case& c : cases) {
        config.Weapons.clear();
        for (auto [gun, unlock, sort] : c.rows) {
            // MP5 alone costs 0 and so counts as unlocked, which lets the last case show that its
            // sort of 1 is ignored.
            AddWeapon(gun, unlock, gun == Gun::MP5 ? 0 : 10);
            config.Weapons.back().UnlockSort = sort;
        }
        // Drops the rules built for the previous case so that Rules() makes new ones from the rows
        // just added.
        rulesUnderTest.reset();
        EXPECT_EQ(Rules().GetCurrentLockWeapon(), c.expected) << c.name;
    }
}

TEST_F(WeaponStateTest, EnergyProgressIsClampedAndZeroWithoutACost) {
    FPSWeaponStateRules& rules = Rules();
    // With a cost of 300, 150 gives 0.5, and 900 would give 3 but is held at 1. MP5 costs 0, and
    // its progress is 0 instead of the result of a division by zero.
    rules.GetWeaponState(Gun::AWP).SetEnergy(150);
    EXPECT_FLOAT_EQ(rules.GetWeaponEnergyPropgress(Gun::AWP), 0.5f);
    rules.GetWeaponState(Gun::AWP).SetEnergy(900);
    EXPECT_FLOAT_EQ(rules.GetWeaponEnergyPropgress(Gun::AWP), 1.0f);
    EXPECT_TRUE(rules.GetWeaponIsUnlock(Gun::AWP));
    EXPECT_FLOAT_EQ(rules.GetWeaponEnergyPropgress(Gun::MP5), 0.0f);
    EXPECT_EQ(rules.GetCurrentLockMelee(), Melee::Zombie1) << "no sorted melee row";
}

} // namespace
} // namespace game
