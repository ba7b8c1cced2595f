#include "tests/battle/BattleFixture.h"

#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/system/Application.h"
#include "services/AdDebugSetting.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/ADConfirmUI.h"
#include "ui/menu/weapons/WeaponGrid.h"
#include "ui/menu/weapons/WeaponModelController.h"
#include "ui/menu/weapons/WeaponUI.h"
#include "ui/menu/weapons/WeaponWidgets.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

// The shipped weapon screen, opened from the menu, pressed as a player would.
class WeaponUITest : public BattleTest {
protected:
    engine::Ref<WeaponUI> Open() {
        Saved().SaveFirstEnter(false);
        Relaunch();
        EXPECT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
        EXPECT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
        FPSUIControl::Instance()->ShowCharacterWeaponUI();
        for (const auto& screen : engine::Object::FindObjectsOfType<WeaponUI>()) {
            if (screen->gameObject()->activeInHierarchy()) {
                return screen;
            }
        }
        return nullptr;
    }
    static int32_t IndexOf(WeaponUI& screen, FPSShooterWeaponType gun) {
        const auto& list = *screen.Lists().ForSlot(screen.currentSlotState);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].CheckWeaponType(gun)) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->gameObject()->activeSelf();
    }
};

TEST_F(WeaponUITest, OpensOnTheEquippedMainGunAndTheTabsSwitchTheGrid) {
    engine::Ref<WeaponUI> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentSlotState, FPSWeaponEquipState::Equip2MainSlot);
    ASSERT_NE(screen->currentData, nullptr);
    EXPECT_TRUE(screen->currentData->IsEquiped());
    EXPECT_FALSE(screen->itemName->text().empty());
    EXPECT_FALSE(screen->specialBtn->gameObject()->activeSelf()) << "zombie arms only in the zombie mode";

    Tap(screen->secSlotBtn);
    EXPECT_EQ(screen->currentSlotState, FPSWeaponEquipState::Equip2SniperSlot);
    EXPECT_EQ(screen->weaponScroll->ItemsSource().size(), screen->Lists().secWeapoonDatas.size());
    EXPECT_EQ(screen->currentData, &screen->Lists().secWeapoonDatas.front());
    EXPECT_TRUE(screen->secTab->IsSelected());
    EXPECT_FALSE(screen->mainTab->IsSelected());

    Tap(screen->propBtn);
    EXPECT_FALSE(screen->propertyRoot->activeSelf()) << "a prop has no bars";
    EXPECT_FALSE(screen->weaponLevelInfo->gameObject()->activeSelf());
}

TEST_F(WeaponUITest, TheGoldButtonUnlocksAndEquipsOnlyWithTheGold) {
    engine::Ref<WeaponUI> screen = Open();
    ASSERT_TRUE(screen);
    const int32_t ak = IndexOf(*screen, FPSShooterWeaponType::AK47);
    ASSERT_GE(ak, 0);
    screen->weaponScroll->Context().OnCellClicked(ak); // a tap on the grid cell
    ASSERT_TRUE(screen->currentData && screen->currentData->CheckWeaponType(FPSShooterWeaponType::AK47));
    ASSERT_TRUE(Shown(screen->goldUnlockWeapon));
    EXPECT_FALSE(Shown(screen->equipBtn));
    EXPECT_FALSE(Shown(screen->UpgradeWeaponBtn));

    Saved().SaveGold(screen->currentData->GetGoldUnlockCost() - 1, false);
    Tap(screen->goldUnlockWeapon);
    EXPECT_FALSE(screen->currentData->GetWeaponIsUnlock()) << "one gold short";

    Saved().SaveGold(screen->currentData->GetGoldUnlockCost(), false);
    Tap(screen->goldUnlockWeapon);
    EXPECT_TRUE(screen->currentData->GetWeaponIsUnlock());
    EXPECT_TRUE(screen->currentData->IsEquiped());
    EXPECT_EQ(Saved().playerGold, 0);
    EXPECT_FALSE(Shown(screen->goldUnlockWeapon));
    EXPECT_TRUE(screen->equipedBtn->activeSelf());

    // back to the default gun with the equip button
    screen->weaponScroll->Context().OnCellClicked(IndexOf(*screen, FPSShooterWeaponType::MP5));
    ASSERT_TRUE(Shown(screen->equipBtn));
    Tap(screen->equipBtn);
    EXPECT_TRUE(screen->currentData->IsEquiped());
    EXPECT_FALSE(Shown(screen->equipBtn));
}

TEST_F(WeaponUITest, TheBackButtonHidesTheModelAndClosesOnce) {
    engine::Ref<WeaponUI> screen = Open();
    ASSERT_TRUE(screen);
    int closes = 0;
    screen->onClose = [&] { ++closes; };
    Tap(screen->backBtn);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    ASSERT_TRUE(WeaponModelController::Current());
    EXPECT_FALSE(WeaponModelController::Current()->CurrentModel() &&
                 WeaponModelController::Current()->CurrentModel()->activeSelf());
}

TEST_F(WeaponUITest, ThePropTabsAdvertisementButtonGrantsThePropsRowCountOnlyForAWatchedAdvertisement) {
    engine::Ref<WeaponUI> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Shown(screen->adPropBtn)) << "a gun has no prop offer";
    Tap(screen->propBtn);
    ASSERT_TRUE(screen->currentData && screen->currentData->IsProp());
    ASSERT_TRUE(Shown(screen->adPropBtn));
    EXPECT_FALSE(Shown(screen->adTryBtn));
    const FPSPropType prop = screen->currentData->propType;
    const int32_t before = Saved().propState[prop].count;
    const int32_t granted = screen->currentData->GetPropRewardCount();
    ASSERT_GT(granted, 0);

    screen->OnAdGetProp();
    engine::Ref<ADConfirmUI> confirm = engine::Object::FindObjectOfType<ADConfirmUI>();
    ASSERT_TRUE(confirm);
    confirm->closeBtn->onClick.Invoke(); // declined
    RunSeconds(3.0);
    EXPECT_EQ(Saved().propState[prop].count, before);

    // the publisher stand-in's debug grant: a watched advertisement at once
    engine::Application::SetIsEditor(true);
    AdDebugSetting::SetEnabled(true);
    screen->OnAdGetProp();
    confirm = engine::Object::FindObjectOfType<ADConfirmUI>();
    ASSERT_TRUE(confirm);
    confirm->propAdBtn->onClick.Invoke();
    AdDebugSetting::SetEnabled(false);
    engine::Application::SetIsEditor(false);
    EXPECT_EQ(Saved().propState[prop].count, before + granted);
    EXPECT_EQ(OnDisk<LocalData::PropDictionary>(LocalData::ZQ_PropState, {})[prop].count, before + granted)
        << "saved at once";
}

} // namespace
} // namespace game::testing_battle
