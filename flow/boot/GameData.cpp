/*
 * Fills the tunable constants at boot and answers small questions about the saved level, which is
 * read afresh from Global::localData at each call.
 */
#include "flow/boot/GameData.h"

#include "core/language/MultiLanguage.h"
#include "data/save/LocalData.h"
#include "flow/boot/Global.h"
#include "services/abtest/ABTesting.h"

#include <algorithm>

namespace game {

namespace {

// The saved current level; 0 before the saved game exists, so level rules read "not yet".
int32_t SavedCurrentLevel() {
    return Global::localData != nullptr ? Global::localData->currLevel : 0;
}

} // namespace

void GameData::InitData() {
    IsControlGrounp = ABTesting::Has(ABTestingType::CtrlGroup);
    // From here to the last default, the values repeat the header's initial ones, so running
    // InitData again undoes changes made to them meanwhile.
    AutoGuidePlayLevelMax = 3;
    ShowBannerAdLevel = 2;
    ShowInterstitialAdLevel = 2;
    ShowRateAppLevel = {20, 50, 100, 200, 300, 400, 500, 590};
    ShowMilitaryRankProgressLevel = 5;
    NewPlayerLevel = 10;
    LoadSceneWaitTime = 1.0f;
    DefaultPlayerID = 1'000'000;
    DefaultLevel = 1;
    DefaultFloor = 1;
    DefaultPlayerGold = 0;
    DefaultKillCount = 0;
    DefaultPlayerName = "Player";
    DefaultMusicVolume = 1.0f;
    DefaultRotateSpeed = 16.0f;
    DefaultSniperSpeed = 10.0f;
    DefaultFireRotateSpeed = 70.0f;
    DefaultAutoLock = true;
    DefaultAutoFire = false;
    DefaultPlayerCountry = MultiLanguage::Instance().GetCountryType();
}

bool GameData::IsGuideLevel(LevelType mode) {
    int32_t level = SavedCurrentLevel();
    // The lower bound keeps out the 0 that stands for no saved game; with the limit at 3, level 3
    // still counts and level 4 does not.
    return mode == LevelType::Mission && level >= 1 && level <= AutoGuidePlayLevelMax;
}

bool GameData::IsShowRateApp() {
    // Only exact levels match: 20 does, 21 does not.
    return std::ranges::find(ShowRateAppLevel, SavedCurrentLevel()) != ShowRateAppLevel.end();
}

std::string GameData::GetAIFactionTag(FactionType faction) {
    return std::string(AIFactionTag(faction));
}

} // namespace game
