/*
 * Watches advertisements for gun energy and checks when the gun is unlocked. An advertisement
 * watched to the end adds one point and saves it at once; when the points reach the cost, the gun
 * is unlocked and equipped and the items-received pop-up presents it. The reward pop-up stays open
 * throughout and answers when it is closed, with whether the gun was unlocked during this opening.
 * Open sets the saved energy, WatchAd presses the button and raises the kit's events, and Energy
 * and Equipped read the result from the saved game.
 */
#include "ui/battle/popups/WeaponRewardUI.h"

#include "data/assets/DataAssetLoading.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/wallet/IAPHandle.h"
#include "services/quorrel/EventAgent.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/ItemGetUI.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::testing_fixture {
namespace {

// The table and the tests share this number, so one short of the cost stays one short if it is
// changed.
constexpr int32_t Cost = 10;

// The shipped pop-up through the opener for the AK47 (ten energy points unlock it), with the
// shipped weapons asset and a rewarded advertisement ready.
class WeaponRewardUITest : public AdPopupTest {
protected:
    WeaponRewardUITest() {
        kit->answers["isRewardedAdReady"] = true;
        auto tables = std::make_shared<Config>();
        GoodsConfigDefine& goods = tables->GoodsConfig.emplace_back();
        // The goods row links the AK47 to an item, which the items-received pop-up needs to
        // present the gun after the unlock.
        goods.ID = 100;
        goods.Type = GoodsClassType::Weapon;
        goods.WeaponType = FPSShooterWeaponType::AK47;
        WeaponsDefine& weapon = tables->Weapons.emplace_back();
        weapon.ID = static_cast<int32_t>(FPSShooterWeaponType::AK47);
        weapon.Type = FPSShooterWeaponType::AK47;
        weapon.UnlockEnergyCost = Cost;
        tables->BuildIndex();
        savedTables = std::exchange(GlobalData::tableData, tables);
        savedGame = std::exchange(GlobalData::localData, &localData);
        savedAssets = std::exchange(GlobalData::assets, std::make_shared<DataAssetSet>());
        // Loaded into the new asset set, so this has to follow the swap above; otherwise it would
        // write into the saved one.
        GlobalData::assets->weaponData = engine::Resources::Load<WeaponInfo>(DataAssetPaths::WeaponInfo);
        // Takes a plain pointer to the table, so it comes after the swap; bound earlier, the
        // wallet would work on the previous tables.
        IAPHandle::Bind(&localData, GlobalData::tableData.get(), {});
    }
    void TearDown() override {
        // Unbound before the tables are put back, because that assignment releases the table the
        // wallet points to.
        IAPHandle::Unbind();
        GlobalData::tableData = savedTables;
        GlobalData::localData = savedGame;
        GlobalData::assets = savedAssets;
        AdPopupTest::TearDown();
    }
    engine::Ref<WeaponRewardUI> Open(int32_t energy) {
        // The energy is written before the opening, since the pop-up takes its slider and button
        // state from it.
        localData.shotWeaponState[FPSShooterWeaponType::AK47].energy = energy;
        FPSUIControl::Instance()->OpenWeaponRewardUI([this](bool unlocked) { results.push_back(unlocked); },
                                                     FPSShooterWeaponType::AK47);
        for (const auto& popup : engine::Object::FindObjectsOfType<WeaponRewardUI>()) {
            if (IsOut(*popup)) {
                return popup;
            }
        }
        return nullptr;
    }
    // The advertisement the unlock button asked for pays out (or not) and closes.
    void WatchAd(const engine::Ref<WeaponRewardUI>& popup, bool rewarded) {
        popup->unlockButton->onClick.Invoke();
        driver.RunFrames(1);
        // The reward is raised ahead of the dismissal; leaving it out plays an advertisement
        // broken off early.
        if (rewarded) {
            EventAgent::TriggerRewardedAdEarnedReward("net", "place", "energy", 1);
        }
        EventAgent::TriggerRewardedAdDismissed("net", "place");
        // The events wait in the daemon's queue, so a frame is driven for each entry, and the time
        // after that lets the pop-up finish its own steps.
        driver.RunFrames(static_cast<int64_t>(Daemon::QueuedCount()));
        driver.RunSeconds(2.5);
    }
    int32_t Energy() { return localData.shotWeaponState[FPSShooterWeaponType::AK47].energy; }
    bool Equipped() {
        // The rules are built anew on each call over the current saved game, tables and weapons
        // asset, so the answer reflects what the pop-up has just changed.
        return FPSWeaponStateRules(localData, *GlobalData::tableData, *GlobalData::assets->weaponData)
            .GetWeaponIsEquip(FPSShooterWeaponType::AK47);
    }

    std::shared_ptr<Config> savedTables;
    LocalData* savedGame = nullptr;
    std::shared_ptr<DataAssetSet> savedAssets;
    std::vector<bool> results;
};

TEST_F(WeaponRewardUITest, OneShortOfTheCostAWatchedAdvertisementUnlocksEquipsAndShowsTheGun) {
    engine::Ref<WeaponRewardUI> popup = Open(Cost - 1);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->energyCost(), Cost);
    EXPECT_TRUE(popup->unlockButton->interactable);
    // The slider runs in energy points and not as a share, so one short of the cost reads 9 of 10
    // and not 0.9.
    EXPECT_FLOAT_EQ(popup->unlockSlider->slider->value(), 9.0f);
    EXPECT_FLOAT_EQ(popup->unlockSlider->slider->maxValue(), 10.0f);
    EXPECT_FALSE(Equipped());

    WatchAd(popup, true);
    EXPECT_EQ(Energy(), Cost);
    EXPECT_TRUE(Equipped());
    EXPECT_TRUE(popup->unlockedHere());
    // Searches the record of opened screens, because the reward pop-up opens the other one itself
    // and hands no reference to the test.
    EXPECT_NE(std::find(screens.opened.begin(), screens.opened.end(), "ItemGetUI"), screens.opened.end())
        << "the items-received pop-up shows the gun";
    EXPECT_EQ(popup->buttonTxt->text(), MultiLanguage::Instance().GetWord(MultiLanguage::Config().Owned));
    // With the gun owned there is nothing left to earn, so the button must not start another
    // advertisement.
    EXPECT_FALSE(popup->unlockButton->interactable);
    // The bar glides to its new value, so it is read after the full length of that movement.
    driver.RunSeconds(WeaponRewardUI::SliderSeconds);
    EXPECT_FLOAT_EQ(popup->unlockSlider->slider->value(), 10.0f) << "the bar has moved to the new energy";

    popup->closeButton->onClick.Invoke();
    // The answer arrives with the close, not with the unlock, and is true because the gun was
    // unlocked in this opening.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(IsOut(*popup)) << "back in its pool";
}

TEST_F(WeaponRewardUITest, AnAdvertisementNotWatchedToTheEndChangesNothingAndThePopupStaysOpen) {
    engine::Ref<WeaponRewardUI> popup = Open(3);
    ASSERT_TRUE(popup);
    WatchAd(popup, false);

    EXPECT_EQ(Energy(), 3);
    EXPECT_FALSE(Equipped());
    // A broken-off advertisement leaves the pop-up out with its button usable, so the player can
    // try again, and the caller has heard nothing yet.
    EXPECT_TRUE(IsOut(*popup));
    EXPECT_TRUE(popup->unlockButton->interactable);
    EXPECT_TRUE(results.empty());

    popup->closeButton->onClick.Invoke();
    // Closing without an unlock answers false, so the caller is told in either case.
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(WeaponRewardUITest, APointShortOfTheCostIsSavedAtOnceAndLeavesTheGunLocked) {
    engine::Ref<WeaponRewardUI> popup = Open(5);
    ASSERT_TRUE(popup);
    WatchAd(popup, true);

    // One advertisement is worth one point: 5 + 1 = 6, still below the cost of 10, so the button
    // stays usable and no gun is presented.
    EXPECT_EQ(Energy(), 6);
    EXPECT_FALSE(Equipped());
    EXPECT_FALSE(popup->unlockedHere());
    EXPECT_TRUE(popup->unlockButton->interactable);
    EXPECT_EQ(std::find(screens.opened.begin(), screens.opened.end(), "ItemGetUI"), screens.opened.end());

    // A second saved game over the same store sees what was written there and not what the first
    // one holds in memory, so it would read 5 or less if the point were still waiting to be saved.
    LocalData reloaded{store, config, content, rules};
    reloaded.ReadAll();
    EXPECT_EQ(reloaded.shotWeaponState[FPSShooterWeaponType::AK47].energy, 6) << "written, not deferred";
}

} // namespace
} // namespace game::testing_fixture
