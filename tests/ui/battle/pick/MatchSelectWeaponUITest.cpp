// The arena weapon pick from the shipped template, weapons and mode configuration, opened through
// the screen opener over a saved game in which no gun is unlocked.
#include "ui/battle/pick/MatchSelectWeaponUI.h"
#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "services/AdDebugSetting.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"

#include <gtest/gtest.h>

namespace game::testing_fixture {
namespace {

class MatchSelectWeaponUITest : public AdPopupTest {
protected:
    // Fills the process-wide battle, table and asset globals that the pick draws on, so a test
    // starts from the same state whatever ran before it. Guns tried by advertisement are
    // remembered in BattleData::Player, so an old record there would show a gun as unlocked.
    void SetUp() override {
        BattleData::Player = PlayerData{};
        GlobalData::tableData = std::make_shared<Config>();
        GlobalData::assets = std::make_shared<DataAssetSet>();
        GlobalData::assets->weaponData = engine::Resources::Load<WeaponInfo>(DataAssetPaths::WeaponInfo);
        GlobalData::assets->playerData = engine::Resources::Load<PlayerInfo>(DataAssetPaths::PlayerInfo);
        // A bare object carrying just a health controller stands in for the player. The pick
        // switches immortality on this component, and the tests watch it through the health field.
        auto rig = engine::GameObject::Create("player");
        health = rig->AddComponent<kit::HealthControllerBase>();
        FPSPlayerControl::Instance()->playerHealthMgr = health;
        // Team mode offers four slots, with main first and sniper second. Tests that do not set a
        // mode rely on that order when they index the tabs.
        BattleData::Mode.playMode = LevelType::PVPTeam;
    }
    void TearDown() override {
        // The pick is closed first, while the health component is still registered, because
        // closing ends the immortality that opening switched on.
        FPSUIControl::Instance()->HidePVPSelectWeaponUI();
        FPSPlayerControl::Instance()->playerHealthMgr = nullptr;
        BattleData::Mode = ModeData{};
        BattleData::Player = PlayerData{};
        // The advertisement test writes its chosen gun into this static field, which outlives the
        // fixture.
        MatchData::CurrentMainWeapon = FPSShooterWeaponType::MP5;
        GlobalData::assets.reset();
        GlobalData::tableData.reset();
        AdPopupTest::TearDown();
    }
    // Opens the pick, or opens it again if a test has done so before; the opener keeps the screen
    // in selectWeaponUI, so no search of the scene is needed.
    engine::Ref<MatchSelectWeaponUI> Open() {
        FPSUIControl::Instance()->ShowPVPSelectWeaponUI();
        return FPSUIControl::Instance()->selectWeaponUI;
    }
    // Tabs of slots that the mode does not offer can stay in tabItems while inactive, so the
    // active ones are collected, in tab order, for comparison with the expected slots.
    static std::vector<FPSWeaponEquipState> ShownTabs(const MatchSelectWeaponUI& pick) {
        std::vector<FPSWeaponEquipState> shown;
        for (const auto& tab : pick.tabItems) {
            if (tab->gameObject()->activeSelf()) {
                shown.push_back(tab->currentState);
            }
        }
        return shown;
    }
    // The drawn cell of the gun; null when it is not drawn.
    static engine::Ref<MatchSelectWeaponItemUI> CellOf(FPSShooterWeaponType gun) {
        for (const auto& cell : engine::Object::FindObjectsOfType<MatchSelectWeaponItemUI>()) {
            // activeInHierarchy also rules out a cell whose own flag is on but whose parent is
            // hidden, which activeSelf would let through.
            if (cell->gameObject()->activeInHierarchy() && cell->currentType == gun) {
                return cell;
            }
        }
        return nullptr;
    }

    engine::Ref<kit::HealthControllerBase> health;
};

TEST_F(MatchSelectWeaponUITest, TheTabsAreTheModesSlotsAndTheFirstIsShown) {
    using S = FPSWeaponEquipState;
    struct Row {
        LevelType mode;
        std::vector<S> tabs;
    };
    const Row rows[] = {{LevelType::PVPTeam,
                         {S::Equip2MainSlot, S::Equip2SniperSlot, S::Equip2ShotgunSlot, S::Equip2MeleeSlot}},
                        {LevelType::PVPSniper, {S::Equip2SniperSlot, S::Equip2MeleeSlot}},
                        {LevelType::PVPMelee, {S::Equip2MeleeSlot}}};
    // The rows shrink from four tabs to two to one and the pick is reopened without hiding it, so
    // a tab left over from the wider mode before would appear as an extra entry.
    for (const Row& row : rows) {
        // The mode has to be in place before Open, because the tabs are chosen from it during the
        // opening.
        BattleData::Mode.playMode = row.mode;
        engine::Ref<MatchSelectWeaponUI> pick = Open();
        ASSERT_TRUE(pick);
        EXPECT_EQ(ShownTabs(*pick), row.tabs) << EnumName(row.mode);
        EXPECT_EQ(pick->currentState, row.tabs.front()) << EnumName(row.mode);
        ASSERT_TRUE(pick->currentSelectTab);
        EXPECT_EQ(pick->currentSelectTab->currentState, row.tabs.front());
        // The first slot's weapons are listed without a tab press.
        EXPECT_FALSE(pick->weaponFreeUseScrollView->ItemsSource().empty()) << EnumName(row.mode);
        // The weapon list has one entry per offered slot, so its size is 4, 2 and 1 for the three
        // rows.
        EXPECT_EQ(pick->selectWeaponList.size(), row.tabs.size());
    }
}

TEST_F(MatchSelectWeaponUITest, SwitchingTabShowsThatSlotsWeapons) {
    engine::Ref<MatchSelectWeaponUI> pick = Open();
    // Index 1 is the sniper slot in team mode, the second entry of that mode's row in the test of
    // the tabs.
    engine::Ref<MatchSelectItemUI> sniper = pick->tabItems[1];
    sniper->OnTab();
    EXPECT_EQ(pick->currentState, FPSWeaponEquipState::Equip2SniperSlot);
    // The tab that was selected by the opening must give up its mark, or two tabs would look
    // chosen.
    EXPECT_FALSE(pick->tabItems[0]->currentIsSelect);
    for (const auto& item : pick->weaponFreeUseScrollView->ItemsSource()) {
        EXPECT_EQ(item.fPSWeaponEquipState, FPSWeaponEquipState::Equip2SniperSlot);
    }
}

TEST_F(MatchSelectWeaponUITest, ItConfirmsByItselfAfter15GameSecondsAndStandsStillWhilePaused) {
    engine::LogCapture log;
    engine::Ref<MatchSelectWeaponUI> pick = Open();
    EXPECT_TRUE(health->isImmortal) << "no harm while choosing";
    // With the scale at zero, game time does not advance. The 20 seconds driven here exceed the 15
    // second limit, so a clock on real time would have confirmed by now.
    engine::Time::SetTimeScale(0.0f);
    driver.RunSeconds(20.0);
    EXPECT_TRUE(pick->isActive) << "paused: the clock stands";
    engine::Time::SetTimeScale(1.0f);
    // 14 game seconds stay under the limit, and the 1.5 that follow bring the total to 15.5, just
    // past it. Had the paused stretch been counted, the pick would already be closed at the first
    // check.
    driver.RunSeconds(14.0);
    EXPECT_TRUE(pick->isActive);
    driver.RunSeconds(1.5);
    EXPECT_FALSE(pick->isActive);
    // Confirming writes this log line; the test of the opener's hide relies on its absence to show
    // that nothing was confirmed.
    EXPECT_TRUE(log.Contains("weapon pick: "));
    EXPECT_EQ(pick->defaultState, FPSWeaponEquipState::UnEquip);
}

TEST_F(MatchSelectWeaponUITest, TheOpenersHideGivesNoWeaponsAndEndsTheImmortality) {
    engine::LogCapture log;
    Open();
    FPSUIControl::Instance()->HidePVPSelectWeaponUI();
    EXPECT_FALSE(health->isImmortal);
    // Runs one second past the limit, so a countdown that survived the hide would confirm and
    // leave its log line.
    driver.RunSeconds(MatchSelectWeaponUI::ConfirmSeconds + 1.0);
    EXPECT_FALSE(log.Contains("weapon pick:"));
}

TEST_F(MatchSelectWeaponUITest, ALockedGunTriedByAdvertisementStaysUsableAndIsMarkedNextTime) {
    engine::Ref<MatchSelectWeaponUI> pick = Open();
    const auto& guns = pick->selectWeaponList[FPSWeaponEquipState::Equip2MainSlot].datas;
    ASSERT_GE(guns.size(), 2u);
    // The type is copied out because the pick is opened again below, and the list behind the
    // reference may be rebuilt by then.
    const FPSShooterWeaponType gun = guns[1].fPSShooterWeaponType;
    // CellOf finds cells that exist in the scene, so a frame is driven for the list to draw them.
    driver.RunFrames(1);
    engine::Ref<MatchSelectWeaponItemUI> cell = CellOf(gun);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isLock) << "nothing is unlocked in the saved game";
    engine::Application::SetIsEditor(true);
    AdDebugSetting::SetEnabled(true); // the advertisement is granted at once
    // Selecting a locked gun goes through the advertisement. Granted at once, it sets the current
    // main weapon, records the gun as tried in this battle and stores index 1 for the slot, all
    // before the call returns.
    cell->OnSelectWeapon();
    EXPECT_EQ(MatchData::CurrentMainWeapon, gun);
    EXPECT_TRUE(BattleData::Player.IsAdTryWeapon(gun));
    EXPECT_EQ(pick->selectWeaponList[FPSWeaponEquipState::Equip2MainSlot].index, 1);

    // The second opening must take the lock state from the battle record and the mark from the
    // stored index, since nothing was unlocked in the saved game.
    pick = Open();
    driver.RunFrames(1);
    cell = CellOf(gun);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->isLock) << "tried in this battle";
    const auto& again = pick->selectWeaponList[FPSWeaponEquipState::Equip2MainSlot].datas;
    // Checks both directions: entry 1 is marked, and entry 0 and those after 1 are not.
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].isSelect, i == 1) << "the last choice alone is marked";
    }
    // Both switches are static and TearDown does not touch them, so the test turns them off
    // itself.
    AdDebugSetting::SetEnabled(false);
    engine::Application::SetIsEditor(false);
}

} // namespace
} // namespace game::testing_fixture
