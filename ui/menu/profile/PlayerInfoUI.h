#pragma once

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "progression/MilitaryRank.h"
#include "progression/screens/ListPage.h"
#include "progression/screens/MilitaryRankAwardUIItem.h"
#include "ui/battle/ButtonHandlers.h"
#include "ui/menu/PlayerInfoTabEnum.h"
#include "ui/menu/profile/AchievementItem.h"
#include "ui/menu/profile/PlayerInfoSettingUI2.h"
#include "ui/menu/profile/PlayerInfoTab.h"
#include "ui/menu/profile/SettingUI2.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The profile screen: the player's name, head icon, country and military rank above five tabs
// (achievements, head icons, countries, rank rewards, settings). A typed name is cleaned and
// checked against the bots' names when the edit ends and saved when the screen closes; a head
// icon or country is saved by the confirm button; the settings are saved on close. In
// settings-only mode (from the battle's pause panel) only the settings tab is offered. A pooled
// screen living from InitUI to CommonClose, which gives it back and calls the close callback once.
class PlayerInfoUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PlayerInfoUI";
    static constexpr const char* SettingOnlyClip = "BackBtnUIAni";
    static constexpr int32_t SameNameWord = 1021;

    // authored
    engine::Ref<PlayerInfoSettingUI2> playerInfoSettingUI2;
    engine::Ref<SettingUI2> settingUI2;
    engine::Ref<engine::Button> closeBtn, confirmBtn;
    engine::Ref<engine::Animation> rootAni;
    engine::Ref<engine::GameObject> goodRoot, mainInfo;
    engine::Ref<engine::GameObject> achievementRoot, achievementSelect;
    engine::Ref<engine::InputField> changeNameInput;
    engine::Ref<engine::Button> achievementButton, achievementButton2;
    engine::Ref<engine::GameObject> headRoot, headSelect;
    engine::Ref<engine::Image> headImg;
    engine::Ref<engine::Button> headButton, headButton2;
    engine::Ref<engine::GameObject> countryRoot, countrySelect;
    engine::Ref<engine::Image> countryImg;
    engine::Ref<engine::Button> countryButton, countryButton2;
    engine::Ref<engine::GameObject> levelRoot, levelSelect;
    engine::Ref<engine::Image> level1Image, level2Image;
    engine::Ref<engine::Slider> levelProgress;
    engine::Ref<engine::Text> level1Text, level2Text, sliderText;
    engine::Ref<engine::Button> levelButton, levelButton2;
    engine::Ref<engine::GameObject> settingRoot;
    engine::Ref<engine::Button> settingButton;
    // the rank reward list: a page of rows at a time
    engine::Ref<engine::Button> previousBtn, nextBtn;
    engine::Ref<engine::Text> pageText;
    // gathered when the screen first wakes, in child order
    std::vector<engine::Ref<PlayerInfoTab>> playerInfoTabs;
    std::vector<engine::Ref<AchievementItem>> achievementItems;
    std::vector<engine::Ref<MilitaryRankAwardUIItem>> rows;

    std::function<void()> onCloseEvt;
    std::vector<MilitaryRankAwardUIItemData> currentDatas;
    std::string playerName; // the name being edited, saved on close
    int32_t jumpIndex = 0;  // the list position the reward list opens at
    ListPage page;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitUI(PlayerInfoTabEnum tab, bool onlyShowSetting);
    void SetTabClick(PlayerInfoTabEnum tab);
    PlayerInfoTabEnum CurrentTab() const { return currentTab; }
    void OnChangeName(const std::string& text);
    void SetCountryAndProfilePhoto();
    void OnReciveAward(int32_t level);
    void ShowPage(ListPage shown);
    void CommonClose();

    static constexpr auto Fields() {
        using S = PlayerInfoUI;
        using engine::Field;
        return std::tuple{Field<&S::playerInfoSettingUI2>("playerInfoSettingUI2"),
                          Field<&S::settingUI2>("settingUI2"),
                          Field<&S::closeBtn>("closeBtn"),
                          Field<&S::confirmBtn>("confirmBtn"),
                          Field<&S::rootAni>("rootAni"),
                          Field<&S::goodRoot>("goodRoot"),
                          Field<&S::mainInfo>("mainInfo"),
                          Field<&S::achievementRoot>("achievementRoot"),
                          Field<&S::achievementSelect>("achievementSelect"),
                          Field<&S::changeNameInput>("changeNameInput"),
                          Field<&S::achievementButton>("achievementButton"),
                          Field<&S::achievementButton2>("achievementButton2"),
                          Field<&S::headRoot>("headRoot"),
                          Field<&S::headSelect>("headSelect"),
                          Field<&S::headImg>("headImg"),
                          Field<&S::headButton>("headButton"),
                          Field<&S::headButton2>("headButton2"),
                          Field<&S::countryRoot>("countryRoot"),
                          Field<&S::countrySelect>("countrySelect"),
                          Field<&S::countryImg>("countryImg"),
                          Field<&S::countryButton>("countryButton"),
                          Field<&S::countryButton2>("countryButton2"),
                          Field<&S::levelRoot>("levelRoot"),
                          Field<&S::levelSelect>("levelSelect"),
                          Field<&S::level1Image>("level1Image"),
                          Field<&S::level2Image>("level2Image"),
                          Field<&S::levelProgress>("levelProgress"),
                          Field<&S::level1Text>("level1Text"),
                          Field<&S::level2Text>("level2Text"),
                          Field<&S::sliderText>("sliderText"),
                          Field<&S::levelButton>("levelButton"),
                          Field<&S::levelButton2>("levelButton2"),
                          Field<&S::settingRoot>("settingRoot"),
                          Field<&S::settingButton>("settingButton"),
                          Field<&S::previousBtn>("previousBtn"),
                          Field<&S::nextBtn>("nextBtn"),
                          Field<&S::pageText>("pageText")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void SetTap(bool onlyShowSetting);
    void UpdateTabShow();
    void SetMainUI();
    void InitData();
    void SetAchievement();
    void SetRedPoint();
    void StopEntrance();

    ButtonHandlers handlers;
    PlayerInfoTabEnum currentTab = PlayerInfoTabEnum::AchievementTab;
    engine::Coroutine rootAniCor;
    bool open = false;
};

} // namespace game
