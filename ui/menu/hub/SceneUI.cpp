/*
 * Drives the main menu hub: waking builds the level list and lines up the mode tabs, enabling
 * wires events and buttons and selects the campaign tab, and disabling undoes that wiring.
 * currentMode decides which of the level list, tower or arena panel shows, while curClickState
 * decides between the map side and the weapon panel. A start press passes the scroll, level-lock
 * and weapon-panel checks before it reaches onStartGame, directly for non-PVP modes and through
 * the match screen for PVP ones. Enabling ends in CheckFunction, so fly-ins and pop-ups start
 * after a mode and panel have been chosen.
 */
#include "ui/menu/hub/SceneUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "battle/ModeData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/records/FunctionState.h"
#include "data/save/LocalData.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/menu/store/StoreRewardClaims.h"
#include "ui/menu/store/StoreTapType.h"

#include <cstdlib>
#include <utility>

namespace game {

namespace {

// Falls back to level 1 without save data, so the level comparisons and the cell index below still
// have a usable number.
int32_t SavedLevel() {
    return GlobalData::localData != nullptr ? GlobalData::localData->currLevel : 1;
}

constexpr int32_t StoreRewardAdRow = 10001; // the free daily reward the store's red dot counts
constexpr float TabPadding = 8.0f;          // reference pixels around and between the mode tabs

} // namespace

void SceneUI::Awake() {
    levelItems.clear();
    // Missing assets or level data count as zero levels, which leaves an empty list.
    const int32_t levels = GlobalData::assets && GlobalData::assets->levelData
                               ? static_cast<int32_t>(GlobalData::assets->levelData->items.size())
                               : 0;
    // Level n lands at index n - 1, which SelectCurrentLevel relies on: three entries give levels
    // 1, 2 and 3 at indices 0, 1 and 2.
    for (int32_t level = 1; level <= levels; ++level) {
        levelItems.push_back({level, false, LevelFuncType::None});
    }
    AlignModeTabs();
    widgets::Show(weaponUI, false);
    isFirstOpenUI = true;
    // Needs the tabs and the alignment component that AlignModeTabs has just set; run earlier, it
    // would find nothing to sort.
    UpdatePlayModeOrder();
}

void SceneUI::AlignModeTabs() {
    if (!modeTabs) {
        return;
    }
    sceneTapItemUIs = modeTabs->GetComponentsInChildren<SceneTapItemUI>(true);
    const engine::Ref<engine::RectTransform> row = engine::RectTransform::Of(modeTabs);
    modeTabDynamicAlignment = modeTabs->AddComponent<DynamicAlignmentUI>();
    if (!sceneTapItemUIs.empty() && row) {
        // tabs as wide as the first, spread along the row from its left
        const engine::Ref<engine::RectTransform> first =
            engine::RectTransform::Of(sceneTapItemUIs.front()->gameObject());
        // Without a RectTransform on the first tab the component keeps the cell size it already
        // has.
        modeTabDynamicAlignment->cellSize = first ? first->sizeDelta().x : modeTabDynamicAlignment->cellSize;
        modeTabDynamicAlignment->padding = TabPadding;
        modeTabDynamicAlignment->space = TabPadding;
    }
    // Tabs join in the order they were found; UpdatePlayModeOrder then gives them their sort keys
    // and realigns the row.
    for (const engine::Ref<SceneTapItemUI>& tab : sceneTapItemUIs) {
        modeTabDynamicAlignment->AddChild(tab->gameObject(), -1, false);
    }
}

// Each registration has its counterpart in OnDisable with the same event and method, so change
// both together.
void SceneUI::OnEnable() {
    vp_GlobalEvent<>::Register(EventData::MAIN_UpdateFunction, {this, &SceneUI::UpdateFunctionState});
    vp_GlobalEvent<>::Register(EventData::APP_MediaSource, {this, &SceneUI::UpdatePlayModeOrder});
    vp_GlobalEvent<>::Register(EventData::MAIN_CharacterBuy, {this, &SceneUI::SetCharacterRedPoint});
    vp_GlobalEvent<LevelType>::Register(EventData::MAIN_BackMainUI, {this, &SceneUI::OpenPVPUI});
    AddButtons();
    if (towerRootUI) {
        towerRootUI->InitUI();
    }
    if (levelScroll) {
        // Installed before SelectMode below selects the saved level, so the callback is in place
        // if the scroll view reports that selection. It captures a bare this, and OnDisable clears
        // it.
        levelScroll->onSelectionChanged = [this](const LevelScrollItemData& item, bool force) {
            OnSelectChange(item, force);
        };
    }
    // Resetting both states gets past the same-value early returns in SelectMode and OnOpenMapUI.
    // Without it, a menu shown again on the campaign tab would skip refreshing its panels and
    // level list.
    currentMode = LevelType::None;
    curClickState = ClickState::None;
    if (weaponUI) {
        weaponUI->ResetData();
    }
    SelectMode(LevelType::Mission);
    OnOpenMapUI();
    if (goldRootUI) {
        goldRootUI->UpdateGoldWhitAni(false, false);
    }
    if (playerInfoUIControl) {
        playerInfoUIControl->gameObject()->SetActive(true);
        playerInfoUIControl->UpdatePlayerInfo();
    }
    // Has to come last: the pop-up steps test for the map state and the level guide reads
    // currentMode, both set above.
    CheckFunction();
}

void SceneUI::OnDisable() {
    vp_GlobalEvent<>::Unregister(EventData::MAIN_UpdateFunction, {this, &SceneUI::UpdateFunctionState});
    vp_GlobalEvent<>::Unregister(EventData::APP_MediaSource, {this, &SceneUI::UpdatePlayModeOrder});
    vp_GlobalEvent<>::Unregister(EventData::MAIN_CharacterBuy, {this, &SceneUI::SetCharacterRedPoint});
    vp_GlobalEvent<LevelType>::Unregister(EventData::MAIN_BackMainUI, {this, &SceneUI::OpenPVPUI});
    // Removal goes by the ids that AddButtons stored. If they stayed on, each showing would add
    // another handler and one press would act several times.
    for (const auto& [button, id] : listeners) {
        if (button) {
            button->onClick.RemoveListener(id);
        }
    }
    listeners.clear();
    if (towerRootUI) {
        towerRootUI->UnInit();
    }
    if (levelScroll) {
        levelScroll->onSelectionChanged = nullptr;
    }
}

void SceneUI::AddButtons() {
    // Builds the press handler of one mode tab. FunctionType::None marks a tab without an unlock
    // condition; a locked function shows its toast and leaves the current mode alone. Both
    // arguments are captured by value because the handler outlives this call.
    const auto modeTab = [this](FunctionType function, LevelType mode) {
        return [this, function, mode] {
            if (function == FunctionType::None || CheckFunlock(function)) {
                SelectMode(mode);
            }
        };
    };
    // The weapon and start buttons share one handler, since OnStartGameBtn decides from
    // curClickState whether to open the panel or start. Buttons that are not set are skipped in
    // the loop below.
    const std::pair<engine::Ref<engine::Button>, std::function<void()>> handlers[] = {
        {startGameBtn, [this] { OnStartGameBtn(); }},
        {weaponBtn, [this] { OnStartGameBtn(); }},
        {backToCurrentBtn, [this] { OnBackToCurrent(); }},
        {giftPackBtn,
         [this] {
             // The callback lets the red dot be worked out again, as a reward claimed in the store
             // can reach the limit CheckShopRedPoint tests.
             FPSUIControl::Instance()->ShowStoreUI([this] { CheckShopRedPoint(); },
                                                   static_cast<int32_t>(StoreTapType::RewardAd));
         }},
        {starRewardBtn, [] { FPSUIControl::Instance()->OpenStarReward(nullptr, false); }},
        {characterBtn, [] { FPSUIControl::Instance()->ShowPlayerCharacterUI(0, nullptr); }},
        {settingBtn, [this] { OnClickSettingBtn(); }},
        {killModeBtn, modeTab(FunctionType::None, LevelType::Mission)},
        {towerModeBtn, modeTab(FunctionType::SkyscraperMode, LevelType::Skyscraper)},
        {pvpModeBtn, modeTab(FunctionType::PVPMode, LevelType::PVPTeam)},
        {zombieModeBtn, modeTab(FunctionType::ZombieMode, LevelType::PVPZombie)},
        {meleeModeBtn, modeTab(FunctionType::MeleeMode, LevelType::PVPMelee)},
        {sniperModeBtn, modeTab(FunctionType::SniperMode, LevelType::PVPSniper)},
        {eliminaModeBtn, modeTab(FunctionType::EliminationMode, LevelType::PVPElimination)},
        {personalModeBtn, modeTab(FunctionType::PersonalMode, LevelType::PVPPersonal)},
        {blastingModeBtn, modeTab(FunctionType::BlastingMode, LevelType::PVPBlasting)},
    };
    for (const auto& [button, handler] : handlers) {
        if (button) {
            listeners.emplace_back(button, button->onClick.AddListener(handler));
        }
    }
}

void SceneUI::SetActive(bool able) {
    if (able == isShown()) {
        return;
    }
    if (!able && weaponModel) {
        weaponModel->Clear();
    }
    // Set before the object is switched: activating it runs OnEnable, and any banner setting made
    // by the panels or pop-ups opened there must be the one that stays.
    AdManager::SetBannerAdVisibled(able);
    // logged first, so the pop-ups the showing opens follow it
    GameLog::Step(able ? "main menu shown" : "main menu hidden");
    gameObject()->SetActive(able);
}

bool SceneUI::isShown() const {
    return owner().activeSelf();
}

bool SceneUI::RequestStart(LevelType type, int32_t level, FactionType faction) {
    if (!onStartGame) {
        return false;
    }
    onStartGame(type, level, faction);
    return true;
}

void SceneUI::PlayButtonSound() const {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
}

bool SceneUI::CheckFunlock(FunctionType function) {
    if (FunctionState::IsUnlockFunction(function)) {
        return true;
    }
    FPSUIControl::Instance()->ShowTipsUI(MultiLanguage::Instance().GetWord(
        MultiLanguage::Config().FunctionUnlockLevel,
        FunctionState::GetUnlockFunctionLv(static_cast<int32_t>(function))));
    return false;
}

// The press sound plays even when the tab is already selected; the rest is skipped then, so the
// level list keeps its position.
void SceneUI::SelectMode(LevelType mode) {
    PlayButtonSound();
    if (mode == currentMode) {
        return;
    }
    // Stored first because the tab looks and ShowTaskTip below read currentMode, not the argument.
    currentMode = mode;
    for (const engine::Ref<SceneTapItemUI>& tab : sceneTapItemUIs) {
        if (tab) {
            tab->UpdateData(tab->levelType == currentMode, tab->IsOpenNow());
        }
    }
    const bool isPvp = ModeData::IsPVP(mode);
    widgets::Show(levelRoot, mode == LevelType::Mission);
    widgets::Show(towerRootUI, mode == LevelType::Skyscraper);
    ShowTaskTip();
    widgets::Show(pvpUI, isPvp);
    if (isPvp && pvpUI) {
        pvpUI->InitUI(mode);
    } else if (mode == LevelType::Mission && levelScroll) {
        // The list has to hold its items before a cell in it can be selected.
        levelScroll->UpdateData(levelItems);
        SelectCurrentLevel(false);
    }
}

// Depends on both the mode and the unlock state, so it is called on a mode change and again by the
// unlock chain.
void SceneUI::ShowTaskTip() {
    widgets::Show(taskUITips, currentMode == LevelType::Mission &&
                                  FunctionState::IsUnlockFunction(FunctionType::TaskFun));
}

// Takes whatever mode MAIN_BackMainUI carries, PVP or not, then brings back the map side if the
// weapon panel was open.
void SceneUI::OpenPVPUI(LevelType type) {
    SelectMode(type);
    OnOpenMapUI();
}

void SceneUI::OnOpenMapUI() {
    PlayButtonSound();
    if (curClickState == ClickState::Map) {
        return;
    }
    curClickState = ClickState::Map;
    ShowPanels(false);
}

void SceneUI::ShowPanels(bool weaponPanel) {
    AdManager::SetBannerAdVisibled(!weaponPanel);
    // The start button stays in both states, because the same button first opens the weapon panel
    // and then starts the battle.
    widgets::Show(startGameBtn, true);
    widgets::Show(weaponUI, weaponPanel);
    widgets::Show(funContainer, !weaponPanel);
    widgets::Show(levelContainer, !weaponPanel);
    widgets::Show(playerInfoUIControl, !weaponPanel);
}

void SceneUI::OnOpenWeaponUI() {
    PlayButtonSound();
    if (curClickState == ClickState::Weapon) {
        return;
    }
    curClickState = ClickState::Weapon;
    ShowPanels(true);
    if (weaponUI) {
        // Closing the panel goes through OnOpenMapUI, which also sets curClickState back to Map.
        // If the panel only hid itself, the next start press would still count as the second one.
        weaponUI->onClose = [this] { OnOpenMapUI(); };
        weaponUI->ResetState(currentMode, currSelectLevel);
    }
    // Checked again here because the next start press now leads to the battle, so a guided level
    // can point at the button a second time.
    CheckLevelGuide();
}

void SceneUI::SelectCurrentLevel(bool forceUpdate) {
    if (levelScroll) {
        // Cells count from 0 and levels from 1: saved level 5 selects cell 4.
        levelScroll->SelectCell(SavedLevel() - 1, forceUpdate);
    }
}

void SceneUI::OnSelectChange(const LevelScrollItemData& item, bool) {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
    // Stored even for a level beyond the saved one; the lock is tested in OnStartGameBtn.
    currSelectLevel = item.Level;
    const int32_t current = SavedLevel();
    // Three or more levels away in either direction brings up the back button. With saved level
    // 10, selecting 8 to 12 hides it, while 7 or 13 shows it.
    const bool far = std::abs(item.Level - current) >= 3;
    widgets::Show(backToCurrentBtn, far);
    if (far && backToCurrentBtn) {
        // the arrow points the way back to the current level
        backToCurrentBtn->transform()->SetLocalScale(
            item.Level < current ? engine::Vector3(-1.0f, 1.0f, 1.0f) : engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

void SceneUI::OnBackToCurrent() {
    widgets::Show(backToCurrentBtn, false);
    SelectCurrentLevel(true);
}

void SceneUI::OnStartGameBtn() {
    PlayButtonSound();
    // A list still in motion can change currSelectLevel, so a press during the scroll is dropped.
    if (levelScroll && levelScroll->IsScrolling()) {
        return;
    }
    // Non-PVP modes refuse a level above the saved one and scroll back to it: with saved level 4,
    // level 4 may start and level 6 may not. releaseJumpLevel lifts this.
    if (!ModeData::IsPVP(currentMode) && SavedLevel() < currSelectLevel && !rules.releaseJumpLevel) {
        SelectCurrentLevel(true);
        FPSUIControl::Instance()->ShowTipsUI(
            MultiLanguage::Instance().GetWord(MultiLanguage::Config().LevelNotUnlocked));
        return;
    }
    // The first press opens the weapon panel once that function is unlocked, and the second, with
    // the state now Weapon, falls through to the start. While the function is locked, the first
    // press starts at once.
    if (curClickState != ClickState::Weapon && FunctionState::IsUnlockFunction(FunctionType::WeaponFun)) {
        OnOpenWeaponUI();
        return;
    }
    StartGame(true);
}

// With false no battle starts: the weapon panel is opened if it is not already, and its data is
// refreshed.
void SceneUI::StartGame(bool start) {
    if (!start) {
        OnOpenWeaponUI();
        if (weaponUI) {
            weaponUI->UpdateWeaponData();
        }
        return;
    }
    GameLog::Step("main menu: start pressed");
    if (!ModeData::IsPVP(currentMode)) {
        StartGameEvent(currSelectLevel, rules.defaultFaction);
        return;
    }
    const SceneType map = pvpUI ? pvpUI->GetCurrMapType() : SceneType::GameMain;
    // For PVP the level and faction come from the match screen's callback, not from
    // currSelectLevel and the default faction.
    FPSUIControl::Instance()->ShowMatchUI(
        PVPMatchMode::FiveVFive, map, currentMode,
        [this](int32_t level, FactionType faction) { StartGameEvent(level, faction); });
}

// Adds currentMode as it stands when this runs, which for PVP is when the match screen calls back.
void SceneUI::StartGameEvent(int32_t level, FactionType faction) {
    RequestStart(currentMode, level, faction);
}

void SceneUI::UpdatePlayModeOrder() {
    for (const engine::Ref<SceneTapItemUI>& tab : sceneTapItemUIs) {
        if (!tab) {
            continue;
        }
        engine::Ref<DynamicAlignItem> item = tab->GetComponent<DynamicAlignItem>();
        if (item) {
            // The sort key is the level that unlocks the tab's function, so one opening at level 5
            // gets 5; a tab without a function gets 1.
            item->ReOrderID =
                tab->functionType == FunctionType::None
                    ? 1
                    : FunctionState::GetUnlockFunctionLv(static_cast<int32_t>(tab->functionType));
        }
    }
    if (modeTabDynamicAlignment) {
        // Runs after all keys are written, and the realign after the reorder, since positions
        // follow from the final order.
        modeTabDynamicAlignment->ReOrderList();
        modeTabDynamicAlignment->Realign();
    }
}

void SceneUI::UpdateFunctionState() {
    const LocalData* saved = GlobalData::localData;
    if (saved != nullptr) {
        widgets::Show(starRedDot, saved->newStarRewardState.HasReward());
    }
    SetCharacterRedPoint();
    CheckShopRedPoint();
    // ShowFunctionButtons shows this button whenever the star function is unlocked. The unlock
    // chain calls this method later, so a button with no rewards left ends up hidden.
    if (saved != nullptr && saved->newStarRewardState.HasGotAllReward()) {
        widgets::Show(starRewardBtn, false);
    }
}

void SceneUI::SetCharacterRedPoint() {
    // TODO(issue 34): shown while the saved character record's red point is on.
    widgets::Show(characterRedDot, false);
}

// Claims of a day that has ended count as none, so the dot comes back after midnight.
void SceneUI::CheckShopRedPoint() {
    const StoreRewardDefine* row =
        GlobalData::tableData ? GlobalData::tableData->GetStoreRewardByID(StoreRewardAdRow) : nullptr;
    // The null tests come before IsAtLimit because the row is dereferenced for it; with no save or
    // no row the dot is hidden.
    widgets::Show(shopRedPoint,
                  GlobalData::localData != nullptr && row != nullptr && !store_reward::IsAtLimit(*row));
}

void SceneUI::OnClickSettingBtn() {
    FPSUIControl::Instance()->ShowPlayerInfoUI(PlayerInfoTabEnum::SettingTab, nullptr, false);
}

} // namespace game
