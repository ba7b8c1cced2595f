/*
 * Drives the game as a chain of asynchronous steps: a battle request stores what to play, tries an
 * ad, preloads the mode's assets, fills BattleData and loads the battle's scene, and the end
 * callback loads the main scene again. The preload and scene callbacks carry no arguments, so the
 * current* fields hold the request between steps and must be written before a step starts.
 * Callbacks reach the object through the static Instance and do nothing once it is cleared.
 */
#include "flow/control/FPSGameControl.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleControl.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/PlayerInfo.h"
#include "data/preload/AssetsData.h"
#include "data/records/FunctionState.h"
#include "data/save/LocalData.h"
#include "flow/boot/DevelopmentBattle.h"
#include "flow/boot/DevelopmentShowcase.h"
#include "flow/boot/GameData.h"
#include "flow/boot/Global.h"
#include "flow/screens/LoadingUI.h"
#include "progression/FPSTaskControl.h"
#include "services/analytics/GAM.h"
#include "services/analytics/LogLevelResult.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/hub/SceneUI.h"
#include "ui/menu/weapons/WeaponBakeLight.h"
#include "ui/menu/weapons/WeaponModelController.h"

#include <string>

namespace game {

void FPSGameControl::Awake() {
    // Returning here keeps a second copy from replacing Instance and the menu's start handler.
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = engine::Ref<FPSGameControl>::From(this);
    DontDestroyOnLoad(gameObject());
    if (sceneUI) {
        sceneUI->onStartGame = [](LevelType type, int32_t level, FactionType faction) {
            if (Instance) {
                Instance->OnTryStartBattle(type, level, faction);
            }
        };
    }
}

void FPSGameControl::OnDestroy() {
    // The copy discarded by Awake may also pass through here, and it must not clear the surviving
    // object's Instance.
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

void FPSGameControl::FirstEnterGame() {
    WeaponBakeLight::Instance()->Init();
    FunctionState::CheckFunctionState();
    FPSTaskControl::Instance()->InitTaskUITipsData();
    LocalData& saved = *Global::localData;
    if (const std::optional<DevelopmentBattle> battle = DevelopmentBattle::Take()) {
        if (!battle->Prepare()) {
            return; // refused: the executable stops
        }
        const bool arena = ModeData::IsPVP(battle->mode);
        // An arena mode or a level of 0 takes the saved level: with currLevel 3, a non-arena
        // request for level 0 starts level 3, while one for level 7 starts level 7.
        OnTryStartBattle(battle->mode, arena || battle->level == 0 ? saved.currLevel : battle->level,
                         FactionType::VB);
        return;
    }
    // The menu stand-in's backdrop would hide the stage: a showcase stands in for the menu (and,
    // being asked for, for the first entry's battle too).
    if (const std::optional<std::string> showcase = DevelopmentShowcase::Take(); showcase && WeaponModel) {
        DevelopmentShowcase::Show(*WeaponModel, *showcase);
        return;
    }
    if (!saved.isFirstEnter) {
        sceneUI->SetActive(true);
        return;
    }
    // The flag is cleared before the battle is requested, so seeing the menu at the next launch
    // does not depend on finishing level 1.
    saved.SaveFirstEnter(false);
    OnTryStartBattle(LevelType::Mission, 1, FactionType::VB);
}

void FPSGameControl::OnTryStartBattle(LevelType type, int32_t level, FactionType faction) {
    currentFaction = faction;
    currentLevel = level;
    currentMode = type;
    GameLog::Step("battle requested: " + EnumName(type) + " " + std::to_string(level) + " " +
                  EnumName(faction));
    sceneUI->SetActive(false);
    // Needs currentMode from above to pick the ad type. The ad gets no callback, and loading
    // starts without waiting for its result.
    TryPlayAd(true);
    LoadAssets();
}

void FPSGameControl::OnBattleEnd(GameOverState state) {
    // Stored before the load because OnBackToMain, through TryPlayAd, reads it once the main scene
    // is in.
    currentState = state;
    LoadLevelScene(SceneType::GameMain);
}

void FPSGameControl::TryPlayAd(bool startAd) {
    // A start ad is tried whatever the last result was; a quit ad is tried only while the stored
    // end state is None.
    if (!startAd && currentState != GameOverState::None) {
        return;
    }
    const LevelModeConfigData& settings = Global::GetFunData(currentMode);
    const auto type = static_cast<LogAdType>(startAd ? settings.startAdType : settings.quitAdType);
    FPSUIControl::Instance()->TryShowInterstitialAd(type, nullptr, false);
}

void FPSGameControl::LoadAssets() {
    ShowLoading(true);
    AssetsData::PreLoad(
        currentMode,
        [] {
            if (Instance) {
                Instance->LoadAssetsComplete();
            }
        },
        true);
}

void FPSGameControl::LoadAssetsComplete() {
    // Must come first: the scene to load is read from the battle data prepared here.
    BattleData::InitData(currentMode, currentLevel, currentFaction);
    LoadLevelScene(BattleData::Mode.playScene);
}

void FPSGameControl::LoadLevelScene(SceneType scene) {
    // OnSceneLoadEnd tells a return to the menu from a battle start by this field alone.
    currentScene = scene;
    ShowLoading(true);
    GameLog::Step("scene load: " + EnumName(scene));
    AssetsData::StartLoadingScene(
        scene, GameData::LoadSceneWaitTime,
        [] {
            if (Instance) {
                Instance->OnSceneLoadEnd();
            }
        },
        nullptr);
}

void FPSGameControl::OnSceneLoadEnd() {
    ShowLoading(false);
    GameLog::Step("scene loaded: " + EnumName(currentScene));
    if (currentScene == SceneType::GameMain) {
        OnBackToMain();
    } else {
        OnBattleStart();
    }
}

void FPSGameControl::OnBattleStart() {
    // The menu's model is kept across scene loads along with this object, so it has to be hidden
    // for the battle.
    if (WeaponModel) {
        WeaponModel->SetActive(false);
    }
    WeaponBakeLight::Instance()->SetLight(currentScene, true);
    const auto& mode = BattleData::Mode;
    GAM::LogBattleStart(mode.playMode, LogLevelResult::start, mode.playLevel);
    GameLog::Step("battle start: " + EnumName(mode.playMode) + " " + std::to_string(mode.playLevel));
    FPSBattleControl::Instance()->Init([](GameOverState state) {
        if (Instance) {
            Instance->OnBattleEnd(state);
        }
    });
}

void FPSGameControl::OnBackToMain() {
    WeaponBakeLight::Instance()->SetLight(currentScene, false);
    sceneUI->SetActive(true);
    Global::localData->SaveDataBackLoadScene();
    TryPlayAd(false);
}

void FPSGameControl::ShowLoading(bool show) {
    // Without a loading screen the flow still runs, with nothing shown.
    if (!loadingUI) {
        return;
    }
    loadingUI->owner().SetActive(show);
    if (show) {
        loadingUI->InitProgress(0.0f, 1.0f);
    }
}

} // namespace game
