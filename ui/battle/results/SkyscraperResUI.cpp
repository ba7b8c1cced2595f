/*
 * Shows the result of a tower floor and reports which button the player chose. Awake wires the
 * buttons and collects the icons; ResetData then settles the floor, fills the widgets and stores
 * the callback for each opening. Every button ends in Close, which uses up that callback, so an
 * opening reports at most one choice.
 */
#include "ui/battle/results/SkyscraperResUI.h"

#include "battle/BattleData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/Utils.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/PlayerInfo.h"
#include "data/config/GameConstDefine.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"

#include <algorithm>

namespace game {

void SkyscraperResUI::Awake() {
    if (rewardRoot) {
        // The true argument includes inactive icons, which ResetData may have to show later.
        icons = rewardRoot->GetComponentsInChildren<GoodsIconItem>(true);
    }
    const std::vector<std::pair<engine::Ref<engine::Button>, std::function<void()>>> buttons{
        {nextBtn, [this] { Close(GameOverState::NextLevel); }},
        {backBtn, [this] { Close(overState); }},
        {relplayBtn, [this] { Close(GameOverState::SettingReplay); }},
        {upgradeBtn,
         [this] {
             // Set before Close so that the callback already sees the flag.
             BattleData::Settlement.IsPopUpUpgrade = true;
             Close(overState);
         }},
    };
    for (const auto& [button, action] : buttons) {
        if (button) {
            button->onClick.AddListener(action);
        }
    }
}

// Needs a non-empty callback, since Close returns early without one. Any state other than VBWin is
// drawn as a loss. Call it once per opening: it settles the floor as well as drawing it.
void SkyscraperResUI::ResetData(GameOverState state, std::function<void(GameOverState)> callback) {
    closeCallback = std::move(callback);
    overState = state;
    const bool won = state == GameOverState::VBWin;
    for (const auto& [button, shown] : {std::pair{nextBtn, won}, std::pair{backBtn, won},
                                        std::pair{relplayBtn, !won}, std::pair{upgradeBtn, !won}}) {
        if (button) {
            button->gameObject()->SetActive(shown);
        }
    }
    const LevelModeConfigData& mode = GlobalData::GetFunData(LevelType::Skyscraper);
    MultiLanguage& words = MultiLanguage::Instance();
    if (titleTxt) {
        titleTxt->SetText(words.GetWord(won ? mode.winLanguageID : mode.loseLanguageID));
        titleTxt->color = won ? mode.winTxtColor : mode.loseTxtColor;
    }
    result = BattleResSettlement::SettleTower(state);
    if (floorTxt) {
        const std::string floor = "<color=#" + Utils::ColorToHex(engine::Color32(engine::Color::red())) +
                                  ">" + std::to_string(result.floor) + "</color>";
        floorTxt->SetText(words.GetWord(1223, floor, std::to_string(GlobalData::constData->TowerMaxLevel)));
    }
    bool paidGold = false;
    for (size_t i = 0; i < icons.size(); ++i) {
        // With two rewards the first two icons are filled and the rest hidden, which also clears
        // icons left from an earlier opening.
        const bool filled = i < result.rewards.size();
        icons[i]->gameObject()->SetActive(filled);
        if (filled) {
            icons[i]->SetIcon(result.rewards[i].goods, result.rewards[i].count);
            paidGold = paidGold || (won && result.rewards[i].goods == GoodsType::Gold);
        }
    }
    if (paidGold) {
        // Sent once after the loop, however many gold rewards there are, and not at all after a
        // loss.
        vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, true, true);
    }
}

void SkyscraperResUI::Close(GameOverState chosen) {
    // Taken out before the release, because OnDisable clears closeCallback. A second press finds
    // it empty and does nothing.
    auto callback = std::move(closeCallback);
    closeCallback = nullptr;
    if (!callback) {
        return;
    }
    PoolManager::ReleaseObject(gameObject());
    callback(chosen);
}

} // namespace game
