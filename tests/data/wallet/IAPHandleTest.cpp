/*
 * Tests how IAPHandle grants and spends gold, props and weapons, looking at the value in memory,
 * the value on disk and the calls made to other systems. SetUp fills a goods table, starts a saved
 * game with 1000 gold and binds the wallet to both, together with callbacks that mostly append a
 * text line to a shared list. Battle level and battle props come from fixture members, so a test
 * plays a battle by setting them. Spending gold also raises a global event, which a static
 * listener counts. TearDown removes the listener and the binding again.
 */
#include "data/wallet/IAPHandle.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/system/Log.h"
#include "tests/data/save/LocalDataFixture.h"

namespace game {
namespace {

// The wallet over a real saved game (the save fixture's tables: Grenade and Cartridge props,
// MP5 free, AWP unlocked at 300 energy, Zombie1 at 50) with the neighbouring subsystems
// recorded in call order.
class IAPHandleTest : public testing_fixture::LocalDataTest {
protected:
    void SetUp() override {
        AddGoods(1, GoodsClassType::Gold);
        AddGoods(2, GoodsClassType::Prop).PropType = FPSPropType::Grenade;
        // The reference is finished with before the next AddGoods, because growing the container
        // may move its rows.
        GoodsConfigDefine& gun = AddGoods(3, GoodsClassType::Weapon);
        gun.WeaponType = FPSShooterWeaponType::AWP;
        gun.ExchangeGoldCount = 700;
        AddGoods(4, GoodsClassType::Zombie).ZombieType = FPSMeleeWeaponType::Zombie1;
        // The index is built once all rows are in, so that lookups by ID find each of them.
        config.BuildIndex();
        data = &Start();
        // Written at once, so memory and disk both begin at 1000 and a later difference shows a
        // deferred write.
        data->SaveGold(1000, false);
        vp_GlobalEvent<bool, bool>::Register(EventData::MAIN_UpdateGold, OnUpdateGold);
        IAPHandle::Bind(data, &config, Services());
        // The counter is static and keeps its value from one test to the next, so it restarts
        // here.
        goldEvents() = 0;
    }
    void TearDown() override {
        // The event registry and the wallet binding are global and outlive this object. The bound
        // services capture the fixture, so they have to go before it is destroyed.
        vp_GlobalEvent<bool, bool>::Unregister(EventData::MAIN_UpdateGold, OnUpdateGold);
        IAPHandle::Unbind();
    }

    // Appends a row with just the ID and type set, and returns it so the caller can fill in the
    // field that its type needs.
    GoodsConfigDefine& AddGoods(int32_t id, GoodsClassType type) {
        GoodsConfigDefine& row = config.GoodsConfig.emplace_back();
        row.ID = id;
        row.Type = type;
        return row;
    }
    // Builds the callbacks the wallet uses to reach other systems. They capture this fixture, so
    // the result must not be used after the test ends.
    WalletServices Services() {
        WalletServices s;
        s.coinsGet = [this](int32_t level, const std::string&, int32_t n) { Record("coinsGet", level, n); };
        s.coinsUse = [this](int32_t level, const std::string&, int32_t n) { Record("coinsUse", level, n); };
        s.itemUse = [this](int32_t level, const std::string& item, int32_t n) {
            Record("itemUse " + item, level, n);
        };
        s.useGoldProgress = [this](int32_t n) { Record("useGold", n); };
        s.playGoldAni = [this](bool) { calls.push_back("playGoldAni"); };
        s.showUnlockUI = [this](GoodsClassType kind, int32_t type, int32_t value) {
            Record("showUnlockUI " + EnumName(kind), type, value);
        };
        s.battleLevel = [this] { return battleLevel; };
        // A type that was not set yet reads as 0, since operator[] inserts a zero count for it.
        s.getBattleProp = [this](FPSPropType type) { return temporary[type]; };
        s.setBattleProp = [this](FPSPropType type, int32_t n) { temporary[type] = n; };
        s.addPropUseInfo = [this](FPSPropType, int32_t n) { Record("addPropUseInfo", n); };
        s.equipWeapon = [this](FPSShooterWeaponType type) {
            Record("equipWeapon", static_cast<int32_t>(type));
        };
        s.equipMelee = [this](FPSMeleeWeaponType type) { Record("equipMelee", static_cast<int32_t>(type)); };
        return s;
    }
    // Joins the name and the numbers with spaces, so Record("coinsGet", 1, 500) appends "coinsGet
    // 1 500". Comparing the whole list checks the arguments and the order of calls together.
    template <class... Values> void Record(const std::string& name, Values... values) {
        std::string line = name;
        ((line += " " + std::to_string(values)), ...);
        calls.push_back(line);
    }
    // Static because the listener is a plain function that has no fixture object to count in.
    static int& goldEvents() {
        static int count = 0;
        return count;
    }
    static void OnUpdateGold(bool ani, bool textAni) {
        EXPECT_FALSE(ani);
        EXPECT_FALSE(textAni);
        ++goldEvents();
    }

    int32_t DiskGold() { return Disk().Load<int32_t>(LocalData::ZQ_PlayerGold, -1); }
    // Returns -1 when the dictionary was never saved or has no entry for the type, which keeps a
    // missing record apart from a saved count of 0.
    int32_t DiskProps(FPSPropType type) {
        const auto saved = Disk().Load<LocalData::PropDictionary>(LocalData::ZQ_PropState, {});
        auto found = saved.find(type);
        return found == saved.end() ? -1 : found->second.count;
    }
    int32_t DiskEnergy(FPSShooterWeaponType type) {
        const auto saved = Disk().Load<LocalData::ShotWeaponDictionary>(LocalData::ZQ_ShotWeaponState, {});
        auto found = saved.find(type);
        return found == saved.end() ? -1 : found->second.energy;
    }

    // Points at the game returned by Start() and does not own it.
    LocalData* data = nullptr;
    std::vector<std::string> calls;
    // Empty means that no battle is running. This changes the level recorded for a prop use and
    // whether a granted prop is written at once.
    std::optional<int32_t> battleLevel;
    // Prop counts that belong to the running battle. They are separate from the saved counts in
    // propState.
    std::map<FPSPropType, int32_t> temporary;
};

TEST_F(IAPHandleTest, GetGoldSetsOrAddsAndWritesNowOrOnTheReturnToTheMainScene) {
    IAPHandle::GetGold(500, true, false);
    EXPECT_EQ(data->playerGold, 500);
    EXPECT_EQ(DiskGold(), 500);
    // The second argument asks for an immediate write and the third for adding instead of setting.
    // So 500 + 500 is written as 1000, while the next 250 stays in memory until the return to the
    // main scene.
    IAPHandle::GetGold(500, true, true);
    EXPECT_EQ(DiskGold(), 1000);
    IAPHandle::GetGold(250, false, true);
    EXPECT_EQ(data->playerGold, 1250);
    EXPECT_EQ(DiskGold(), 1000);
    data->SaveDataBackLoadScene();
    EXPECT_EQ(DiskGold(), 1250);
    EXPECT_EQ(goldEvents(), 0);
    EXPECT_EQ(calls.front(), "coinsGet 1 500");
}

TEST_F(IAPHandleTest, CostGoldSpendsWithoutACheckCountsTheTaskAndTellsTheGoldCounters) {
    // The cost is taken without looking at the balance, 1000 - 1200 = -200, so a caller that must
    // not overspend has to ask IsGoldEnough first.
    IAPHandle::CostGold(1200, true);
    EXPECT_EQ(data->playerGold, -200);
    EXPECT_EQ(DiskGold(), -200);
    EXPECT_EQ(goldEvents(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"coinsUse 1 1200", "useGold 1200"}));
    EXPECT_FALSE(IAPHandle::IsGoldEnough(0));
    // The deferred spend leaves the disk at -200 but still raises the event, since the counters
    // show the gold in memory.
    IAPHandle::CostGold(100, false);
    EXPECT_EQ(DiskGold(), -200);
    EXPECT_EQ(goldEvents(), 2);
}

TEST_F(IAPHandleTest, BattlePropsAreSpentBeforeSavedOnes) {
    struct Row {
        const char* name;
        int32_t temporaryBefore, savedBefore, cost;
        int32_t answer, temporaryAfter, savedAfter;
    };
    // The answer is the total left from both stocks. In the third row 1 + 3 props pay a cost of 2:
    // the one temporary prop goes first, one saved prop follows, and 2 remain. In the last row 1 +
    // 1 cannot cover 3, so the answer is the 2 still held.
    const Row rows[] = {
        {"temporary props cover the cost", 2, 3, 1, 4, 1, 3},
        {"no temporary props: the saved ones pay", 0, 3, 1, 2, 0, 2},
        {"temporary props pay first, the rest from the saved ones", 1, 3, 2, 2, 0, 2},
        {"more than is held is refused and spends nothing", 1, 1, 3, 2, 1, 1},
    };
    for (const Row& row : rows) {
        data->propState[FPSPropType::Grenade].count = row.savedBefore;
        temporary[FPSPropType::Grenade] = row.temporaryBefore;
        EXPECT_EQ(IAPHandle::CostProp(FPSPropType::Grenade, row.cost, true), row.answer) << row.name;
        EXPECT_EQ(temporary[FPSPropType::Grenade], row.temporaryAfter) << row.name;
        EXPECT_EQ(data->propState[FPSPropType::Grenade].count, row.savedAfter) << row.name;
    }
    // The refused row set the count to 1 in memory but wrote nothing, so the disk keeps the 2 from
    // the row before it.
    EXPECT_EQ(DiskProps(FPSPropType::Grenade), 2) << "the last spend that was paid";
}

TEST_F(IAPHandleTest, ANegativeBattleCountSpendsNothing) {
    data->propState[FPSPropType::Grenade].count = 3;
    // The sum of 3 and -1 would still cover a cost of 1, yet the spend is refused. The answer is
    // the saved 3, and no use is recorded.
    temporary[FPSPropType::Grenade] = -1;
    EXPECT_EQ(IAPHandle::CostProp(FPSPropType::Grenade, 1, true), 3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(IAPHandleTest, APropUseIsRecordedWithTheBattleLevelOrMinusOne) {
    temporary[FPSPropType::Grenade] = 1;
    battleLevel = 7;
    IAPHandle::CostProp(FPSPropType::Grenade, 1, false);
    // With no battle level the use is still recorded, with -1 in place of the level.
    battleLevel.reset();
    temporary[FPSPropType::Grenade] = 1;
    IAPHandle::CostProp(FPSPropType::Grenade, 1, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"itemUse Grenade 7 1", "addPropUseInfo 1",
                                               "itemUse Grenade -1 1", "addPropUseInfo 1"}));
}

TEST_F(IAPHandleTest, AFullUnlockSetsTheEnergyToExactlyTheUnlockCost) {
    for (int32_t count : {0, -1}) {
        // Raised above the cost on each pass, to show that the unlock sets the energy and does not
        // add to it. 450 comes down to 300 for a count of 0 as well as for -1.
        data->shotWeaponState[FPSShooterWeaponType::AWP].energy = 450;
        EXPECT_EQ(IAPHandle::GetWeapon(FPSShooterWeaponType::AWP, count, true), 300) << count;
        EXPECT_EQ(DiskEnergy(FPSShooterWeaponType::AWP), 300) << count;
    }
    // A positive count is added, 300 + 25 = 325. This grant is deferred, so the disk stays at 300.
    EXPECT_EQ(IAPHandle::GetWeapon(FPSShooterWeaponType::AWP, 25, false), 325);
    EXPECT_EQ(DiskEnergy(FPSShooterWeaponType::AWP), 300);
    EXPECT_EQ(IAPHandle::GetWeapon(FPSMeleeWeaponType::Zombie1, -1, true), 50);
}

TEST_F(IAPHandleTest, AGrantToATypeWithoutASavedRecordAnswersButKeepsNothing) {
    // The answer is the 2 that were granted, but no Boots entry is created. The next line uses
    // count() because operator[] would insert the entry it is looking for.
    EXPECT_EQ(IAPHandle::GetProp(FPSPropType::Boots, 2, true), 2);
    EXPECT_EQ(data->propState.count(FPSPropType::Boots), 0u);
    EXPECT_EQ(DiskProps(FPSPropType::Boots), -1);
}

TEST_F(IAPHandleTest, AnOwnedGunIsPaidInGoldWithTheGoldAnimation) {
    // Energy equal to the unlock cost of 300 makes the gun an owned one, so the goods row pays its
    // ExchangeGoldCount: 1000 + 700 = 1700.
    data->shotWeaponState[FPSShooterWeaponType::AWP].energy = 300;
    IAPHandle::GetGoods(3, 1, true, true);
    EXPECT_EQ(data->playerGold, 1700);
    EXPECT_EQ(DiskGold(), 1700);
    EXPECT_EQ(calls, (std::vector<std::string>{"coinsGet 1 700", "playGoldAni", "showUnlockUI Gold 0 700"}));
}

TEST_F(IAPHandleTest, ALockedGunIsUnlockedAtFullEnergyAndEquipped) {
    IAPHandle::GetGoods(3, 1, true, true);
    EXPECT_EQ(DiskEnergy(FPSShooterWeaponType::AWP), 300);
    EXPECT_EQ(data->playerGold, 1000);
    const std::string awp = std::to_string(static_cast<int32_t>(FPSShooterWeaponType::AWP));
    // The gun is equipped before the unlock screen is shown, and no gold call appears because the
    // gun was still locked.
    EXPECT_EQ(calls, (std::vector<std::string>{"equipWeapon " + awp, "showUnlockUI Weapon " + awp + " 1"}));
}

TEST_F(IAPHandleTest, AZombieArmIsEquippedAndGoldRewardsPlayTheAnimation) {
    // The last argument is false in both calls, so no unlock screen is recorded.
    IAPHandle::GetGoods(4, 1, true, false);
    IAPHandle::GetGoods(1, 150, true, false);
    const std::string zombie = std::to_string(static_cast<int32_t>(FPSMeleeWeaponType::Zombie1));
    EXPECT_EQ(calls, (std::vector<std::string>{"equipMelee " + zombie, "coinsGet 1 150", "playGoldAni"}));
    EXPECT_EQ(DiskGold(), 1150);
}

TEST_F(IAPHandleTest, APropGrantedOutsideABattleIsWrittenAtOnceWhenAskedButDeferredInABattle) {
    data->propState[FPSPropType::Grenade].count = 3;
    // The count was set directly in memory, so it is saved here to let the disk start from the
    // same 3.
    data->SaveAllPropState();
    IAPHandle::GetGoods(2, 2, true, true);
    EXPECT_EQ(DiskProps(FPSPropType::Grenade), 5);
    EXPECT_EQ(calls.back(),
              "showUnlockUI Prop " + std::to_string(static_cast<int32_t>(FPSPropType::Grenade)) + " 2");

    battleLevel = 4;
    // A battle overrides the request for an immediate write: memory goes to 7 while the disk keeps
    // 5 until the return to the main scene.
    IAPHandle::GetGoods(2, 2, true, false);
    EXPECT_EQ(data->propState[FPSPropType::Grenade].count, 7);
    EXPECT_EQ(DiskProps(FPSPropType::Grenade), 5);
    data->SaveDataBackLoadScene();
    EXPECT_EQ(DiskProps(FPSPropType::Grenade), 7);
}

TEST_F(IAPHandleTest, AGoodsIdWithoutARowGrantsNothingAndSaysSo) {
    // The capture has to exist before the call, because it is what the message is looked up in.
    engine::LogCapture log;
    IAPHandle::GetGoods(99, 10, true, true);
    EXPECT_TRUE(log.Contains("GetGoods: no GoodsConfig row 99"));
    EXPECT_EQ(data->playerGold, 1000);
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace game
