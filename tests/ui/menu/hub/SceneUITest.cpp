// The menu hub over the shipped content: mode tabs by unlocks, the start button, the level list,
// the arena map list and the chains that run when the menu is shown.

#include "ui/menu/hub/SceneUI.h"
#include "ui/menu/signin/SignInUI.h"
#include "ui/menu/weapons/WeaponGrid.h"

#include "tests/progression/screens/MenuFixture.h"

#include "battle/BattleData.h"
#include "battle/ModeData.h"
#include "data/config/GameConstDefine.h"
#include "data/global/GlobalData.h"
#include "data/records/FunctionState.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "progression/ProgressionRewards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace game::testing_boot {
namespace {

// The defaulted equality lets a test compare a whole vector of these at once, so a wrong mode,
// level or faction, and also a missing or extra start, fails the same check.
struct StartRequest {
    LevelType mode;
    int32_t level;
    FactionType faction;
    bool operator==(const StartRequest&) const = default;
};

// Drives the hub of a booted game. Tests set a saved level through ShowAt, press buttons through
// Press, then read the hub's fields, the recorded start requests and the list of opened screens.
class SceneUITest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A fatal assertion inside the base set-up returns from that function alone. Without this
        // check the next statement would go on to dereference a hub that may not exist.
        if (HasFatalFailure()) {
            return;
        }
        // Takes the place of the hub's start callback, so a start is recorded as data for the test
        // to compare. The lambda holds this fixture by pointer and is valid for as long as the
        // fixture lives.
        Hub().onStartGame = [this](LevelType mode, int32_t level, FactionType faction) {
            starts.push_back({mode, level, faction});
        };
    }
    static SceneUI& Hub() { return *FPSGameControl::Instance->sceneUI; }
    static LocalData& Saved() { return *GlobalData::localData; }

    // The menu shown again at `level` with every open function's opening already shown.
    void ShowAt(int32_t level) {
        // The level has to be saved before the function check runs, since the check works from it.
        // Swapping the two would leave functions of the new level to be announced during the
        // showing.
        Saved().SaveLevel(level);
        FunctionState::CheckFunctionState();
        // The hub ignores SetActive(true) while it is already shown, so it has to be hidden first
        // for the showing to run again.
        Hub().SetActive(false);
        Hub().SetActive(true);
        RunSeconds(0.1);
        // Drops what the showing itself opened. A later Opened call then speaks for the presses
        // made after ShowAt.
        screens.Clear();
    }
    // Fires the click event directly, with no pointer or hit test. The assertion reports a null
    // button and leaves this helper, but the calling test carries on with its next line.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    // Matches from the first character, since rfind with position 0 tries no other place. A caller
    // can therefore leave off a changing tail, such as the level number after "GlobalTipsUI
    // Unlocks at level".
    bool Opened(const std::string& prefix) const {
        return std::any_of(screens.opened.begin(), screens.opened.end(),
                           [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
    }

    // Requests in the order they were made. It is not emptied by ShowAt, so a test with several
    // phases clears it itself.
    std::vector<StartRequest> starts;
};

TEST_F(SceneUITest, AModeTabOpensItsModeOnlyOnceItsFunctionHasOpened) {
    struct Row {
        const char* name;
        int32_t level;
        // A pointer to member, so the table names a field and the button is looked up on the live
        // hub when the row runs.
        engine::Ref<engine::Button> SceneUI::*tab;
        // Doubles as the refusal marker: Mission means the press was turned down and the hub
        // stayed on the campaign.
        LevelType expected;
    };
    // The team and tower tabs are tried one level below their opening and exactly on it, 3 and 4,
    // then 9 and 10, to catch a limit that is off by one.
    const Row rows[] = {
        {"team tab before level 4", 3, &SceneUI::pvpModeBtn, LevelType::Mission},
        {"team tab at level 4", 4, &SceneUI::pvpModeBtn, LevelType::PVPTeam},
        {"tower tab before level 10", 9, &SceneUI::towerModeBtn, LevelType::Mission},
        {"tower tab at level 10", 10, &SceneUI::towerModeBtn, LevelType::Skyscraper},
        {"bomb tab at level 12", 12, &SceneUI::blastingModeBtn, LevelType::PVPBlasting},
    };
    for (const Row& row : rows) {
        // The third row expects Mission although the second left the hub on PVPTeam, so the rows
        // also depend on a new showing returning to the campaign tab.
        ShowAt(row.level);
        Press(Hub().*row.tab);
        EXPECT_EQ(Hub().currentMode, row.expected) << row.name;
        const bool refused = row.expected == LevelType::Mission;
        // ShowAt has just emptied the record, so a toast found here belongs to this row's press
        // and not to an earlier refusal.
        EXPECT_EQ(Opened("GlobalTipsUI Unlocks at level"), refused) << row.name << ": the unlock-level toast";
        // The button and the tab's look are separate components. The game object they share is
        // what ties one to the other.
        const auto look =
            std::find_if(Hub().sceneTapItemUIs.begin(), Hub().sceneTapItemUIs.end(), [&](const auto& tab) {
                return tab->gameObject() == (Hub().*row.tab)->gameObject();
            });
        // Stops the test before the end iterator would be dereferenced below.
        ASSERT_NE(look, Hub().sceneTapItemUIs.end()) << row.name;
        EXPECT_EQ((*look)->isUnlock, !refused) << row.name;
        EXPECT_EQ((*look)->isSelect, !refused) << row.name;
        // The panels follow the mode the hub is really in. For the tower at level 10 that means
        // the campaign's level list must be hidden as well.
        EXPECT_EQ(Hub().pvpUI->gameObject()->activeSelf(), ModeData::IsPVP(Hub().currentMode)) << row.name;
        EXPECT_EQ(Hub().levelRoot->activeSelf(), Hub().currentMode == LevelType::Mission) << row.name;
    }
}

TEST_F(SceneUITest, TheTabsLineUpInTheOrderTheirModesOpen) {
    std::vector<std::pair<float, LevelType>> placed;
    for (const engine::Ref<SceneTapItemUI>& tab : Hub().sceneTapItemUIs) {
        // The x position goes first in the pair because pairs compare by their first member, which
        // makes the plain sort below a left-to-right sort.
        placed.emplace_back(engine::RectTransform::Of(tab->gameObject())->anchoredPosition().x,
                            tab->levelType);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<LevelType> order;
    for (const auto& [x, mode] : placed) {
        order.push_back(mode);
    }
    // Agrees with the levels used elsewhere in these tests: team at 4, melee at 6, tower at 10 and
    // bomb at 12.
    EXPECT_EQ(order, (std::vector<LevelType>{LevelType::Mission, LevelType::PVPTeam, LevelType::PVPMelee,
                                             LevelType::PVPSniper, LevelType::PVPZombie,
                                             LevelType::PVPElimination, LevelType::Skyscraper,
                                             LevelType::PVPPersonal, LevelType::PVPBlasting}));
}

TEST_F(SceneUITest, StartBeginsAtOnceUntilTheWeaponPanelOpensThenTakesTwoPresses) {
    // At level 1 the weapon panel is not open yet, so there is nothing to put between the press
    // and the start.
    ShowAt(1);
    Press(Hub().startGameBtn);
    EXPECT_EQ(starts, (std::vector<StartRequest>{{LevelType::Mission, 1, FactionType::VB}}));

    // Forgets the start made at level 1, so the emptiness check below is about the first press at
    // level 3.
    starts.clear();
    ShowAt(3);
    Press(Hub().startGameBtn);
    EXPECT_TRUE(starts.empty()) << "the first press opens the weapon panel";
    EXPECT_EQ(Hub().curClickState, ClickState::Weapon);
    EXPECT_TRUE(Hub().weaponUI->gameObject()->activeSelf());
    EXPECT_FALSE(Hub().levelContainer->activeSelf());
    EXPECT_EQ(Hub().weaponUI->currentSlotState, FPSWeaponEquipState::Equip2MainSlot)
        << "the campaign opens the weapon screen on the main gun";
    // Fatal, because the next line reads through this pointer.
    ASSERT_NE(Hub().weaponUI->currentData, nullptr);
    EXPECT_TRUE(Hub().weaponUI->currentData->IsEquiped());
    Press(Hub().weaponUI->backBtn);
    EXPECT_FALSE(Hub().weaponUI->gameObject()->activeSelf());
    EXPECT_EQ(Hub().curClickState, ClickState::Map) << "back to the lists";
    // The weapon button leads to the panel just as a first press on start does. After it, a single
    // press on start is enough to begin the level.
    Press(Hub().weaponBtn);
    Press(Hub().startGameBtn);
    EXPECT_EQ(starts, (std::vector<StartRequest>{{LevelType::Mission, 3, FactionType::VB}}));
}

// Every button a finger can reach while the weapon panel covers the lists: the hub's start and
// gold counter stay tappable beside the weapon screen's own buttons.
TEST_F(SceneUITest, TheWeaponPanelKeepsEveryShownButtonApartFromTheStartButton) {
    // Level 3 is high enough for the first press on start to open the weapon panel instead of
    // starting the mission.
    ShowAt(3);
    Press(Hub().startGameBtn);
    RunSeconds(0.1);
    ASSERT_EQ(Hub().curClickState, ClickState::Weapon);
    struct Box {
        std::string name;
        // Corner 0 holds the smallest x and y and corner 2 the largest. The checks below need just
        // these two.
        std::array<engine::Vector3, 4> corners;
        bool clipped; // a grid cell, cut to the grid's window
    };
    std::vector<Box> boxes;
    // Widgets under this transform are the weapon cells, which may scroll partly or wholly out of
    // view.
    const engine::Transform& grid = *Hub().weaponUI->weaponScroll->transform();
    // The false argument leaves inactive objects out, so hidden buttons are not measured.
    for (const auto& widget : Hub().gameObject()->GetComponentsInChildren<engine::Selectable>(false)) {
        // A widget that does not take input cannot steal a tap, so it may lie under or over
        // another.
        if (widget->interactable) {
            boxes.push_back({widget->gameObject()->name(),
                             engine::RectTransform::Of(widget->gameObject())->worldCorners(),
                             widget->transform()->IsChildOf(grid)});
        }
    }
    const auto named = [&](const std::string& name) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const Box& box) { return box.name == name; });
    };
    // Keeps the loops below from passing on an empty or wrong list: the start button, the gold
    // counter's button and two of the weapon screen's own must have been collected.
    EXPECT_TRUE(named("StartBtn") && named("AddButton") && named("UpgradeBtn") && named("BackBtn"));
    EXPECT_FALSE(named("WeaponBtn")) << "the second start button goes with the function buttons";
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& a = boxes[i].corners;
        // The screen is 1280 by 720. Grid cells are excused because scrolling can carry them past
        // its edges.
        EXPECT_TRUE(boxes[i].clipped || (a[0].x >= 0 && a[0].y >= 0 && a[2].x <= 1280 && a[2].y <= 720))
            << boxes[i].name;
        // Starting at i + 1 compares each pair once and no box with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const auto& b = boxes[j].corners;
            // Two boxes overlap when their ranges cross on both axes. The comparisons are strict,
            // so a button ending at x 200 and another beginning at x 200 merely touch and pass.
            // Grid cells take part with their full, uncut corners.
            const bool overlap = a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y;
            EXPECT_FALSE(overlap) << boxes[i].name << " overlaps " << boxes[j].name;
        }
    }
}

TEST_F(SceneUITest, TheGoldCounterShowsTheSavedGoldAndEveryGrantOnBothPanels) {
    ShowAt(3);
    // Held across the whole test, so the lists and the weapon panel are shown to be served by the
    // same counter.
    const engine::Ref<engine::Text> count = Hub().goldRootUI->goldCountTxt;
    EXPECT_EQ(count->text(), GoldRootUI::FormatGold(Saved().playerGold));
    ProgressionRewards::Grant(GoodsType::Gold, 1234, OwnedGunPayout::UnlockGoldCost); // a reward's way
    // No time is run between the grant and this check, so a redraw left for the next frame would
    // fail it.
    EXPECT_EQ(count->text(), GoldRootUI::FormatGold(Saved().playerGold)) << "a grant redraws it at once";
    // Comparing with the save alone would also pass if the gold were zero on both sides.
    EXPECT_NE(count->text(), "0");
    Press(Hub().startGameBtn); // the weapon panel
    // Looks at the parents too. The level container is hidden while the weapon panel is up, and a
    // counter placed under it would fail here even with its own switch on.
    EXPECT_TRUE(Hub().goldRootUI->gameObject()->activeInHierarchy()) << "purchases there show their cost";
    // The 1234 granted above more than covers this cost of 34.
    IAPHandle::CostGold(34, true);
    EXPECT_EQ(count->text(), GoldRootUI::FormatGold(Saved().playerGold));
}

TEST_F(SceneUITest, TheTaskTipShowsOnTheCampaignTabAndTheTowerPanelOnTheTowerTab) {
    // Level 10 is the lowest at which both the tower tab and the team tab accept a press.
    ShowAt(10);
    TaskUITips& tip = *Hub().taskUITips;
    TowerRootUI& tower = *Hub().towerRootUI;
    struct Row {
        const char* name;
        engine::Ref<engine::Button> SceneUI::*tab;
        bool tipShown, towerShown;
    };
    // The campaign comes last on purpose: it proves the tip returns after being hidden, and it
    // leaves the tip on show for the text checks and the press below.
    const Row rows[] = {{"tower", &SceneUI::towerModeBtn, false, true},
                        {"team arena", &SceneUI::pvpModeBtn, false, false},
                        {"campaign", &SceneUI::killModeBtn, true, false}};
    for (const Row& row : rows) {
        Press(Hub().*row.tab);
        // Checked through the hierarchy, since a tab may hide a panel by switching off one of its
        // parents.
        EXPECT_EQ(tip.gameObject()->activeInHierarchy(), row.tipShown) << row.name;
        EXPECT_EQ(tower.gameObject()->activeInHierarchy(), row.towerShown) << row.name;
    }
    EXPECT_FALSE(tip.title->text().empty());
    EXPECT_FALSE(tip.des->text().empty());
    // The tail of a text in the form floor/maximum. The floor itself is left open, and the maximum
    // comes from the game's constants so the test follows the data.
    const std::string floors = "/" + std::to_string(GlobalData::constData->TowerMaxLevel);
    EXPECT_NE(tower.currentFloor->text().find(floors), std::string::npos) << tower.currentFloor->text();
    Press(tip.button);
    EXPECT_TRUE(Opened("TaskUI"));
    // The award button belongs to the tower panel, which the campaign tab hides, so the tower tab
    // is opened again first.
    Press(Hub().towerModeBtn);
    Press(tower.awardBtn);
    EXPECT_TRUE(Opened("TowerAwardUI"));
}

TEST_F(SceneUITest, ALockedLevelSnapsBackWithAToastAndTheBackButtonShowsFromThreeAway) {
    ShowAt(6);
    LevelScrollView& list = *Hub().levelScroll;
    const engine::Ref<engine::Transform> back = Hub().backToCurrentBtn->transform();
    // With the current level at 6, levels 4 and 8 are two away and hide the button, while 3 and 9
    // are three away and show it. The negative scale mirrors the arrow when the selection lies
    // before the current level.
    const std::tuple<int32_t, bool, float> rows[] = {
        // level selected, back button shown, its horizontal scale (points the way back)
        {4, false, 1.0f},
        {3, true, -1.0f},
        {8, false, 1.0f},
        {9, true, 1.0f}};
    for (const auto& [level, shown, scale] : rows) {
        // The list counts cells from zero, so level 9 is cell 8.
        list.SelectCell(level - 1, false);
        EXPECT_EQ(Hub().currSelectLevel, level);
        EXPECT_EQ(Hub().backToCurrentBtn->gameObject()->activeSelf(), shown) << level;
        // A hidden button's direction cannot be seen, so its scale is left unchecked.
        if (shown) {
            EXPECT_EQ(back->localScale().x, scale) << level;
        }
    }
    // The last row left level 9 selected, beyond the player's 6. The press is refused with a
    // toast, and the selection goes back.
    Press(Hub().startGameBtn);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(Opened("GlobalTipsUI Level not unlocked"));
    EXPECT_EQ(Hub().currSelectLevel, 6) << "back on the current level";
    // Cell 5 is level 6. This checks that the list itself moved back, not just the number the hub
    // keeps.
    EXPECT_EQ(list.SelectedIndex(), 5);
    // Pressed with the selection already on the current level, it must leave the button hidden.
    Press(Hub().backToCurrentBtn);
    EXPECT_FALSE(Hub().backToCurrentBtn->gameObject()->activeSelf());
}

TEST_F(SceneUITest, TheLevelListIgnoresRepeatsUnlessForcedAndDrawsLockedLevelsGrey) {
    ShowAt(4);
    LevelScrollView& list = *Hub().levelScroll;
    std::vector<std::pair<int32_t, bool>> calls;
    // Takes the place of the list's handler, so the calls are recorded here with their force flag.
    list.onSelectionChanged = [&](const LevelScrollItemData& item, bool force) {
        calls.emplace_back(item.Level, force);
    };
    // At level 4 the showing has already selected cell 3, so this is a repeat. The two calls after
    // it lie just outside either end of the list.
    list.SelectCell(3, false);
    list.SelectCell(-1, false);
    list.SelectCell(static_cast<int32_t>(list.Items().size()), false);
    EXPECT_TRUE(calls.empty()) << "the selected level, and indices outside the list";
    // Forcing reports the same cell again, and the flag reaches the handler. Cell 3 arrives as
    // level 4 and cell 6 as level 7.
    list.SelectCell(3, true);
    list.SelectCell(6, false);
    EXPECT_EQ(calls, (std::vector<std::pair<int32_t, bool>>{{4, true}, {7, false}}));
    ASSERT_FALSE(list.cells.empty());
    for (const engine::Ref<LevelScrollCell>& cell : list.cells) {
        // A cell's Index is its place in the item list, not its place among the drawn cells, so
        // the level is looked up through it.
        const int32_t level = list.Items()[cell->Index].Level;
        // Locked is decided before selected. Cell 6 is level 7, above the saved 4, so it takes the
        // lock colour despite being the selection.
        const engine::Color expected = level > 4          ? cell->lockColor
                                       : cell->Index == 6 ? cell->selectColor
                                                          : cell->unlockColor;
        EXPECT_EQ(cell->image->color, expected) << "level " << level << " (level 7 is selected but locked)";
    }
    // Together with the next check this says that the drawn range, from FirstShown over as many
    // items as there are cells, contains item 6.
    EXPECT_LE(list.FirstShown(), 6);
    EXPECT_GT(list.FirstShown() + static_cast<int32_t>(list.cells.size()), 6) << "the selection is on a cell";
}

TEST_F(SceneUITest, TheStarClipPlaysOnlyOnTheLevelJustWonAboveLevelOne) {
    // The second value is what the flag should read after the showing: still set at level 1, used
    // up at level 3.
    const std::tuple<int32_t, bool> rows[] = {{1, true}, {3, false}};
    for (const auto& [level, flagLeft] : rows) {
        // Set before the menu is shown, because the showing is what reads and clears it. It is set
        // again for the second row so that row does not depend on the first.
        BattleData::Settlement.IsGetStarReward = true;
        ShowAt(level);
        EXPECT_EQ(BattleData::Settlement.IsGetStarReward, flagLeft) << level;
    }
}

TEST_F(SceneUITest, TheMapListOffersOpenMapsAndABoughtMapJoinsThemWithTheChoiceKept) {
    // Level 4 opens the team tab while Arena2 is still one level away, which gives one open map
    // and one to buy.
    ShowAt(4);
    Press(Hub().pvpModeBtn);
    PvPUI& maps = *Hub().pvpUI;
    // Fatal, because entries 0 to 2 are read by index below.
    ASSERT_EQ(maps.currentData.size(), 3u);
    EXPECT_EQ(maps.currentData[0].mapType, SceneType::GameMain);
    EXPECT_TRUE(maps.currentData[0].isSelect);
    EXPECT_EQ(maps.currentData[1].mapType, SceneType::Arena1);
    EXPECT_FALSE(maps.currentData[2].isUnlock) << "Arena2 opens at level 5";
    // Counts the random entry together with Arena1.
    EXPECT_EQ(maps.maxUnlockCount, 2);
    // With a single open map the random draw has one possible result, which lets the test name it.
    EXPECT_EQ(maps.GetCurrMapType(), SceneType::Arena1) << "the random entry draws from the open maps only";
    const engine::Ref<PvPItem> locked = maps.pvpScrollView->cells[2];
    EXPECT_TRUE(locked->unlockButtonGo->activeSelf());
    EXPECT_EQ(locked->goldCount->text(), "2000");

    // One short of the price of 2000, so the purchase must fail and leave the gold untouched.
    Saved().playerGold = 1999;
    Press(locked->unlockButton);
    EXPECT_TRUE(Opened("GlobalTipsUI"));
    EXPECT_FALSE(maps.currentData[2].isUnlock);
    EXPECT_EQ(Saved().playerGold, 1999);

    Saved().playerGold = 2500;
    Press(locked->unlockButton);
    // The map's entry changes from locked to open in place. No second entry is added for it.
    ASSERT_EQ(maps.currentData.size(), 3u);
    EXPECT_TRUE(maps.currentData[2].isUnlock);
    EXPECT_EQ(maps.maxUnlockCount, 3);
    EXPECT_TRUE(maps.currentData[0].isSelect) << "the random entry stays chosen";
    // 2500 less the price of 2000. Reading the stored value shows that the purchase was written
    // and not just kept in memory.
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, 0), 500);
    // Takes the cell from the list again instead of using the one held above, so the check looks
    // at what the list shows after the purchase.
    EXPECT_FALSE(maps.pvpScrollView->cells[2]->selectIcon->activeSelf())
        << "a bought map is not the one chosen";
}

TEST_F(SceneUITest, ArenaStartGoesThroughMatchMakingAndTowerStartPassesTheListsLevel) {
    ShowAt(10);
    // Chooses level 8 in the campaign list before moving to the tower tab, which has no such list
    // on show.
    Hub().levelScroll->SelectCell(7, false);
    Press(Hub().towerModeBtn);
    // The weapon panel is open to this player, so the first press brings it up and the second
    // starts.
    Press(Hub().startGameBtn);
    Press(Hub().startGameBtn);
    // The level passed is the 8 picked in the list, not the player's own 10.
    EXPECT_EQ(starts, (std::vector<StartRequest>{{LevelType::Skyscraper, 8, FactionType::VB}}));

    // Shows the hub afresh, which leaves the weapon panel and empties the record of opened screens
    // before the arena is tried.
    ShowAt(4);
    Press(Hub().pvpModeBtn);
    Press(Hub().startGameBtn);
    Press(Hub().startGameBtn);
    EXPECT_TRUE(Opened("MatchUI"));
}

TEST_F(SceneUITest, ShowingTheMenuAgainPlaysNewFunctionsThenTheRankAndWeaponPopUps) {
    // Functions open up to level 5 are settled first. The level then rises to 6 without another
    // check, so the melee arena is left for the showing to announce.
    Saved().SaveLevel(5);
    FunctionState::CheckFunctionState();
    Saved().SaveLevel(6); // the melee arena opens
    // One kill and two stars are left over from a battle for the showing to work through.
    BattleData::BattleEndTask.killEnemyDatas.push_back({false, KillWeaponType{}});
    BattleData::Settlement.StarCount = 2;
    // Done by hand, because ShowAt would settle the new function beforehand and then wipe the
    // record this test reads.
    Hub().SetActive(false);
    screens.Clear();
    Hub().SetActive(true);
    // The pop-ups follow one another, so the run has to be long enough for the whole chain.
    RunSeconds(8.0);
    const std::vector<std::string> expected = {"FunctionUnlockUI", "FlyIconAni", "MilitaryRankProgressUI",
                                               "WeaponUpgradeProgressUI"};
    std::vector<std::string> seen;
    // Keeps the four awaited names in the order they opened, repeats included. Other screens may
    // open in between without failing the test.
    for (const std::string& entry : screens.opened) {
        if (std::find(expected.begin(), expected.end(), entry) != expected.end()) {
            seen.push_back(entry);
        }
    }
    EXPECT_EQ(seen, expected)
        << "fly-in, stars, rank progress, weapon experience; no sign-in after the first showing";
    EXPECT_FALSE(Opened("SignInUI"));
    // The showing uses the stars up, so they are not played again the next time.
    EXPECT_EQ(BattleData::Settlement.StarCount, 0);
    // Expected to be true once the arena's opening has been played.
    EXPECT_TRUE(FunctionState::GetIsFirstOpen(FunctionType::MeleeMode));
}

TEST_F(SceneUITest, HidingClearsTheShowcaseAndShowingAgainLeavesItAlone) {
    ASSERT_TRUE(Hub().weaponModel);
    // Switched on by hand, so the test can tell which of the calls below turns it off.
    Hub().weaponModel->SetActive(true);
    Hub().SetActive(true); // already shown: nothing changes
    EXPECT_TRUE(Hub().weaponModel->isActive());
    Hub().SetActive(false);
    EXPECT_FALSE(Hub().weaponModel->isActive()) << "hiding clears the showcase";
    EXPECT_FALSE(Hub().isShown());
}

// The first showing of a run offers the sign-in while today's reward is unclaimed.
class SceneUIFirstShowingTest : public BootTest {
protected:
    // Boots the game and edits the save between the end of initialisation and the first showing of
    // the menu, since the sign-in decision reads it. An empty argument leaves the stored claim as
    // start-up left it.
    void ShowMenu(std::optional<bool> claimedToday) {
        Launch();
        // The save must be loaded before it can be changed below.
        ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
        GlobalData::localData->SaveFirstEnter(false);
        GlobalData::localData->SaveLevel(3);
        if (claimedToday) {
            GlobalData::localData->SaveSignInRewardIsGet(*claimedToday);
        }
        ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
        // Gives the chain time to reach the sign-in after the menu appears.
        RunSeconds(3.0);
    }
    // The sign-in waits for the player; closing it lets the chain go on.
    static void CloseSignIn() {
        for (const engine::Ref<SignInUI>& screen : engine::Object::FindObjectsOfType<SignInUI>()) {
            screen->CloseUI();
        }
    }
    bool SignInOffered() const {
        return std::find(screens.opened.begin(), screens.opened.end(), "SignInUI") != screens.opened.end();
    }
    // The game is stopped before the clock moves, so the next launch is the first to see the new
    // time. The save stays, while the record is cleared so that SignInOffered speaks for the next
    // run.
    void NextStartAt(int64_t unixSeconds) {
        Stop();
        screens.Clear();
        clock.SetUnixSeconds(unixSeconds);
    }
};

TEST_F(SceneUIFirstShowingTest, TheSignInOpensUnlessClaimedTodayAndANewDayOffersItAgain) {
    // The later starts land at 22:14, 23:13 and, three hours on, 01:13 of the next day. Only the
    // last one crosses midnight.
    constexpr int64_t Start = 1'700'000'000; // 22:13 UTC
    ShowMenu(false);
    EXPECT_TRUE(SignInOffered());
    CloseSignIn();
    RunSeconds(3.0);
    // Falls once the sign-in has been closed and the chain has run on.
    EXPECT_FALSE(FPSGameControl::Instance->sceneUI->isFirstOpenUI);

    NextStartAt(Start + 60);
    ShowMenu(true); // claimed today
    EXPECT_FALSE(SignInOffered());

    NextStartAt(Start + 3600); // the same day, an hour on
    // The save is left alone, so the claim must have survived from the run before.
    ShowMenu(std::nullopt);
    EXPECT_FALSE(SignInOffered()) << "still claimed today";

    NextStartAt(Start + 3 * 3600); // past midnight
    ShowMenu(std::nullopt);
    EXPECT_TRUE(SignInOffered()) << "a new day clears the claimed flag at start-up";
    // The fallback is true, so this passes only if a false was really stored.
    EXPECT_FALSE(OnDisk<bool>(LocalData::ZQ_IsGetSignInRewardToday, true));
}

} // namespace
} // namespace game::testing_boot
