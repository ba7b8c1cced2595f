/*
 * Runs the profile screen inside a booted game and checks its tabs, name field, settings, country
 * list and rank tab. Open asks the game's opener for the screen and counts each run of the close
 * callback. The tests then act on the widgets and compare three places: what the screen shows,
 * what the live game objects hold and what is stored on disk. Much of the point is timing:
 * settings work at once but are stored on close, a country is stored by the confirm button, and a
 * pooled screen must start afresh.
 */
#include "ui/menu/profile/PlayerInfoUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "core/framework/audio/AudioManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/input/FPSInputData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/FPSUIControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing_boot {
namespace {

// The profile screen of a booted game, opened through the opener as the menu opens it.
class PlayerInfoUITest : public MenuTest {
protected:
    // A closed screen goes back to its pool and can still be found, so the active one is returned.
    // The result is null if nothing opened, which callers check before use.
    engine::Ref<PlayerInfoUI> Open(PlayerInfoTabEnum tab, bool onlyShowSetting = false) {
        FPSUIControl::Instance()->ShowPlayerInfoUI(
            tab, [this] { ++closes; }, onlyShowSetting);
        for (const auto& found : engine::Object::FindObjectsOfType<PlayerInfoUI>()) {
            if (found->gameObject()->activeSelf()) {
                return found;
            }
        }
        return nullptr;
    }
    static LocalData& Saved() { return *GlobalData::localData; }
    // A null object counts as not shown. Only the object's own switch is read, so a hidden parent
    // makes no difference.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // Lets buttons and other components be asked the same question through their game object.
    template <class W> static bool Shown(const engine::Ref<W>& widget) {
        return widget && widget->gameObject()->activeSelf();
    }
    // Ending the edit is what makes the screen clean and accept the text. The result is the name
    // the screen holds, which is not yet the saved one.
    static std::string Typed(PlayerInfoUI& screen, const std::string& text) {
        screen.changeNameInput->SetText(text);
        screen.changeNameInput->ActivateInputField();
        screen.changeNameInput->DeactivateInputField(); // the end of the edit
        return screen.playerName;
    }

    // Counts across every opening in a test and is not reset by Open.
    int closes = 0;
};

TEST_F(PlayerInfoUITest, EachTabShowsItsRootAndOnlyTheHeadAndCountryTabsOfferConfirm) {
    struct Row {
        PlayerInfoTabEnum asked;
        PlayerInfoTabEnum shown;
        engine::Ref<engine::GameObject> PlayerInfoUI::*root;
        bool confirm;
        bool mainInfo;
    };
    // The first row asks for None and gets the achievement tab, the default. The others get what
    // they ask for.
    const Row rows[] = {
        {PlayerInfoTabEnum::None, PlayerInfoTabEnum::AchievementTab, &PlayerInfoUI::achievementRoot, false,
         true},
        {PlayerInfoTabEnum::HeadTab, PlayerInfoTabEnum::HeadTab, &PlayerInfoUI::headRoot, true, true},
        {PlayerInfoTabEnum::CountryTab, PlayerInfoTabEnum::CountryTab, &PlayerInfoUI::countryRoot, true,
         true},
        {PlayerInfoTabEnum::LevelTab, PlayerInfoTabEnum::LevelTab, &PlayerInfoUI::levelRoot, false, true},
        {PlayerInfoTabEnum::SettingTab, PlayerInfoTabEnum::SettingTab, &PlayerInfoUI::settingRoot, false,
         false},
    };
    engine::Ref<PlayerInfoUI> screen = Open(PlayerInfoTabEnum::None);
    ASSERT_TRUE(screen);
    // One tab for each of the five roots below.
    ASSERT_EQ(screen->playerInfoTabs.size(), 5u);
    const std::vector<engine::Ref<engine::GameObject>> roots = {screen->achievementRoot, screen->headRoot,
                                                                screen->countryRoot, screen->levelRoot,
                                                                screen->settingRoot};
    // One screen walks through all the rows, so each step also checks that the previous tab's root
    // and highlight were switched off.
    for (const Row& row : rows) {
        const std::string name(EnumName(row.asked));
        screen->SetTabClick(row.asked);
        EXPECT_EQ(screen->CurrentTab(), row.shown) << name;
        for (const auto& root : roots) {
            // True for exactly the row's own root, so a second root left on show fails too.
            EXPECT_EQ(Shown(root), root == (*screen).*row.root) << name << " " << root->name();
        }
        EXPECT_EQ(Shown(screen->confirmBtn), row.confirm) << name;
        EXPECT_EQ(Shown(screen->mainInfo), row.mainInfo) << name;
        for (const auto& tab : screen->playerInfoTabs) {
            EXPECT_EQ(tab->IsSelected(), tab->tabEnum == row.shown) << name;
            EXPECT_EQ(tab->selectImg->enabled(), tab->tabEnum == row.shown) << name;
        }
    }
    // The tab buttons reach the same tabs.
    screen->headButton2->onClick.Invoke();
    // The last row left the settings tab open, so both button presses here have to change the tab.
    EXPECT_EQ(screen->CurrentTab(), PlayerInfoTabEnum::HeadTab);
    screen->levelButton->onClick.Invoke();
    EXPECT_EQ(screen->CurrentTab(), PlayerInfoTabEnum::LevelTab);
}

TEST_F(PlayerInfoUITest, SettingsOnlyOffersTheSettingsTabAloneAndALaterOpeningAllTabs) {
    // The last argument asks for the settings alone, which must hide the other four tab buttons
    // and the goods display.
    engine::Ref<PlayerInfoUI> screen = Open(PlayerInfoTabEnum::SettingTab, true);
    ASSERT_TRUE(screen);
    for (const auto& button :
         {screen->achievementButton, screen->headButton, screen->countryButton, screen->levelButton}) {
        EXPECT_FALSE(Shown(button)) << button->gameObject()->name();
    }
    EXPECT_FALSE(Shown(screen->goodRoot));
    EXPECT_TRUE(Shown(screen->settingButton));
    EXPECT_TRUE(Shown(screen->settingRoot));
    // Closing gives the screen back to its pool, which sets up the reuse checked below.
    screen->closeBtn->onClick.Invoke();
    EXPECT_EQ(closes, 1);

    // Opened without the settings-only flag. The parts hidden last time must come back.
    screen = Open(PlayerInfoTabEnum::None);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Shown(screen->headButton)) << "the pooled screen is set up afresh";
    EXPECT_TRUE(Shown(screen->goodRoot));
}

TEST_F(PlayerInfoUITest, ATypedNameIsCleanedABotsNameRefusedAndTheNameSavedOnClose) {
    // Taken from the game's own table, so the row stays right if the bots' names change.
    const std::string botName(GlobalData::tableData->Bots.front().RobotName);
    struct Row {
        std::string typed;
        std::string kept;
    };
    // The rows run on one screen and build on each other: the blank rows keep the Quillon of the
    // first. The field cuts before the cleaning, so the markup row is first cut to the 16
    // characters <color=#FF0000FF and then loses its bracket, leaving 15.
    const Row rows[] = {
        {"  Quillon  ", "Quillon"},
        {"", "Quillon"},                                     // nothing left: the name being edited stays
        {"   ", "Quillon"},                                  // the same after trimming
        {"<b>", "b"},                                        // no markup in a name drawn as rich text
        {"<color=#FF0000FF>Red</color>", "color=#FF0000FF"}, // the field stops typing at 16
        {"ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOP"},
        {botName, "Player"}, // a bot's name: back to the saved one
    };
    engine::Ref<PlayerInfoUI> screen = Open(PlayerInfoTabEnum::None);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->changeNameInput->text(), "Player");
    for (const Row& row : rows) {
        EXPECT_EQ(Typed(*screen, row.typed), row.kept) << '"' << row.typed << '"';
        // The field must be rewritten with the cleaned name, so the player sees what will be kept.
        EXPECT_EQ(screen->changeNameInput->text(), row.kept) << '"' << row.typed << '"';
        EXPECT_EQ(Saved().playerName, "Player") << "nothing is saved before the screen closes";
    }
    // The refusal of the bot's name must also be told to the player. The text goes through the
    // language table, so the check does not depend on the language in use.
    EXPECT_NE(std::find(screens.opened.begin(), screens.opened.end(),
                        "GlobalTipsUI " + MultiLanguage::Instance().GetWord(PlayerInfoUI::SameNameWord)),
              screens.opened.end());

    Typed(*screen, "Marlowe");
    screen->closeBtn->onClick.Invoke();
    // Read from disk, since the save in memory alone would not prove that closing stored the name.
    EXPECT_EQ(OnDisk<std::string>(LocalData::ZQ_PlayerName, ""), "Marlowe");
    EXPECT_EQ(closes, 1);
    // A second press on an already closed screen must not call back again.
    screen->closeBtn->onClick.Invoke();
    EXPECT_EQ(closes, 1) << "the close callback runs once";

    screen = Open(PlayerInfoTabEnum::None);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->changeNameInput->text(), "Marlowe");
}

TEST_F(PlayerInfoUITest, SettingsGoLiveAtOnceAreSavedOnCloseAndReadBackAtTheNextStart) {
    engine::Ref<PlayerInfoUI> screen = Open(PlayerInfoTabEnum::SettingTab);
    ASSERT_TRUE(screen);
    SettingUI2& settings = *screen->settingUI2;
    // The starting values that the steps below count from: a speed of 16 and full volume.
    EXPECT_EQ(settings.rotateSliderTxt->text(), "16");
    EXPECT_EQ(settings.musicSliderTxt->text(), "100%");
    EXPECT_FALSE(settings.Sensitivity->text().empty());

    // Two presses take the speed from 16 to 18, one unit each.
    settings.SensitivityAdd->onClick.Invoke();
    settings.SensitivityAdd->onClick.Invoke();
    settings.SniperReduce->onClick.Invoke();
    // A drag can land between whole numbers. The live speed keeps 42.9 while the label shows 42.
    settings.fireSlider->SetValue(42.9f); // a drag
    // Steps from 1.00 down to 0.57. Repeated float subtraction need not land exactly there, so a
    // label that simply cut the fraction off could read 56%.
    for (int i = 0; i < 43; ++i) {
        settings.MusicReduceEvent();
    }
    settings.autoToggle->SetIsOn(true);
    settings.autoLockToggle->SetIsOn(false);

    // These are read before the screen closes, to show that the game already uses the new values.
    EXPECT_FLOAT_EQ(FPSInputData::RotateSpeed, 18.0f);
    EXPECT_FLOAT_EQ(FPSInputData::SniperRotateSpeed, 9.0f);
    EXPECT_FLOAT_EQ(FPSInputData::AttackRotateSpeed, 42.9f);
    EXPECT_EQ(settings.fireSliderTxt->text(), "42") << "shown cut toward zero";
    EXPECT_EQ(settings.musicSliderTxt->text(), "57%") << "whole percent after 43 steps of 0.01";
    // The volume is still above zero, so music and sounds both stay on.
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn() && AudioManager::Instance()->IsSoundOn());
    EXPECT_TRUE(FPSInputData::GetButtonDown(ButtonInputType::AutoFire));
    EXPECT_FALSE(FPSInputData::GetButtonDown(ButtonInputType::AutoLock));
    EXPECT_TRUE(settings.autoBox->enabled());
    EXPECT_FALSE(settings.autoLockBox->enabled());
    // The live speed is 18 by now, while the stored one is still the 16 it started with.
    EXPECT_FLOAT_EQ(OnDisk<float>(LocalData::ZQ_TouchRotateSpeed, 0.0f), 16.0f) << "not saved while open";

    screen->closeBtn->onClick.Invoke();
    EXPECT_FLOAT_EQ(OnDisk<float>(LocalData::ZQ_TouchRotateSpeed, 0.0f), 18.0f);
    // Compared with the value the screen holds and not with 0.57, because the 43 steps may leave a
    // small rounding difference.
    EXPECT_FLOAT_EQ(OnDisk<float>(LocalData::ZQ_MusicVolume, 0.0f), settings.musicVolume);

    // Starts the game again, so from here on the values can come only from the save.
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    // Checked before the screen is opened, so the screen cannot be what loads the setting.
    EXPECT_FLOAT_EQ(FPSInputData::RotateSpeed, 18.0f) << "the input record takes the saved settings at start";
    screen = Open(PlayerInfoTabEnum::SettingTab);
    ASSERT_TRUE(screen);
    // The earlier reference belongs to the run that ended, so the settings are fetched from the
    // new screen.
    SettingUI2& again = *screen->settingUI2;
    const std::pair<engine::Ref<engine::Text>, std::string> shown[] = {{again.rotateSliderTxt, "18"},
                                                                       {again.sniperSliderTxt, "9"},
                                                                       {again.fireSliderTxt, "42"},
                                                                       {again.musicSliderTxt, "57%"}};
    for (const auto& [text, expected] : shown) {
        EXPECT_EQ(text->text(), expected) << text->gameObject()->name();
    }
    EXPECT_TRUE(again.autoToggle->isOn());
    EXPECT_FALSE(again.autoLockToggle->isOn());
    // The slider itself must be put back as well as its label, or the next step would count from
    // the wrong place.
    EXPECT_FLOAT_EQ(again.rotateSlider->value(), 18.0f);
}

TEST_F(PlayerInfoUITest, AStepAtEitherEndOfASliderChangesNothing) {
    engine::Ref<PlayerInfoUI> screen = Open(PlayerInfoTabEnum::SettingTab);
    ASSERT_TRUE(screen);
    SettingUI2& settings = *screen->settingUI2;
    settings.MusicAddEvent();
    EXPECT_FLOAT_EQ(settings.musicVolume, 1.0f) << "the volume starts at its maximum";
    // The limits are read from the slider, so the test holds if its range changes.
    settings.rotateSlider->SetValue(settings.rotateSlider->maxValue());
    settings.SensitivityAddEvent();
    EXPECT_FLOAT_EQ(settings.rotateSpeed, settings.rotateSlider->maxValue());
    settings.sniperSlider->SetValue(settings.sniperSlider->minValue());
    settings.SniperReduceEvent();
    EXPECT_FLOAT_EQ(settings.sniperSpeed, settings.sniperSlider->minValue());
    // Cut toward zero, not rounded: 16.9 reads 16 and not 17.
    settings.rotateSlider->SetValue(16.9f);
    EXPECT_EQ(settings.rotateSliderTxt->text(), "16");

    // A hundred steps of 0.01 cover the whole range. Any rounding remainder must still end at
    // silence, since the checks below want the music and the sounds off.
    for (int i = 0; i < 100; ++i) {
        settings.MusicReduceEvent();
    }
    EXPECT_EQ(settings.musicSliderTxt->text(), "0%");
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn()) << "the volume reaches the music";
    EXPECT_FALSE(AudioManager::Instance()->IsSoundOn()) << "and the sounds";
    // One more step at the bottom must not take the volume below zero.
    settings.MusicReduceEvent();
    EXPECT_EQ(settings.musicSliderTxt->text(), "0%");
}

TEST_F(PlayerInfoUITest, ACountryIsSavedOnlyByConfirmAndClosingEarlyGivesBackTheItemsSpawned) {
    // Copied before anything is picked, to compare with after the unconfirmed close.
    const CountryType saved = Saved().playerCountry;
    engine::Ref<PlayerInfoUI> screen = Open(PlayerInfoTabEnum::CountryTab);
    ASSERT_TRUE(screen);
    PlayerInfoSettingUI2& lists = *screen->playerInfoSettingUI2;
    // Stops just short of the half-second wait.
    RunSeconds(0.45);
    EXPECT_TRUE(lists.countrys.empty()) << "the lists wait half a second";
    // Long enough for both lists to fill completely, one entry for each country and icon in the
    // data.
    RunSeconds(2.0);
    ASSERT_EQ(lists.countrys.size(), GlobalData::assets->playerData->countrys.size());
    ASSERT_EQ(lists.headIcons.size(), GlobalData::assets->playerData->icons.size());
    ASSERT_TRUE(lists.selectCountryItem);
    EXPECT_EQ(lists.selectCountryItem->type, saved);

    // The last entry is used as the new pick. The assertion after it makes sure it differs from
    // the saved country, or the test would prove nothing.
    engine::Ref<PlayerCountryItem> other = lists.countrys.back();
    ASSERT_NE(other->type, saved);
    other->iconBtn->onClick.Invoke();
    EXPECT_TRUE(other->isSelect);
    // Picking a country must also deselect the one that was marked before.
    EXPECT_EQ(std::count_if(lists.countrys.begin(), lists.countrys.end(),
                            [](const auto& item) { return item->isSelect; }),
              1);
    screen->closeBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerCountry, saved) << "a pick not confirmed is not saved";

    screen = Open(PlayerInfoTabEnum::CountryTab);
    ASSERT_TRUE(screen);
    // Just past the half-second wait, so the fill has begun but is not finished. The two checks
    // below confirm that it was caught midway.
    RunSeconds(0.6);
    const std::size_t spawned = screen->playerInfoSettingUI2->countrys.size();
    EXPECT_GT(spawned, 0u);
    EXPECT_LT(spawned, GlobalData::assets->playerData->countrys.size());
    // Copied now, because closing the screen gives the items back and empties the list.
    const CountryType picked = screen->playerInfoSettingUI2->countrys.back()->type;
    screen->playerInfoSettingUI2->countrys.back()->OnItemClick();
    // Confirming stores the pick even though the list is still filling.
    screen->confirmBtn->onClick.Invoke();
    EXPECT_EQ(Saved().playerCountry, picked);
    screen->closeBtn->onClick.Invoke();
    EXPECT_TRUE(screen->playerInfoSettingUI2->countrys.empty());
    // Time enough for more items to appear if the fill were still running after the close.
    RunSeconds(1.0);
    EXPECT_TRUE(screen->playerInfoSettingUI2->countrys.empty()) << "the fill stopped with the screen";
}

TEST_F(PlayerInfoUITest, TheRankBarIsFullAtTheLastRankAndTheRankTabShowsAWaitingReward) {
    LocalData& saved = Saved();
    // Set far past the last rank. The field is written directly, so the award state has to be told
    // of the new rank on the next line.
    saved.killCount = 1'000'000;
    saved.militaryRankAwardState.OnKillCountAdd(saved.GetMilitaryRank(saved.killCount));
    engine::Ref<PlayerInfoUI> screen = Open(PlayerInfoTabEnum::LevelTab);
    ASSERT_TRUE(screen);
    // The last rank's number equals the number of rows in the rank table.
    const std::string last = "Lv." + std::to_string(MilitaryRank::RowCount());
    EXPECT_EQ(screen->level1Text->text(), last);
    // There is no next rank to name, so both ends of the bar carry the last one.
    EXPECT_EQ(screen->level2Text->text(), last);
    // The label has nothing left to count, yet the bar must read full and not empty.
    EXPECT_EQ(screen->sliderText->text(), "0/0");
    EXPECT_FLOAT_EQ(screen->levelProgress->value(), 1.0f);
    const auto levelTab =
        std::find_if(screen->playerInfoTabs.begin(), screen->playerInfoTabs.end(),
                     [](const auto& tab) { return tab->tabEnum == PlayerInfoTabEnum::LevelTab; });
    // Fatal, because the iterator is dereferenced below.
    ASSERT_NE(levelTab, screen->playerInfoTabs.end());
    EXPECT_TRUE(Shown((*levelTab)->redPoint));

    // Claiming every waiting row takes the red point away.
    for (int32_t guard = 0; saved.militaryRankAwardState.CanReceiveAward() && guard < 100; ++guard) {
        // Searched again on every pass, since the claim before it changes the rows. State 1 marks
        // a row whose reward is waiting.
        const auto claimable = std::find_if(screen->currentDatas.begin(), screen->currentDatas.end(),
                                            [](const auto& data) { return data.state == 1; });
        // Fails if the award state says a reward is waiting while no row offers one, instead of
        // dereferencing the end.
        ASSERT_NE(claimable, screen->currentDatas.end());
        screen->OnReciveAward(claimable->level);
    }
    // Also fails if the loop stopped at its limit of 100 with rewards still waiting.
    EXPECT_FALSE(Shown((*levelTab)->redPoint));
}

} // namespace
} // namespace game::testing_boot
