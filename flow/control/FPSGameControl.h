#pragma once

#include "battle/GameOverState.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "platform/engine/core/Behaviour.h"
#include "ui/menu/hub/SceneUI.h"
#include "ui/menu/weapons/WeaponModelController.h"

#include <cstdint>

namespace game {

class LoadingUI;

// The game's outer loop: it moves the player between the main scene with its menu and a
// battle's scene. Entered once from the splash (`FirstEnterGame`); then the menu asks it for a
// battle (`OnTryStartBattle`) and the battle controller hands the battle back (`OnBattleEnd`).
// One instance, made with the main scene and kept across scene loads; a second copy destroys
// its own object. It owns the menu's showcase and the loading screen (its children).
class FPSGameControl : public engine::Behaviour {
public:
    static inline engine::Ref<FPSGameControl> Instance;

    engine::Ref<WeaponModelController> WeaponModel;
    engine::Ref<SceneUI> sceneUI;
    engine::Ref<LoadingUI> loadingUI;

    SceneType currentScene = SceneType::GameMain;
    GameOverState currentState = GameOverState::None;
    LevelType currentMode = LevelType::None;
    int32_t currentLevel = -1;
    FactionType currentFaction = FactionType::VB;

    void Awake() override;
    void OnDestroy() override;

    // The splash's hand-over, once per run: a battle asked for with the development option
    // starts at once; otherwise the very first launch goes straight into campaign level 1 and
    // later launches show the menu.
    void FirstEnterGame();
    void OnTryStartBattle(LevelType type, int32_t level, FactionType faction);
    // The battle controller's end callback.
    void OnBattleEnd(GameOverState state);

private:
    void TryPlayAd(bool startAd);
    void LoadAssets();
    void LoadAssetsComplete();
    void LoadLevelScene(SceneType scene);
    void OnSceneLoadEnd();
    void OnBattleStart();
    void OnBackToMain();
    void ShowLoading(bool show);
};

} // namespace game
