/*
 * Opens the shipped character screen over a booted menu and works its three pages: weapons,
 * characters and talents. Tests press buttons, or call the scroll views' context callbacks with an
 * index into the screen's own list, then compare four places that must agree: the screen, its buy
 * panel, the weapon stage and the saved game. Screen, panel and stage are looked up among live
 * objects, while saved data is reached through GlobalData at each call. Prices and talents come
 * from the shipped tables, so a change of those tables can break expectations here.
 */
#include "ui/menu/character/CharacterUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "battle/BattleData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/system/Application.h"
#include "services/AdDebugSetting.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/character/CharacterPanels.h"
#include "ui/menu/weapons/WeaponModelController.h"
#include "ui/menu/weapons/WeaponSlot.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// The shipped character screen over a booted menu, pressed as a player would.
class CharacterUITest : public MenuTest {
protected:
    // Looks for a screen that is active in the hierarchy, since a closed one is only switched off
    // and may still be found. Gives null when none is open, so callers assert before using it.
    engine::Ref<CharacterUI> Open(int32_t page) {
        FPSUIControl::Instance()->ShowPlayerCharacterUI(page, [this] { ++closes; });
        for (const auto& screen : engine::Object::FindObjectsOfType<CharacterUI>()) {
            if (screen->gameObject()->activeInHierarchy()) {
                return screen;
            }
        }
        return nullptr;
    }
    // An active panel object need not be offering anything: for an unlocked model it exists while
    // IsShown() is false.
    static engine::Ref<CharacterUnlockUI> BuyPanel() {
        for (const auto& panel : engine::Object::FindObjectsOfType<CharacterUnlockUI>()) {
            if (panel->gameObject()->activeInHierarchy()) {
                return panel;
            }
        }
        return nullptr;
    }
    // Gives the place in the screen's current list, which is what the click callbacks take, or -1
    // when the model is not listed.
    static int32_t IndexOf(const CharacterUI& screen, CharacterModeType model) {
        for (std::size_t i = 0; i < screen.characterDatas.size(); ++i) {
            if (screen.characterDatas[i].characterModeType == model) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    // A reference into the live save, looked up at each call, so it is also right after Relaunch.
    // Copy it to compare before and after.
    static CharacterState& State() { return GlobalData::localData->characterState; }
    static WeaponModelController& Stage() { return *WeaponModelController::Current(); }
    // Built anew for each use from the current global pointers, so nothing is kept across a
    // relaunch. Changes made through it reach the saved game and outlast the temporary.
    static FPSWeaponStateRules Rules() {
        return FPSWeaponStateRules(*GlobalData::localData, *GlobalData::tableData,
                                   *GlobalData::assets->weaponData);
    }
    int closes = 0;
};

TEST_F(CharacterUITest, EachPageShowsOnlyItsRootItsTabAndItsPanel) {
    struct Row {
        int32_t asked;
        int32_t shown;
    };
    // Page 7 does not exist and falls back to the weapon page.
    for (const Row row : {Row{0, 0}, Row{1, 1}, Row{2, 2}, Row{7, 0}}) {
        engine::Ref<CharacterUI> screen = Open(row.asked);
        ASSERT_TRUE(screen) << row.asked;
        EXPECT_EQ(screen->weaponRoot->activeSelf(), row.shown == 0) << row.asked;
        EXPECT_EQ(screen->characterRoot->activeSelf(), row.shown == 1) << row.asked;
        EXPECT_EQ(screen->talentRoot->activeSelf(), row.shown == 2) << row.asked;
        EXPECT_EQ(screen->weaponTab->IsSelected(), row.shown == 0) << row.asked;
        EXPECT_EQ(screen->characterTab->IsSelected(), row.shown == 1) << row.asked;
        EXPECT_EQ(screen->talentTab->IsSelected(), row.shown == 2) << row.asked;
        EXPECT_EQ(screen->weaponPanel->gameObject()->activeSelf(), row.shown == 0) << row.asked;
        ASSERT_TRUE(BuyPanel()) << row.asked;
        EXPECT_FALSE(BuyPanel()->IsShown()) << row.asked << ": the worn model is unlocked";
        ASSERT_TRUE(Stage().CurrentPerson()) << row.asked;
        // Whatever page is asked for, the person on the stage is the model worn on the VB side.
        EXPECT_EQ(Stage().currentModelType, State().GetCharacterModeType(FactionType::VB));
        EXPECT_TRUE(Stage().PersonStand() && Stage().PersonStand()->activeSelf());
        // Closing in each round leaves one active screen for the next Open to find, and gives the
        // four counted closes.
        screen->closeBtn->onClick.Invoke();
    }
    EXPECT_EQ(closes, 4);
}

TEST_F(CharacterUITest, TheTalentPageBindsTheFourAttributeRowsAndTheTabsSwitchPages) {
    engine::Ref<CharacterUI> screen = Open(2);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->attributes.size(), 4u);
    EXPECT_EQ(screen->attributes[0]->type, PlayerAttributeType::HealthPoint);
    EXPECT_FALSE(screen->attributes[3]->level->text().empty());
    // The tab buttons switch pages within the same open screen, without closing it.
    screen->characterBtn->onClick.Invoke();
    EXPECT_TRUE(screen->characterRoot->activeSelf());
    EXPECT_FALSE(screen->talentRoot->activeSelf());
    screen->weaponBtn->onClick.Invoke();
    EXPECT_TRUE(screen->weaponRoot->activeSelf());
    EXPECT_TRUE(screen->weaponPanel->gameObject()->activeSelf());
}

TEST_F(CharacterUITest, OwnedWeaponsListOwnedAndTrialWeaponsButNeverTheRocketLauncherOrMountedGatling) {
    // Both get plenty of energy before the screen opens, so that it is their type that keeps them
    // off the list.
    Rules().GetWeaponState(FPSShooterWeaponType::RPG).energy = 1000000;
    Rules().GetWeaponState(FPSShooterWeaponType::Changeless_Gatling).energy = 1000000;
    BattleData::Player.AddAdTyrWeapon(FPSShooterWeaponType::AK47);
    // The AK47 must be locked here, or finding it in the list would not prove that lent weapons
    // are shown.
    ASSERT_FALSE(Rules().GetWeaponIsUnlock(FPSShooterWeaponType::AK47));
    engine::Ref<CharacterUI> screen = Open(0);
    ASSERT_TRUE(screen);
    bool trial = false;
    for (const WeaponScrollItemData& entry : screen->ownedWeaponItemDatas) {
        ASSERT_FALSE(entry.CheckWeaponType(FPSShooterWeaponType::RPG));
        ASSERT_FALSE(entry.CheckWeaponType(FPSShooterWeaponType::Changeless_Gatling));
        trial = trial || entry.CheckWeaponType(FPSShooterWeaponType::AK47);
        if (entry.IsGun()) {
            EXPECT_TRUE(entry.GetWeaponIsUnlock() || entry.CheckWeaponType(FPSShooterWeaponType::AK47));
        } else {
            EXPECT_EQ(entry.GetEquipState(), FPSWeaponEquipState::Equip2MeleeSlot);
        }
    }
    EXPECT_TRUE(trial) << "a weapon lent for one battle is listed";
    EXPECT_EQ(screen->ownedWeaponScrollView->ItemsSource().size(), screen->ownedWeaponItemDatas.size());
    screen->closeBtn->onClick.Invoke();
    EXPECT_TRUE(screen->ownedWeaponItemDatas.empty()) << "emptied on close";
    // BattleData::Player is global, so the lent weapon is taken back before the next test.
    BattleData::Player.ClearAdTyrWeaponState();
}

TEST_F(CharacterUITest, EquippingAnOwnedWeaponSavesItAndTheSlotPanelShowsItsSlot) {
    engine::Ref<CharacterUI> screen = Open(0);
    ASSERT_TRUE(screen);
    int32_t knife = -1;
    for (std::size_t i = 0; i < screen->ownedWeaponItemDatas.size(); ++i) {
        const WeaponScrollItemData& entry = screen->ownedWeaponItemDatas[i];
        // Looks for a melee weapon that is owned but not equipped; if there are several, the last
        // one is used.
        if (!entry.IsGun() && !entry.IsEquiped()) {
            knife = static_cast<int32_t>(i);
        }
    }
    if (knife < 0) {
        // a second melee weapon to equip
        for (const MeleeWeaponItem& melee : GlobalData::assets->weaponData->meleeWeapons) {
            // Takes a table entry that belongs in the melee slot and is not the one equipped, and
            // gives it energy so that it counts as owned.
            if (melee.state == FPSWeaponEquipState::Equip2MeleeSlot && !Rules().GetMeleeIsEquip(melee.type)) {
                Rules().GetMeleeState(melee.type).energy = 1000000;
                break;
            }
        }
        // The list is made when the screen opens, so the newly owned weapon appears only after
        // closing and opening again.
        screen->closeBtn->onClick.Invoke();
        screen = Open(0);
        for (std::size_t i = 0; i < screen->ownedWeaponItemDatas.size(); ++i) {
            if (!screen->ownedWeaponItemDatas[i].IsGun() && !screen->ownedWeaponItemDatas[i].IsEquiped()) {
                knife = static_cast<int32_t>(i);
            }
        }
    }
    ASSERT_GE(knife, 0);
    // Taken after the possible reopening, because screen may be another object by then. Slot 0 is
    // the main weapon, 1 the sniper and 3 the melee weapon.
    const std::vector<engine::Ref<WeaponSlot>>& slots = screen->weaponPanel->weaponSlots;
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_TRUE(slots[0]->IsSelected()) << "the main slot first";
    EXPECT_EQ(Stage().currentEquipState, FPSWeaponEquipState::Equip2MainSlot);

    screen->ownedWeaponScrollView->Context().OnOnEquipClick(knife);
    // Read again after the equip call, in case the list was rebuilt by it. The flag in the list
    // and the saved state must both say equipped.
    const WeaponScrollItemData& entry = screen->ownedWeaponItemDatas[static_cast<std::size_t>(knife)];
    EXPECT_TRUE(entry.IsEquiped());
    EXPECT_TRUE(Rules().GetMeleeIsEquip(entry.meleeType));
    EXPECT_TRUE(slots[3]->IsSelected()) << "the melee slot";
    EXPECT_FALSE(slots[0]->IsSelected());
    EXPECT_EQ(Stage().currentEquipState, FPSWeaponEquipState::Equip2MeleeSlot);
    EXPECT_TRUE(slots[3]->icon->enabled());
}

TEST_F(CharacterUITest, ASlotButtonPutsThatSlotsWeaponInTheCharactersHands) {
    engine::Ref<CharacterUI> screen = Open(0);
    ASSERT_TRUE(screen);
    const std::vector<engine::Ref<WeaponSlot>>& slots = screen->weaponPanel->weaponSlots;
    ASSERT_EQ(slots.size(), 4u);
    slots[1]->changeWeaponButton->onClick.Invoke();
    EXPECT_TRUE(slots[1]->IsSelected());
    EXPECT_FALSE(slots[0]->IsSelected());
    EXPECT_EQ(Stage().currentEquipState, FPSWeaponEquipState::Equip2SniperSlot);
    ASSERT_TRUE(Stage().CurrentModel());
    EXPECT_TRUE(Stage().CurrentModel()->activeSelf());
    // The model must hang under the holder of the person on the stage, not merely be active
    // somewhere in the scene.
    EXPECT_EQ(Stage().CurrentModel()->transform()->parent()->gameObject()->name(), "WeaponHolder")
        << "held by the character";
}

TEST_F(CharacterUITest, TappingACharacterShowsItsModelAndTalentWithoutSaving) {
    engine::Ref<CharacterUI> screen = Open(1);
    ASSERT_TRUE(screen);
    // A copy, not a reference, so that the whole state can be compared after the tap.
    const CharacterState before = State();
    const int32_t sas = IndexOf(*screen, CharacterModeType::SAS_VB);
    ASSERT_GE(sas, 0);
    screen->characterScrollView->Context().OnCellClick(sas);
    EXPECT_EQ(screen->currentSelectIndex, sas);
    EXPECT_TRUE(screen->characterDatas[static_cast<std::size_t>(sas)].isSelect);
    EXPECT_EQ(Stage().currentModelType, CharacterModeType::SAS_VB);
    // Only the amount is searched for, so the wording around it may change.
    EXPECT_NE(screen->talentText->text().find("+5%"), std::string::npos) << screen->talentText->text();
    EXPECT_TRUE(screen->iconDamage->activeSelf());
    EXPECT_FALSE(screen->iconBullet->activeSelf());
    ASSERT_TRUE(BuyPanel());
    EXPECT_TRUE(BuyPanel()->IsShown());
    // The price from the shipped table; the 800 in CharacterStateRulesTest belongs to that test's
    // own table.
    EXPECT_EQ(BuyPanel()->goldCost->text(), "8000");
    EXPECT_EQ(State(), before) << "a tap saves nothing";

    screen->characterScrollView->Context().OnCellClick(IndexOf(*screen, CharacterModeType::SWAT_VB));
    EXPECT_FALSE(BuyPanel()->IsShown()) << "an unlocked model has nothing to buy";
}

TEST_F(CharacterUITest, BuyingIsRefusedShortOfGoldThenSpendsUnlocksAndWearsTogether) {
    engine::Ref<CharacterUI> screen = Open(1);
    ASSERT_TRUE(screen);
    screen->characterScrollView->Context().OnCellClick(IndexOf(*screen, CharacterModeType::SAS_VB));
    engine::Ref<CharacterUnlockUI> panel = BuyPanel();
    ASSERT_TRUE(panel);

    // One gold short of the price.
    GlobalData::localData->SaveGold(7999, false);
    // Capturing starts just before the press, so the line about the offer can only come from it.
    engine::LogCapture log;
    panel->buyButton->onClick.Invoke();
    EXPECT_TRUE(log.Contains("screen opened: RewardAdConfirmUI")) << "the offer of gold for an advertisement";
    EXPECT_FALSE(State().GetCharacterModelTypeIsUnlock(CharacterModeType::SAS_VB));
    EXPECT_EQ(GlobalData::localData->playerGold, 7999);

    GlobalData::localData->SaveGold(8000, false);
    // The same panel is pressed again without tapping the character anew, so it must still hold
    // the model after a refusal.
    panel->buyButton->onClick.Invoke();
    EXPECT_TRUE(State().GetCharacterModelTypeIsUnlock(CharacterModeType::SAS_VB));
    EXPECT_EQ(State().GetCharacterModeType(FactionType::VB), CharacterModeType::SAS_VB);
    EXPECT_EQ(GlobalData::localData->playerGold, 0);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(State().GetCharacterModelTypeIsUnlock(CharacterModeType::SAS_T)) << "one model per purchase";

    // the old model is worn again with its equip button, and saved
    screen->characterScrollView->Context().OnOnEquipClick(IndexOf(*screen, CharacterModeType::SWAT_VB));
    EXPECT_EQ(State().GetCharacterModeType(FactionType::VB), CharacterModeType::SWAT_VB);
    screen->closeBtn->onClick.Invoke();
    Relaunch();
    // The save is read only once the menu is up again. The model bought stays unlocked while the
    // older one is worn, so the two facts are stored separately.
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    EXPECT_TRUE(State().GetCharacterModelTypeIsUnlock(CharacterModeType::SAS_VB));
    EXPECT_EQ(State().GetCharacterModeType(FactionType::VB), CharacterModeType::SWAT_VB);
    EXPECT_EQ(GlobalData::localData->playerGold, 0);
}

TEST_F(CharacterUITest, TheBuyPanelOfAnAdvertisementModelPlaysOneAdvertisementAPress) {
    engine::Ref<CharacterUI> screen = Open(1);
    ASSERT_TRUE(screen);
    screen->characterScrollView->Context().OnCellClick(IndexOf(*screen, CharacterModeType::GSG_9_VB));
    engine::Ref<CharacterUnlockUI> panel = BuyPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->IsShown());
    // For such a model the cost label shows advertisements watched over those needed, not gold.
    EXPECT_EQ(panel->goldCost->text(), "0/3");
    GlobalData::localData->SaveGold(500, false);

    // the publisher stand-in's debug grant: a watched advertisement at once
    engine::Application::SetIsEditor(true);
    AdDebugSetting::SetEnabled(true);
    panel->buyButton->onClick.Invoke();
    panel->buyButton->onClick.Invoke();
    EXPECT_EQ(panel->goldCost->text(), "2/3");
    EXPECT_TRUE(panel->IsShown());
    panel->buyButton->onClick.Invoke();
    // Both switches are global, so they are turned off before the checks and cannot leak into
    // another test.
    AdDebugSetting::SetEnabled(false);
    engine::Application::SetIsEditor(false);
    EXPECT_TRUE(State().GetCharacterModelTypeIsUnlock(CharacterModeType::GSG_9_VB));
    EXPECT_EQ(State().GetCharacterModeType(FactionType::VB), CharacterModeType::GSG_9_VB);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(GlobalData::localData->playerGold, 500) << "no gold is spent";
}

TEST_F(CharacterUITest, TheEquipButtonOfALockedModelWearsNothing) {
    engine::Ref<CharacterUI> screen = Open(1);
    ASSERT_TRUE(screen);
    // Calls the equip callback directly, without going through the buy panel, so the refusal must
    // come from the handler itself.
    screen->characterScrollView->Context().OnOnEquipClick(IndexOf(*screen, CharacterModeType::GSG_9_T));
    EXPECT_EQ(State().GetCharacterModeType(FactionType::T), CharacterModeType::SWAT_T);
}

TEST_F(CharacterUITest, ClosingReleasesTheScreenAndItsBuyPanelAndTakesTheCharacterOffTheStage) {
    engine::Ref<CharacterUI> screen = Open(1);
    ASSERT_TRUE(screen);
    engine::Ref<CharacterUnlockUI> panel = BuyPanel();
    ASSERT_TRUE(panel);
    screen->closeBtn->onClick.Invoke();
    // The close callback is used up by the first close, so the count stays at 1.
    screen->OnCloseCommon(); // a second way out calls nobody
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Stage().CachedPersonCount(), 0u);
    EXPECT_FALSE(Stage().PersonStand());
    // A released row has either lost its type or dropped its upgrade callback; one of the two is
    // enough here.
    EXPECT_TRUE(screen->attributes[0]->type == PlayerAttributeType::None ||
                !screen->attributes[0]->upgradeGoldEvt);
}

} // namespace
} // namespace game::testing_boot
