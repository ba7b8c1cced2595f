#pragma once

#include "data/enums/FactionType.h"
#include "data/enums/FunctionType.h"
#include "data/enums/LevelType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "progression/screens/TaskUITips.h"
#include "progression/screens/TowerRootUI.h"
#include "ui/battle/animations/DynamicAlignmentUI.h"
#include "ui/menu/hub/LevelScrollView.h"
#include "ui/menu/hub/PlayerInfoUIControl.h"
#include "ui/menu/hub/PvPUI.h"
#include "ui/menu/hub/SceneTapItemUI.h"
#include "ui/menu/weapons/WeaponModelController.h"
#include "ui/menu/weapons/WeaponUI.h"
#include "ui/menu/widgets/GoldRootUI.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace game {

// Which panel the menu shows.
enum class ClickState : int32_t { None = 0, Map = 1, Weapon = 2, BattleReady = 3 };

// What the game's top layer tells the menu about its constants and debugging switches (the flow
// installs it at boot; the defaults are a new game's).
struct MenuHubRules {
    FactionType defaultFaction = FactionType::VB;
    int32_t signInRewardMax = 7;
    int32_t showMilitaryRankProgressLevel = 5;
    std::function<bool(LevelType)> isGuideLevel; // campaign at a guided level
    std::function<bool()> isShowRateApp;         // the saved level asks for a rating
    bool releaseJumpLevel = false;               // start may pick a locked level
};

// The main menu hub of the main scene, where every battle starts: the mode tabs, the campaign
// level list or the arena map list by mode, the start button, the weapon panel that takes the
// level area's place before a battle, the function buttons with their red dots and the player
// badge. Each showing plays the fly-ins of newly opened functions, the star fly animation and a
// chain of pop-ups. Owned by the scene flow (its child); the flow shows and hides it.
class SceneUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "SceneUI";
    static constexpr const char* TemplatePath = "UI/SceneUI";

    static inline MenuHubRules rules;

    // authored
    engine::Ref<LevelScrollView> levelScroll;
    engine::Ref<WeaponUI> weaponUI;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::GameObject> funContainer, levelContainer, levelRoot;
    engine::Ref<PvPUI> pvpUI;
    engine::Ref<engine::Button> weaponBtn, giftPackBtn, starRewardBtn, characterBtn, startGameBtn,
        backToCurrentBtn, settingBtn;
    engine::Ref<engine::GameObject> starRedDot, characterRedDot, shopRedPoint;
    engine::Ref<engine::Button> killModeBtn, towerModeBtn, pvpModeBtn, zombieModeBtn, meleeModeBtn,
        sniperModeBtn, eliminaModeBtn, personalModeBtn, blastingModeBtn;
    engine::Ref<PlayerInfoUIControl> playerInfoUIControl;
    engine::Ref<GoldRootUI> goldRootUI;
    engine::Ref<TaskUITips> taskUITips;       // campaign tab only, once the task function opens
    engine::Ref<TowerRootUI> towerRootUI;     // tower tab only
    engine::Ref<engine::GameObject> modeTabs; // the row of mode tabs

    // made when the menu wakes: the tab looks in child order, and the row that lines them up
    std::vector<engine::Ref<SceneTapItemUI>> sceneTapItemUIs;
    engine::Ref<DynamicAlignmentUI> modeTabDynamicAlignment;

    // the showcase cleared when hiding (set by the flow; may be empty)
    engine::Ref<WeaponModelController> weaponModel;

    // state
    std::function<void(LevelType, int32_t, FactionType)> onStartGame;
    LevelType currentMode = LevelType::None;
    ClickState curClickState = ClickState::None;
    int32_t currSelectLevel = 1;
    bool isFirstOpenUI = true;
    std::vector<LevelScrollItemData> levelItems;

    // shown and hidden by the flow
    // Nothing when already in that state; hiding clears the showcase; the banner follows.
    void SetActive(bool able);
    bool isShown() const;
    // Asks the flow for a battle; false when no request is installed.
    bool RequestStart(LevelType type, int32_t level, FactionType faction);

    // modes and panels
    void SelectMode(LevelType mode);
    void OpenPVPUI(LevelType type);
    void OnOpenMapUI();
    void OnOpenWeaponUI();
    void SelectCurrentLevel(bool forceUpdate);
    void OnSelectChange(const LevelScrollItemData& item, bool force);
    void OnBackToCurrent();
    void OnStartGameBtn();
    void StartGame(bool start);
    void StartGameEvent(int32_t level, FactionType faction);
    void UpdatePlayModeOrder();
    // Open, or the unlock-level toast and false.
    bool CheckFunlock(FunctionType function);

    // red dots
    void UpdateFunctionState();
    void SetCharacterRedPoint();
    void CheckShopRedPoint();

    // the chains run on each showing (SceneUIChains.cpp)
    void CheckFunction();
    void CheckPopUpChain();
    void CheckLevelGuide();
    void OnClickSettingBtn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = SceneUI;
        using engine::Field;
        return std::tuple{Field<&S::levelScroll>("levelScroll"),
                          Field<&S::weaponUI>("weaponUI"),
                          Field<&S::mainCanvas>("mainCanvas"),
                          Field<&S::funContainer>("funContainer"),
                          Field<&S::levelContainer>("levelContainer"),
                          Field<&S::levelRoot>("levelRoot"),
                          Field<&S::pvpUI>("pvpUI"),
                          Field<&S::weaponBtn>("weaponBtn"),
                          Field<&S::giftPackBtn>("giftPackBtn"),
                          Field<&S::starRewardBtn>("starRewardBtn"),
                          Field<&S::characterBtn>("characterBtn"),
                          Field<&S::startGameBtn>("startGameBtn"),
                          Field<&S::backToCurrentBtn>("backToCurrentBtn"),
                          Field<&S::settingBtn>("settingBtn"),
                          Field<&S::starRedDot>("starRedDot"),
                          Field<&S::characterRedDot>("characterRedDot"),
                          Field<&S::shopRedPoint>("shopRedPoint"),
                          Field<&S::killModeBtn>("killModeBtn"),
                          Field<&S::towerModeBtn>("towerModeBtn"),
                          Field<&S::pvpModeBtn>("pvpModeBtn"),
                          Field<&S::zombieModeBtn>("zombieModeBtn"),
                          Field<&S::meleeModeBtn>("meleeModeBtn"),
                          Field<&S::sniperModeBtn>("sniperModeBtn"),
                          Field<&S::eliminaModeBtn>("eliminaModeBtn"),
                          Field<&S::personalModeBtn>("personalModeBtn"),
                          Field<&S::blastingModeBtn>("blastingModeBtn"),
                          Field<&S::playerInfoUIControl>("playerInfoUIControl"),
                          Field<&S::goldRootUI>("goldRootUI"),
                          Field<&S::taskUITips>("taskUITips"),
                          Field<&S::towerRootUI>("towerRootUI"),
                          Field<&S::modeTabs>("modeTabs")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void AddButtons();
    void AlignModeTabs();
    // The weapon panel in place of the lists and function buttons, or the other way round.
    void ShowPanels(bool weaponPanel);
    void ShowFunctionButtons();
    void ShowTaskTip();
    // Plays the function's fly-in toward `target` when it opened since last shown, then `next`.
    void CheckUnlockFunCommon(FunctionType function, const engine::Ref<engine::GameObject>& target,
                              std::function<void()> next);
    void RunUnlockStep(std::size_t step);
    void RunPopUpStep(int32_t step);
    void PlayButtonSound() const;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners;
};

} // namespace game
