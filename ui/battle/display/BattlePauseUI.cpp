/*
 * Freezes the game while the pause panel is up and turns the player's choice into one closing
 * step. InitData stops time and sets up the panel, and must run after the panel is spawned. The
 * replay, home and continue buttons don't close the panel themselves: they call the screen opener,
 * which drops its reference and then calls CloseUI. CloseUI restores time, sends the event for the
 * close type and releases the panel.
 */
#include "ui/battle/display/BattlePauseUI.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleControl.h"
#include "battle/GameOverState.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/singletons/Game.h"
#include "core/framework/utils/AnimationUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "ui/battle/FPSUIControl.h"

namespace game {

void BattlePauseUI::InitData() {
    open = true;
    engine::Time::SetTimeScale(0.0f);
    if (uiAni) {
        // The popup routine runs on Game, not on this panel, so it has to be cancelled by hand
        // here and in CloseUI.
        Game::CancelCall(uiAniCor);
        uiAniCor = Game::Instance()->StartCoroutine(AnimationUtils::PlayAnimation(uiAni, PopupClip, nullptr));
    }
    // Both outcomes are written out because a pooled panel may still carry the lock from an
    // earlier battle.
    const bool arena = BattleData::Mode.IsPVPMode;
    if (replayCanvas) {
        replayCanvas->interactable = !arena;
        replayCanvas->alpha = arena ? LockedReplayAlpha : 1.0f;
    }
    if (replayBtn) {
        replayBtn->interactable = !arena;
    }
}

void BattlePauseUI::CloseUI(SettingCloseType type) {
    if (!open) {
        return;
    }
    // Cleared before the events go out, so a handler that closes the panel again stops at the
    // check above.
    open = false;
    Game::CancelCall(uiAniCor);
    uiAniCor = {};
    engine::Time::SetTimeScale(1.0f);
    switch (type) {
    case SettingCloseType::Close:
        vp_GlobalEvent<>::Send(EventData::INPUT_UpdateAttackBtnAble);
        break;
    case SettingCloseType::Replay:
        vp_GlobalEvent<GameOverState>::Send(FPSBattleControl::CheckGameOverEvent,
                                            GameOverState::SettingReplay);
        break;
    case SettingCloseType::Home:
        vp_GlobalEvent<GameOverState>::Send(FPSBattleControl::CheckGameOverEvent, GameOverState::SettingHome);
        break;
    case SettingCloseType::None:
        break;
    }
    PoolManager::ReleaseObject(gameObject());
}

// buttons

void BattlePauseUI::OnEnable() {
    Wire(true);
}

void BattlePauseUI::OnDisable() {
    Wire(false);
}

void BattlePauseUI::Wire(bool on) {
    for (const auto& [button, handler] :
         {std::pair{settingBtn, &BattlePauseUI::OnSetting}, std::pair{replayBtn, &BattlePauseUI::OnReplay},
          std::pair{homeBtn, &BattlePauseUI::OnHome}, std::pair{continueBtn, &BattlePauseUI::OnContinue}}) {
        if (!button) {
            continue;
        }
        // Removing first keeps one registration per handler even if Wire(true) runs twice.
        button->onClick.RemoveListener(this, handler);
        if (on) {
            button->onClick.AddListener(this, handler);
        }
    }
}

// The settings tab opens over the panel; the game stays frozen.
void BattlePauseUI::OnSetting() {
    FPSUIControl::Instance()->ShowPlayerInfoUI(PlayerInfoTabEnum::SettingTab, nullptr, true);
}

void BattlePauseUI::OnReplay() {
    if (!BattleData::Mode.IsPVPMode) {
        FPSUIControl::Instance()->HideSettingUI(SettingCloseType::Replay);
    }
}

void BattlePauseUI::OnHome() {
    FPSUIControl::Instance()->HideSettingUI(SettingCloseType::Home);
}

void BattlePauseUI::OnContinue() {
    FPSUIControl::Instance()->HideSettingUI(SettingCloseType::Close);
}

void BattlePauseUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
