#include "tests/battle/BattleFixture.h"

#include "data/assets/PropInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/save/SaveStore.h"
#include "ui/menu/weapons/WeaponLists.h"
#include "ui/menu/weapons/WeaponScrollItemData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing_battle {
namespace {

// The real tables, assets and saved game: the weapon screen's lists and what their entries do.
class WeaponScrollItemDataTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        lists = WeaponLists::Build(*GlobalData::assets->weaponData, *GlobalData::assets->propData);
    }
    static WeaponScrollItemData* Find(std::vector<WeaponScrollItemData>& list, const std::string& name) {
        auto found = std::find_if(list.begin(), list.end(), [&](const WeaponScrollItemData& entry) {
            return entry.GetItemName() == name;
        });
        return found == list.end() ? nullptr : &*found;
    }
    static std::vector<std::string> Names(const std::vector<WeaponScrollItemData>& list) {
        std::vector<std::string> names;
        for (const WeaponScrollItemData& entry : list) {
            names.push_back(entry.GetItemName());
        }
        return names;
    }
    static bool Contains(const std::vector<WeaponScrollItemData>& list, const std::string& name) {
        const std::vector<std::string> names = Names(list);
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    static FPSWeaponState OnDisk(FPSShooterWeaponType gun) {
        const auto saved =
            Saved().Store().Load<LocalData::ShotWeaponDictionary>(LocalData::ZQ_ShotWeaponState, {});
        auto found = saved.find(gun);
        return found == saved.end() ? FPSWeaponState{} : found->second;
    }

    WeaponLists lists;
};

TEST_F(WeaponScrollItemDataTest, EachSlotListsItsOwnKindAndTheMountedGunIsNeverListed) {
    struct Row {
        FPSWeaponEquipState slot;
        EquipUIItemType kind;
        const char* member; // one entry the list holds
    };
    for (const Row& row :
         {Row{FPSWeaponEquipState::Equip2MainSlot, EquipUIItemType::Weapon, "AK47"},
          Row{FPSWeaponEquipState::Equip2SniperSlot, EquipUIItemType::Weapon, "AWP"},
          Row{FPSWeaponEquipState::Equip2ShotgunSlot, EquipUIItemType::Weapon, "Remington 870"},
          Row{FPSWeaponEquipState::Equip2MeleeSlot, EquipUIItemType::Melee, "Dagger"},
          Row{FPSWeaponEquipState::Equip2ZombieSlot, EquipUIItemType::Zombie, "Zombie1"},
          Row{FPSWeaponEquipState::Equip2PropSlot, EquipUIItemType::Prop, "Grenade"}}) {
        std::vector<WeaponScrollItemData>* list = lists.ForSlot(row.slot);
        ASSERT_NE(list, nullptr) << EnumName(row.slot);
        ASSERT_FALSE(list->empty()) << EnumName(row.slot);
        for (const WeaponScrollItemData& entry : *list) {
            EXPECT_EQ(entry.equipType, row.kind) << entry.GetItemName();
            if (!entry.IsProp()) {
                EXPECT_EQ(entry.GetBaseItem()->state, row.slot) << entry.GetItemName();
            }
        }
        EXPECT_TRUE(Contains(*list, row.member)) << EnumName(row.slot) << " lacks " << row.member;
    }
    for (const WeaponScrollItemData& entry : lists.mainWeaponDatas) {
        EXPECT_FALSE(entry.CheckWeaponType(FPSShooterWeaponType::Changeless_Gatling));
    }
    EXPECT_FALSE(Contains(lists.meleeWeaponDatas, "Zombie1")) << "a zombie arm is listed only as one";
    EXPECT_FALSE(Contains(lists.propDatas, "Boots")) << "a prop not shown on the screen";
}

TEST_F(WeaponScrollItemDataTest, AGoldUnlockSpendsTheCostUnlocksAndEquipsTheGunTogetherAndIsRefusedShort) {
    WeaponScrollItemData* ak = Find(lists.mainWeaponDatas, "AK47");
    ASSERT_NE(ak, nullptr);
    ASSERT_FALSE(ak->GetWeaponIsUnlock());
    const int32_t cost = ak->GetGoldUnlockCost();
    ASSERT_GT(cost, 0);
    Saved().SaveGold(cost - 1, false);
    EXPECT_FALSE(ak->GoldUnlockWeapon());
    EXPECT_EQ(Saved().playerGold, cost - 1);
    EXPECT_FALSE(ak->GetWeaponIsUnlock());

    Saved().SaveGold(cost + 5, false);
    EXPECT_TRUE(ak->GoldUnlockWeapon());
    EXPECT_TRUE(ak->GetWeaponIsUnlock());
    EXPECT_TRUE(ak->IsEquiped());
    EXPECT_EQ(Saved().Store().Load<int32_t>(LocalData::ZQ_PlayerGold), 5);
    EXPECT_TRUE(OnDisk(FPSShooterWeaponType::AK47).equiped);
}

TEST_F(WeaponScrollItemDataTest, ATrialCountsAsUnlockedForOneBattleAndIsNeverSavedAsEquipment) {
    WeaponScrollItemData* awp = Find(lists.secWeapoonDatas, "AWP");
    ASSERT_NE(awp, nullptr);
    ASSERT_FALSE(awp->GetWeaponIsUnlock());
    awp->SetAdTryState(true);
    EXPECT_TRUE(awp->IsAdTry());
    EXPECT_TRUE(awp->GetWeaponIsUnlock()) << "a trial counts as unlocked";
    EXPECT_TRUE(awp->IsEquiped()) << "the next battle's loadout holds it";
    EXPECT_FALSE(OnDisk(FPSShooterWeaponType::AWP).equiped) << "the saved equipment never holds a trial";

    lists.EndTrials(); // the menu after the battle
    EXPECT_FALSE(awp->IsAdTry());
    EXPECT_FALSE(awp->GetWeaponIsUnlock());
    EXPECT_FALSE(awp->IsEquiped()) << "the slot's default is back";
    WeaponScrollItemData* untouched = Find(lists.mainWeaponDatas, "AK47");
    const bool equipped = untouched->IsEquiped();
    untouched->SetAdTryState(false); // a trial never started
    EXPECT_EQ(untouched->IsEquiped(), equipped);
}

TEST_F(WeaponScrollItemDataTest, AnUpgradeSpendsItsLevelsCostAndAddsOneUntilTheFullLevel) {
    WeaponScrollItemData* glock = Find(lists.mainWeaponDatas, "Glock");
    ASSERT_NE(glock, nullptr);
    ASSERT_TRUE(glock->HasUpgradeRecord());
    WeaponUpgradeSingleData& record = *glock->GetUpgradeRecord();
    record.currentLevel = 0;
    record.totalKillCount = 0;
    Saved().SaveGold(100000, false);
    EXPECT_EQ(glock->Upgrade(), WeaponUpgradeResult::NeedsKills);
    EXPECT_EQ(Saved().playerGold, 100000);

    record.totalKillCount = 10000; // every threshold passed
    const int32_t firstCost = glock->GetUpgradeGoldValue();
    EXPECT_EQ(firstCost, 500);
    EXPECT_EQ(glock->Upgrade(), WeaponUpgradeResult::Upgraded);
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(Saved().Store().Load<int32_t>(LocalData::ZQ_PlayerGold), 100000 - 500);
    auto onDisk = Saved().Store().Load<WeaponUpgradeState>(LocalData::ZQ_WeaponUpgradeData);
    EXPECT_EQ(onDisk.weaponUpgradeDatas[KillWeaponType::Glock].currentLevel, 1);

    Saved().SaveGold(glock->GetUpgradeGoldValue() - 1, false);
    EXPECT_EQ(glock->Upgrade(), WeaponUpgradeResult::NotEnoughGold);
    EXPECT_EQ(record.currentLevel, 1);

    Saved().SaveGold(100000, false);
    while (glock->Upgrade() == WeaponUpgradeResult::Upgraded) {
    }
    EXPECT_EQ(record.currentLevel, 5);
    EXPECT_TRUE(glock->IsFullLevel());
    EXPECT_EQ(glock->GetUpgradeGoldValue(), 0) << "the full-level marker: no cost";
    EXPECT_EQ(glock->Upgrade(), WeaponUpgradeResult::FullLevel);
}

TEST_F(WeaponScrollItemDataTest, AZombieArmWithoutAnUpgradeRowHasNoLevelsAndNoUpgrade) {
    ASSERT_FALSE(lists.zombieWeaponDatas.empty());
    Saved().SaveGold(100000, false);
    for (WeaponScrollItemData& arm : lists.zombieWeaponDatas) {
        EXPECT_FALSE(arm.HasUpgradeRecord()) << arm.GetItemName();
        EXPECT_EQ(arm.GetUpgradeGoldValue(), 0) << arm.GetItemName();
        EXPECT_FALSE(arm.IsFullLevel()) << arm.GetItemName();
        EXPECT_EQ(arm.Upgrade(), WeaponUpgradeResult::NoUpgrade) << arm.GetItemName();
        EXPECT_FALSE(Saved().weaponUpgradeState.weaponUpgradeDatas.contains(arm.killWeaponType))
            << "no record is made up for " << arm.GetItemName();
    }
    EXPECT_EQ(Saved().playerGold, 100000);
}

TEST_F(WeaponScrollItemDataTest, APropEntryHasItsBuyCostAndRewardAndNeverUnlocksOrEquips) {
    WeaponScrollItemData* grenade = Find(lists.propDatas, "Grenade");
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(grenade->GetGoldUnlockCost(), 200);
    EXPECT_EQ(grenade->GetPropRewardCount(), 2);
    EXPECT_FALSE(grenade->GetWeaponIsUnlock());
    EXPECT_FALSE(grenade->IsEquiped());
    EXPECT_FALSE(grenade->GoldUnlockWeapon());
    EXPECT_FALSE(grenade->HasUpgradeRecord());
}

} // namespace
} // namespace game::testing_battle
