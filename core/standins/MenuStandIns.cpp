/*
 * Shows and hides the menu objects, turns a touch into a start request, and works out which
 * functions the saved level has unlocked. A new touch goes from Update to RequestStart, which
 * hands the mode, level and faction to the onStartGame handler. The saved data is reached through
 * Global and may be null, so Update and CheckFunctionState leave early without it.
 */
#include "core/standins/MenuStandIns.h"

#include "core/flow/boot/GameData.h"
#include "core/flow/boot/Global.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/utils/EnumNames.h"
#include "data/config/Config.h"
#include "data/enums/FunctionType.h"
#include "platform/engine/input/Input.h"
#include "services/ads/AdManager.h"

namespace game {

void WeaponModelControllerStandIn::SetActive(bool able) {
    if (able == active) {
        return;
    }
    active = able;
    owner().SetActive(able);
}

void SceneUIStandIn::SetActive(bool able) {
    // Compares with the object's own active state instead of a stored flag, so a change made
    // directly on the object is taken into account.
    if (able == isShown()) {
        return;
    }
    // The model is cleared while the menu object is still active, ahead of the deactivation below.
    if (!able && weaponModel) {
        weaponModel->Clear();
    }
    AdManager::SetBannerAdVisibled(able);
    owner().SetActive(able);
    GameLog::Step(able ? "main menu shown" : "main menu hidden");
}

bool SceneUIStandIn::isShown() const {
    return owner().activeSelf();
}

void SceneUIStandIn::Update() {
    if (Global::localData == nullptr) {
        return;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            GameLog::Step("main menu: start pressed");
            RequestStart(LevelType::Mission, Global::localData->currLevel, GameData::DefaultFaction);
            // Leaves after the first new touch, so several fingers landing in one frame make one
            // request.
            return;
        }
    }
}

bool SceneUIStandIn::RequestStart(LevelType type, int32_t level, FactionType faction) {
    // Without a handler nothing is started, and false tells the caller so.
    if (!onStartGame) {
        return false;
    }
    onStartGame(type, level, faction);
    return true;
}

void WeaponBakeLightStandIn::SetLight(SceneType type, bool able) {
    if (able) {
        litScene = type;
    } else {
        litScene.reset();
    }
}

void FunctionStateStandIn::CheckFunctionState() {
    LocalData* saved = Global::localData;
    if (saved == nullptr || !Global::tableData) {
        return;
    }
    for (FunctionType type : EnumValues<FunctionType>()) {
        const int32_t id = static_cast<int32_t>(type);
        if (id == 0) {
            continue;
        }
        const FunctionUnlockDefine* row = Global::tableData->GetFunctionUnlockByID(id, nullptr);
        // Written for locked functions as well, so an old true does not survive. With an unlock
        // level of 5, level 4 gives false and level 5 gives true; a function without a row stays
        // locked.
        saved->functionState.firstOpenState[id] =
            row != nullptr && saved->currLevel >= row->NormalUnlockLevelID;
    }
    saved->SaveFunctionState();
}

} // namespace game
