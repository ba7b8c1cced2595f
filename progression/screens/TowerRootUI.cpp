/*
 * Fills the tower panel's texts from the saved game and the configuration, and ties the reward
 * button to the reward list. InitUI attaches the click listener and then runs UpdateUI, which can
 * also be called alone to redraw the texts; UnInit detaches the listener. The stored listener id
 * pairs the two, so a repeated call of either adds or removes nothing.
 */
#include "progression/screens/TowerRootUI.h"

#include "battle/BattleBuffState.h"
#include "core/framework/utils/StrExt.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/config/GameConstDefine.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "ui/battle/FPSUIControl.h"

#include <string>

namespace game {

namespace {

constexpr int32_t FloorOfWord = 1223; // "Floor {0}/{1}"

} // namespace

void TowerRootUI::InitUI() {
    if (awardBtn && awardListener == 0) {
        awardListener = awardBtn->onClick.AddListener([] { FPSUIControl::Instance()->ShowTowerRewardUI(); });
    }
    UpdateUI();
}

void TowerRootUI::UpdateUI() {
    if (currentFloor) {
        // Without a saved game the panel shows floor 1, and without the constants a count of 0.
        const int32_t floor = GlobalData::localData != nullptr ? GlobalData::localData->currFloor : 1;
        const int32_t floors = GlobalData::constData != nullptr ? GlobalData::constData->TowerMaxLevel : 0;
        currentFloor->SetText(StrExt::Format(
            MultiLanguage::Instance().GetWord(FloorOfWord),
            BattleBuffState::GetParamColor(std::to_string(floor), engine::Color{1.0f, 0.0f, 0.0f, 1.0f}),
            floors));
    }
    // a menu built without content (the controls tool) has no mode data to describe
    if (des && GlobalData::assets && GlobalData::assets->playerData) {
        des->SetText(
            MultiLanguage::Instance().GetWord(GlobalData::GetFunData(LevelType::Skyscraper).descLanguageID));
    }
}

void TowerRootUI::UnInit() {
    if (awardBtn && awardListener != 0) {
        awardBtn->onClick.RemoveListener(awardListener);
    }
    // Cleared even when the button is gone, so that a later InitUI can attach again.
    awardListener = 0;
}

} // namespace game
