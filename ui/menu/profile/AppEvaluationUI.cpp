/*
 * Runs the app rating pop-up: InitUI hides the banner, fills the texts and wires the buttons, and
 * each button ends in CloseCommon, the rating one after opening the market page. The open flag
 * lets one closing through per InitUI, which restores the banner, returns the object to the pool
 * and runs the caller's callback.
 */
#include "ui/menu/profile/AppEvaluationUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "services/ads/AdManager.h"
#include "services/device/AppUtils.h"

#include <utility>

namespace game {

void AppEvaluationUI::InitUI(std::function<void()> onClose) {
    AdManager::SetBannerAdVisibled(false);
    onCloseEvt = std::move(onClose);
    open = true;
    if (EvaluationName) {
        EvaluationName->SetText(GameTitle);
    }
    if (EvaluationDesc) {
        EvaluationDesc->SetText(MultiLanguage::Instance().GetWord(DescWord));
    }
    Wire(true);
}

void AppEvaluationUI::Wire(bool on) {
    for (const auto& [button, handler] : {std::pair{starBtn, &AppEvaluationUI::GoToEvaluation},
                                          std::pair{cancelBtn, &AppEvaluationUI::ClosePanel},
                                          std::pair{closeBtn, &AppEvaluationUI::ClosePanel}}) {
        if (!button) {
            continue;
        }
        // Removing first keeps a repeated InitUI from adding the same handler twice.
        button->onClick.RemoveListener(this, handler);
        if (on) {
            button->onClick.AddListener(this, handler);
        }
    }
}

void AppEvaluationUI::GoToEvaluation() {
    if (!open) {
        return;
    }
    AppUtils::OpenAPPinMarket();
    CloseCommon();
}

void AppEvaluationUI::ClosePanel() {
    CloseCommon();
}

void AppEvaluationUI::CloseCommon() {
    if (!open) {
        return;
    }
    open = false;
    Wire(false);
    AdManager::SetBannerAdVisibled(true);
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
    // Moved to a local and run last, because the object is back in the pool by then and the
    // callback may open another panel.
    std::function<void()> callback = std::move(onCloseEvt);
    onCloseEvt = nullptr;
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback();
    }
}

void AppEvaluationUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
