/*
 * Opens the store at a chosen area, presses its rows and tabs, and compares the live save, the
 * saved values and the log of opened screens with what a purchase or claim should leave behind.
 * The helpers find a row or gun by its definition, so the tests do not depend on list order.
 * Advertisement claims need frames to run after the press, while free and gold purchases are
 * checked straight away. The day limits are tested by moving the clock around midnight, once with
 * the store left open and once through a relaunch.
 */
#include "ui/menu/store/StoreUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "data/assets/DataAssetLoading.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/publisher/InvokerKt.h"
#include "platform/publisher/KitStandIn.h"
#include "ui/menu/store/StoreRewardClaims.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace game::testing_boot {
namespace {

constexpr int64_t Start = 1'700'000'000;    // 22:13:20 UTC, the fixture's offset
// 22:13:20 is 80,000 seconds into the day, which leaves 86,400 - 80,000 = 6,400.
constexpr int64_t Midnight = Start + 6'400; // the next midnight UTC
constexpr int32_t FreeGoldRow = 10001;      // 200 gold, once a day
constexpr int32_t GrenadeAdRow = 10003;     // 2 grenades for an advertisement, 3 a day

// The store of a booted game on its shipped template and tables.
class StoreUITest : public MenuTest {
protected:
    // Inactive stores are passed over, so one closed earlier is not mistaken for the one just
    // shown. Null means that none is active, and the tests assert on that before using the result.
    engine::Ref<StoreUI> Open(StoreTapType type) {
        FPSUIControl::Instance()->ShowStoreUI([this] { ++closes; }, static_cast<int32_t>(type));
        for (const engine::Ref<StoreUI>& store : engine::Object::FindObjectsOfType<StoreUI>()) {
            if (store->gameObject()->activeInHierarchy()) {
                return store;
            }
        }
        return nullptr;
    }
    // Null when no row has this id. Rows without a definition are skipped, since they have no id
    // to compare.
    static engine::Ref<StoreRewardAdItem> Row(const engine::Ref<StoreUI>& store, int32_t id) {
        for (const engine::Ref<StoreRewardAdItem>& item : store->storeRewardAdArea->itemList) {
            if (item->def != nullptr && item->def->ID == id) {
                return item;
            }
        }
        return nullptr;
    }
    template <class Item>
    static engine::Ref<Item> Gun(const std::vector<engine::Ref<Item>>& items, FPSShooterWeaponType type) {
        for (const engine::Ref<Item>& item : items) {
            if (item->def != nullptr && item->def->Type == type) {
                return item;
            }
        }
        return nullptr;
    }
    // The order is that of the scroll area from the top down: rewards, guns for gold, guns for
    // advertisements.
    static std::array<bool, 3> Highlighted(const engine::Ref<StoreUI>& store) {
        return {store->rewardAd->isInRange, store->weaponGold->isInRange, store->weaponAd->isInRange};
    }
    static LocalData& Saved() { return *GlobalData::localData; }
    static bool Owns(FPSShooterWeaponType gun) {
        return FPSWeaponStateRules::OfRun()->GetWeaponIsUnlock(gun);
    }
    // Matches the whole entry, the screen's name followed by the text, and counts over the full
    // log. An expected 1 therefore also shows that no earlier press raised the same toast.
    int32_t ToastsSaying(const std::string& word) const {
        return static_cast<int32_t>(
            std::count(screens.opened.begin(), screens.opened.end(), "GlobalTipsUI " + word));
    }
    // The advertisement a press asked for runs to its end, watched or not.
    void WatchAds(bool toTheEnd) {
        // A failed assertion leaves only this helper and the calling test runs on, though it is
        // still reported as failed.
        auto kit = std::dynamic_pointer_cast<publisher::KitStandIn>(publisher::InvokerKt::Bind());
        ASSERT_TRUE(kit);
        // Changes a copy of the settings and hands it back, so the other settings keep their
        // values.
        publisher::KitSettings settings = kit->Settings();
        settings.rewardEarned = toTheEnd;
        kit->SetSettings(settings);
    }
    int32_t closes = 0;
};

TEST_F(StoreUITest, TheOpeningAreaIsSelectedAndTheTabsFollowTheScrollPosition) {
    engine::Ref<StoreUI> store = Open(StoreTapType::WeaponGold);
    ASSERT_TRUE(store);
    EXPECT_FLOAT_EQ(store->scroller->verticalNormalizedPosition(), store->weaponGold->normalizedPosition);
    EXPECT_EQ(Highlighted(store), (std::array{false, true, false}));
    // The scroll position runs from 1 at the top to 0 at the end, so the areas must have falling
    // positions. The cases below depend on this order.
    ASSERT_GT(store->rewardAd->normalizedPosition, store->weaponGold->normalizedPosition);
    ASSERT_GT(store->weaponGold->normalizedPosition, store->weaponAd->normalizedPosition);

    struct Case {
        const char* name;
        float position;
        std::array<bool, 3> highlighted;
    };
    // Positions inside the list come from the opened store, so they follow its layout. On the
    // shared bound itself no tab lights, because neither range includes it there; 0.01 lower, the
    // guns for gold take over.
    const Case cases[] = {
        {"the top", 1.0f, {true, false, false}},
        {"the guns for advertisements", store->weaponAd->normalizedPosition, {false, false, true}},
        {"the end", 0.0f, {false, false, true}},
        {"exactly on the bound of rewards and gold guns",
         store->rewardAd->normalizedPositionMin,
         {false, false, false}},
        {"just below that bound", store->rewardAd->normalizedPositionMin - 0.01f, {false, true, false}},
    };
    for (const Case& row : cases) {
        store->scroller->SetVerticalNormalizedPosition(row.position); // as a finger would move it
        store->ScrollerChange();
        EXPECT_EQ(Highlighted(store), row.highlighted) << row.name;
    }
    // A tab press goes to its area's own position, and the highlight must follow without the test
    // calling ScrollerChange.
    store->weaponAd->btn->onClick.Invoke();
    EXPECT_FLOAT_EQ(store->debugNormalizedPosition, store->weaponAd->normalizedPosition);
    EXPECT_EQ(Highlighted(store), (std::array{false, false, true}));

    store->closeBtn->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screens.closed.back(), "StoreUI");
}

TEST_F(StoreUITest, TheFreeRowPaysOnceADayAndSavesTheClaimWithItsDay) {
    engine::Ref<StoreUI> store = Open(StoreTapType::RewardAd);
    ASSERT_TRUE(store);
    ASSERT_EQ(store->storeRewardAdArea->itemList.size(), GlobalData::tableData->StoreReward.size());
    engine::Ref<StoreRewardAdItem> row = Row(store, FreeGoldRow);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->goldState->activeSelf());
    EXPECT_FALSE(row->lockObj->activeSelf());
    const int32_t gold = Saved().playerGold;

    row->buyBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerGold, gold + 200);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, 0), gold + 200);
    EXPECT_EQ(OnDisk<StoreRewardData>(LocalData::ZQ_StoreRewardData, {}).GetRewardState(FreeGoldRow), 1);
    // The day began 80,000 seconds before Start, so a stamp from today lies at or after that
    // midnight, while a stamp of 0 fails.
    EXPECT_GE(OnDisk<int64_t>(LocalData::ZQ_StoreRewardDay, 0), Start - 80'000) << "today's stamp";
    EXPECT_TRUE(row->lockObj->activeSelf());
    EXPECT_NE(row->goldDesc->text().find("(1/1)"), std::string::npos) << row->goldDesc->text();

    row->buyBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerGold, gold + 200);
    EXPECT_EQ(ToastsSaying("Daily limit reached"), 1);
}

TEST_F(StoreUITest, AnAdvertisementRowTakesItsLimitAndARefusedAdvertisementCountsNothing) {
    engine::Ref<StoreUI> store = Open(StoreTapType::RewardAd);
    ASSERT_TRUE(store);
    engine::Ref<StoreRewardAdItem> row = Row(store, GrenadeAdRow);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->adState->activeSelf());
    const int32_t grenades = Saved().propState[FPSPropType::Grenade].count;

    // With the reward not earned, neither the day's count nor the grenades may move, so the player
    // keeps all three claims for the loop below.
    WatchAds(false);
    row->buyBtn->onClick.Invoke();
    RunSeconds(6.0);
    EXPECT_EQ(store_reward::ClaimsToday(*row->def), 0);
    EXPECT_EQ(Saved().propState[FPSPropType::Grenade].count, grenades);

    WatchAds(true);
    // Three claims of 2 grenades give the 6 checked below. Reading the count after each pass shows
    // that one advertisement counts once.
    for (int32_t claim = 1; claim <= 3; ++claim) {
        row->buyBtn->onClick.Invoke();
        RunSeconds(6.0);
        EXPECT_EQ(store_reward::ClaimsToday(*row->def), claim);
    }
    EXPECT_EQ(Saved().propState[FPSPropType::Grenade].count, grenades + 6);
    EXPECT_EQ(OnDisk<LocalData::PropDictionary>(LocalData::ZQ_PropState, {}).at(FPSPropType::Grenade).count,
              grenades + 6)
        << "saved with the claim, not deferred";
    EXPECT_TRUE(row->lockObj->activeSelf());
    // The advertisement would still pay, so it is the limit of 3 that stops this fourth press.
    row->buyBtn->onClick.Invoke();
    RunSeconds(6.0);
    EXPECT_EQ(store_reward::ClaimsToday(*row->def), 3);
    EXPECT_EQ(ToastsSaying("Daily limit reached"), 1);
}

TEST_F(StoreUITest, AMidnightWithTheStoreOpenStartsTheClaimsOnceAndARestartKeepsTheNewDaysClaim) {
    // A claim 3 seconds before midnight belongs to the old day. The countdown is then down to
    // single seconds, hence the search for 00:00:0 without the last digit.
    clock.SetUnixSeconds(Midnight - 3);
    engine::Ref<StoreUI> store = Open(StoreTapType::RewardAd);
    ASSERT_TRUE(store);
    engine::Ref<StoreRewardAdItem> row = Row(store, FreeGoldRow);
    row->buyBtn->onClick.Invoke();
    EXPECT_TRUE(row->lockObj->activeSelf());
    RunSeconds(1.2);
    EXPECT_NE(store->countDownTime->text().find("00:00:0"), std::string::npos)
        << store->countDownTime->text();

    // The store is not reopened here. Only frames run, so the row has to unlock while the same
    // screen stays on show, and the row reference taken earlier must still be valid.
    clock.SetUnixSeconds(Midnight + 1);
    RunSeconds(1.2);
    EXPECT_FALSE(row->lockObj->activeSelf()) << "the new day's claims are open";
    EXPECT_EQ(OnDisk<StoreRewardData>(LocalData::ZQ_StoreRewardData, {}).GetRewardState(FreeGoldRow), 0);
    const int32_t gold = Saved().playerGold;
    row->buyBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerGold, gold + 200);

    // This is ten minutes into the same new day. If the old day were still the one saved, the
    // start would take this for another change of day and open the row again.
    clock.SetUnixSeconds(Midnight + 600);
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    EXPECT_EQ(Saved().storeRewardData.GetRewardState(FreeGoldRow), 1) << "not paid a second time";
}

TEST_F(StoreUITest, AGunForGoldIsBoughtAtFullEnergyAndAnOwnedGunCostsNothing) {
    Saved().SaveGold(100'000, false);
    engine::Ref<StoreUI> store = Open(StoreTapType::WeaponGold);
    ASSERT_TRUE(store);
    ASSERT_FALSE(store->storeWeaponGoldArea->itemList.empty());
    engine::Ref<StoreWeaponGoldItem> usp =
        Gun(store->storeWeaponGoldArea->itemList, FPSShooterWeaponType::USP);
    ASSERT_TRUE(usp);
    EXPECT_EQ(usp->desc->text(), "x" + std::to_string(usp->def->UnlockGoldCost));
    EXPECT_FALSE(Owns(FPSShooterWeaponType::USP));

    usp->buyBtn->onClick.Invoke();
    EXPECT_TRUE(Owns(FPSShooterWeaponType::USP));
    EXPECT_EQ(Saved().playerGold, 100'000 - usp->def->UnlockGoldCost);
    EXPECT_EQ(usp->desc->text(), "Owned");
    EXPECT_TRUE(usp->lockObj->activeSelf());

    // The balance would still cover a second purchase at this price only if it were large enough,
    // so the text and the toast are checked along with the gold.
    usp->buyBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerGold, 100'000 - usp->def->UnlockGoldCost) << "nothing spent on an owned gun";
    EXPECT_EQ(ToastsSaying("Owned"), 1);
}

TEST_F(StoreUITest, ShortOfGoldTheGoldOfferOpensAndAnAdvertisementGunOpensItsEnergyPopUp) {
    Saved().SaveGold(0, false);
    engine::Ref<StoreUI> store = Open(StoreTapType::WeaponAd);
    ASSERT_TRUE(store);
    // The store was opened at the guns for advertisements, yet the list of guns for gold is filled
    // too, so an item can be pressed without scrolling to it.
    Gun(store->storeWeaponGoldArea->itemList, FPSShooterWeaponType::AWP)->buyBtn->onClick.Invoke();
    EXPECT_FALSE(Owns(FPSShooterWeaponType::AWP));
    EXPECT_NE(std::find(screens.opened.begin(), screens.opened.end(), "RewardAdConfirmUI"),
              screens.opened.end());

    // No energy has been gathered for this skin, so its text starts at 0 out of the cost in its
    // definition.
    engine::Ref<StoreWeaponAdItem> skin =
        Gun(store->storeWeaponAdArea->itemList, FPSShooterWeaponType::AK47_Skin1);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->desc->text().find("0 / " + std::to_string(skin->def->UnlockEnergyCost)) !=
                  std::string::npos,
              true)
        << skin->desc->text();
    skin->buyBtn->onClick.Invoke();
    EXPECT_NE(std::find(screens.opened.begin(), screens.opened.end(), "WeaponRewardUI"),
              screens.opened.end());
}

} // namespace
} // namespace game::testing_boot
