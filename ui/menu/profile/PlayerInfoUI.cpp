/*
 * Runs the profile screen from opening to release. Awake gathers the child widgets, OnEnable hooks
 * the buttons and OnDisable unhooks them, so a pooled screen can be enabled again without doubled
 * handlers. InitUI then picks the tab, draws the saved player data and starts the sub-panels.
 * Edits take separate paths: a name waits in playerName until CommonClose, the picks are written
 * on confirm, and a claimed reward rebuilds currentDatas and redraws the page.
 */
#include "ui/menu/profile/PlayerInfoUI.h"

#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/singletons/Game.h"
#include "core/framework/utils/AnimationUtils.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/records/MilitaryRankAwardState.h"
#include "data/save/LocalData.h"
#include "data/save/PlayerNameRules.h"
#include "progression/screens/MilitaryRankRewardUI.h"
#include "progression/screens/PagedList.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/menu/hub/PlayerInfoUIControl.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace game {

namespace {

const PlayerInfo* Player() {
    return GlobalData::assets ? GlobalData::assets->playerData.get() : nullptr;
}

std::string LevelText(int32_t rank) {
    return "Lv." + std::to_string(rank);
}

} // namespace

// A list that already has entries is kept; only empty ones are gathered from the children.
// OnEnable walks the rows, so they have to be found here first.
void PlayerInfoUI::Awake() {
    if (playerInfoTabs.empty()) {
        playerInfoTabs = GetComponentsInChildren<PlayerInfoTab>(true);
    }
    if (achievementItems.empty()) {
        achievementItems = GetComponentsInChildren<AchievementItem>(true);
    }
    if (rows.empty()) {
        rows = GetComponentsInChildren<MilitaryRankAwardUIItem>(true);
    }
    if (changeNameInput) {
        changeNameInput->SetCharacterLimit(static_cast<int32_t>(PlayerNameRules::MaxCharacters));
    }
}

void PlayerInfoUI::OnEnable() {
    // CommonClose writes playerName back, so it must start as the saved name; otherwise closing
    // without an edit could store an old one.
    if (const LocalData* saved = GlobalData::localData) {
        playerName = saved->playerName;
    }
    if (changeNameInput) {
        // Removing before adding keeps a single registration, so one finished edit calls
        // OnChangeName once.
        changeNameInput->onEndEdit.RemoveListener(this, &PlayerInfoUI::OnChangeName);
        changeNameInput->onEndEdit.AddListener(this, &PlayerInfoUI::OnChangeName);
    }
    for (const engine::Ref<MilitaryRankAwardUIItem>& row : rows) {
        row->onClaim = [this](int32_t level) { OnReciveAward(level); };
    }
    const std::pair<engine::Ref<engine::Button>, PlayerInfoTabEnum> tabButtons[] = {
        {achievementButton, PlayerInfoTabEnum::AchievementTab},
        {achievementButton2, PlayerInfoTabEnum::AchievementTab},
        {headButton, PlayerInfoTabEnum::HeadTab},
        {headButton2, PlayerInfoTabEnum::HeadTab},
        {countryButton, PlayerInfoTabEnum::CountryTab},
        {countryButton2, PlayerInfoTabEnum::CountryTab},
        {levelButton, PlayerInfoTabEnum::LevelTab},
        {levelButton2, PlayerInfoTabEnum::LevelTab},
        {settingButton, PlayerInfoTabEnum::SettingTab}};
    for (const auto& [button, tab] : tabButtons) {
        // The init capture gives each handler its own copy of the tab, which stays valid after
        // this loop and its array are gone.
        handlers.Attach(button, [this, tab = tab] { SetTabClick(tab); });
    }
    handlers.Attach(closeBtn, [this] { CommonClose(); });
    handlers.Attach(confirmBtn, [this] { SetCountryAndProfilePhoto(); });
    // The page is read at the time of the tap, so the arrows keep working from the current page
    // without being attached again.
    handlers.Attach(previousBtn, [this] { ShowPage(page.Previous()); });
    handlers.Attach(nextBtn, [this] { ShowPage(page.Next()); });
}

void PlayerInfoUI::OnDisable() {
    handlers.DetachAll();
    if (changeNameInput) {
        changeNameInput->onEndEdit.RemoveListener(this, &PlayerInfoUI::OnChangeName);
    }
    for (const engine::Ref<MilitaryRankAwardUIItem>& row : rows) {
        if (row) {
            row->onClaim = nullptr;
        }
    }
}

void PlayerInfoUI::InitUI(PlayerInfoTabEnum tab, bool onlyShowSetting) {
    open = true;
    SetTap(onlyShowSetting);
    SetTabClick(tab);
    SetMainUI();
    InitData();
    SetAchievement();
    SetRedPoint();
    if (playerInfoSettingUI2) {
        playerInfoSettingUI2->InitAndStart();
    }
    if (settingUI2) {
        settingUI2->InitData();
    }
}

void PlayerInfoUI::SetTap(bool onlyShowSetting) {
    for (const engine::Ref<engine::Button>& button :
         {achievementButton, headButton, countryButton, levelButton}) {
        widgets::Show(button, !onlyShowSetting);
    }
    widgets::Show(goodRoot, !onlyShowSetting);
    widgets::Show(settingButton, true);
    // The clip's routine runs on Game, not on this screen, so one left from an earlier opening has
    // to be cancelled by hand.
    StopEntrance();
    if (onlyShowSetting && rootAni) {
        rootAniCor = Game::Instance()->StartCoroutine(
            AnimationUtils::PlayAnimation(rootAni, SettingOnlyClip, nullptr));
    }
}

void PlayerInfoUI::SetTabClick(PlayerInfoTabEnum tab) {
    // None stands for no particular choice and opens the achievements.
    currentTab = tab == PlayerInfoTabEnum::None ? PlayerInfoTabEnum::AchievementTab : tab;
    for (const engine::Ref<PlayerInfoTab>& each : playerInfoTabs) {
        each->SetSelect(each->tabEnum == currentTab);
    }
    UpdateTabShow();
}

void PlayerInfoUI::UpdateTabShow() {
    const auto shown = [this](PlayerInfoTabEnum tab) { return currentTab == tab; };
    widgets::Show(achievementRoot, shown(PlayerInfoTabEnum::AchievementTab));
    widgets::Show(achievementSelect, shown(PlayerInfoTabEnum::AchievementTab));
    widgets::Show(headRoot, shown(PlayerInfoTabEnum::HeadTab));
    widgets::Show(headSelect, shown(PlayerInfoTabEnum::HeadTab));
    widgets::Show(countryRoot, shown(PlayerInfoTabEnum::CountryTab));
    widgets::Show(countrySelect, shown(PlayerInfoTabEnum::CountryTab));
    widgets::Show(levelRoot, shown(PlayerInfoTabEnum::LevelTab));
    widgets::Show(levelSelect, shown(PlayerInfoTabEnum::LevelTab));
    widgets::Show(settingRoot, shown(PlayerInfoTabEnum::SettingTab));
    // Only the head icon and country tabs hold picks that wait for a confirm.
    widgets::Show(confirmBtn, shown(PlayerInfoTabEnum::HeadTab) || shown(PlayerInfoTabEnum::CountryTab));
    widgets::Show(mainInfo, !shown(PlayerInfoTabEnum::SettingTab));
}

void PlayerInfoUI::SetMainUI() {
    const LocalData* saved = GlobalData::localData;
    if (saved == nullptr) {
        return;
    }
    if (changeNameInput) {
        changeNameInput->SetTextWithoutNotify(saved->playerName);
    }
    // Rank and progress both follow from the kill count. With 50 rank rows, rank 12 is drawn
    // beside 13, while rank 50 is drawn beside 50 again; with no rows the second rank is capped at
    // 1.
    const MilitaryRankBar bar = MilitaryRank::BarAt(saved->killCount);
    // The second rank never passes the last one, in its icon as in its text.
    const int32_t nextRank = std::min(bar.rank + 1, std::max(MilitaryRank::RowCount(), 1));
    if (const PlayerInfo* player = Player()) {
        DrawPlayerSprite(headImg, player->GetIcon(saved->playerIcon), false);
        DrawPlayerSprite(countryImg, player->GetCountry(saved->playerCountry), false);
        DrawPlayerSprite(level1Image, player->GetMilitiaryLevelIcon(bar.rank), true);
        DrawPlayerSprite(level2Image, player->GetMilitiaryLevelIcon(nextRank), true);
    }
    widgets::SetText(level1Text, LevelText(bar.rank));
    widgets::SetText(level2Text, LevelText(nextRank));
    // The last rank has nothing left to fill, so the bar is shown full with "0/0" and the normal
    // progress below is skipped.
    if (bar.isLastRank) {
        if (levelProgress) {
            levelProgress->SetValueWithoutNotify(1.0f);
        }
        widgets::SetText(sliderText, "0/0");
        return;
    }
    if (levelProgress) {
        levelProgress->SetValueWithoutNotify(bar.Fill());
    }
    widgets::SetText(sliderText, std::to_string(bar.currentExp) + "/" + std::to_string(bar.expNext));
}

void PlayerInfoUI::InitData() {
    currentDatas = MilitaryRank::BuildRows();
    // The last claimed row wins: with rows 0 to 2 claimed the list opens around index 2. If none
    // is claimed, jumpIndex keeps its value, 0 on a new screen.
    for (std::size_t i = 0; i < currentDatas.size(); ++i) {
        if (currentDatas[i].state == MilitaryRankAwardState::Claimed) {
            jumpIndex = static_cast<int32_t>(i);
        }
    }
    // The page size is the number of row widgets, but at least 1 so that a screen without rows
    // does not ask for pages of size zero.
    const auto size = static_cast<int32_t>(std::max<std::size_t>(rows.size(), 1));
    ShowPage(ListPage::Around(jumpIndex, size, static_cast<int32_t>(currentDatas.size())));
}

// Opening, the arrows and a claim all draw through here. It reads currentDatas as it stands, so a
// caller whose data changed must rebuild it first.
void PlayerInfoUI::ShowPage(ListPage shown) {
    page = shown;
    ShowPageRows(rows, currentDatas, page,
                 [](MilitaryRankAwardUIItem& row, const MilitaryRankAwardUIItemData& data) {
                     row.UpdateContent(data);
                 });
    ShowPageControls(page, previousBtn, nextBtn, pageText);
}

void PlayerInfoUI::SetAchievement() {
    for (const engine::Ref<AchievementItem>& item : achievementItems) {
        item->InitCount();
    }
}

// Only the level tab can light up; the others are switched off explicitly. It is called again
// after a claim, since that may have been the last open reward.
void PlayerInfoUI::SetRedPoint() {
    const LocalData* saved = GlobalData::localData;
    const bool claimable = saved != nullptr && saved->militaryRankAwardState.CanReceiveAward();
    for (const engine::Ref<PlayerInfoTab>& each : playerInfoTabs) {
        each->SetRedPointState(each->tabEnum == PlayerInfoTabEnum::LevelTab && claimable);
    }
}

// A bot's name falls back to the saved name, an empty one to the last accepted edit. Example:
// saved "Ann", then "Bea" accepted; typing a bot's name next returns to "Ann", while typing
// nothing usable keeps "Bea". Without table data the bot check is skipped.
void PlayerInfoUI::OnChangeName(const std::string& text) {
    const std::optional<std::string> name = PlayerNameRules::Clean(text);
    if (name && GlobalData::tableData && PlayerNameRules::IsBotName(*name, *GlobalData::tableData)) {
        FPSUIControl::Instance()->ShowTipsUI(MultiLanguage::Instance().GetWord(SameNameWord));
        if (const LocalData* saved = GlobalData::localData) {
            playerName = saved->playerName;
        }
    } else if (name) {
        playerName = *name;
    }
    // A name with nothing left in it is refused: the name being edited stays.
    if (changeNameInput) {
        // Written back in every case, so the field shows the cleaned or restored name rather than
        // the raw typing.
        changeNameInput->SetTextWithoutNotify(playerName);
    }
}

// Both picks are saved whichever of the two tabs is open, so a head icon chosen earlier is also
// stored by a confirm on the country tab.
void PlayerInfoUI::SetCountryAndProfilePhoto() {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr || !playerInfoSettingUI2) {
        return;
    }
    const CountryType country = playerInfoSettingUI2->selectCountry;
    const PlayerIconType icon = playerInfoSettingUI2->selectPlayerIcon;
    if (const PlayerInfo* player = Player()) {
        DrawPlayerSprite(headImg, player->GetIcon(icon), false);
        DrawPlayerSprite(countryImg, player->GetCountry(country), false);
    }
    saved->SaveInOneBatch([&] {
        saved->SavePlayerCountry(country);
        saved->SavePlayerIcon(icon);
    });
}

void PlayerInfoUI::OnReciveAward(int32_t level) {
    if (!MilitaryRankRewardUI::ClaimAndShow(level)) {
        return;
    }
    // The rows' states changed with the claim, so the data is rebuilt before the redraw. The
    // current page is kept instead of jumping to the claimed row.
    currentDatas = MilitaryRank::BuildRows();
    ShowPage(page);
    SetRedPoint();
}

void PlayerInfoUI::StopEntrance() {
    Game::CancelCall(rootAniCor);
    rootAniCor = {};
}

// The open flag makes a second call do nothing, so the object is released once per opening.
void PlayerInfoUI::CommonClose() {
    if (!open) {
        return;
    }
    open = false;
    // Unhooked before the name is saved, so an edit that ends during the teardown cannot change
    // playerName any more.
    if (changeNameInput) {
        changeNameInput->onEndEdit.RemoveListener(this, &PlayerInfoUI::OnChangeName);
    }
    if (playerInfoSettingUI2) {
        playerInfoSettingUI2->CommonClose();
    }
    if (settingUI2) {
        settingUI2->CloseUI();
    }
    StopEntrance();
    // Saved before the events go out, so a listener that reads the save finds the new name.
    if (LocalData* saved = GlobalData::localData) {
        saved->SavePlayerName(playerName);
    }
    vp_GlobalEvent<>::Send(EventData::MAIN_UpdatePlayerInfo);
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
    // The callback is moved out before the release and run last. It may open this pooled screen
    // again and set a new onCloseEvt, which nothing here would then overwrite.
    std::function<void()> callback = std::exchange(onCloseEvt, nullptr);
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback();
    }
}

} // namespace game
