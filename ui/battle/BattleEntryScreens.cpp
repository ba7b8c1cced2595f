// The battle entry and result screens on the opener: the arena weapon pick, match-making, the three result
// screens, the tower's buff choice and the prop pop-up. Without its template a result screen pays, settles
// and answers at once, so a battle can always be left.
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/match/MatchUI.h"
#include "ui/battle/pick/MatchSelectWeaponUI.h"
#include "ui/battle/prepare/BattleBuffUI.h"
#include "ui/battle/prepare/GetPropUI.h"
#include "ui/battle/results/BattleResSettlement.h"
#include "ui/battle/results/BattleResUI.h"
#include "ui/battle/results/MatchResUI.h"
#include "ui/battle/results/SkyscraperResUI.h"

#include <utility>

namespace game {

void FPSUIControl::ShowPVPSelectWeaponUI() {
    // The pick is a held overlay, so an earlier one is given up before its reference is
    // overwritten. Without this step the first pick could stay on screen with nothing left to hide
    // it by.
    HidePVPSelectWeaponUI();
    selectWeaponUI = SpawnScreen<MatchSelectWeaponUI>(&PreCreatedUIAssets::pvpSelectPrefab, "pvpSelectPrefab",
                                                      "MatchSelectWeaponUI");
    if (selectWeaponUI) {
        selectWeaponUI->InitSelectUI();
        return;
    }
    MatchSelectWeaponUI::ConfirmLoadout(); // no pick to show: the life starts with the match's weapons
}

void FPSUIControl::HidePVPSelectWeaponUI() {
    // A pick that closed itself is no longer active and is left alone; releasing it again would
    // give the same instance back twice.
    if (selectWeaponUI && selectWeaponUI->isActive) {
        selectWeaponUI->ReleaseSelectUI();
    }
    // Cleared in both cases, so a later call cannot act on an instance that has gone back to the
    // pool.
    selectWeaponUI = nullptr;
}

// No match-making screen: no match starts (as on backing out).
void FPSUIControl::ShowMatchUI(PVPMatchMode mode, SceneType map, LevelType modeType,
                               std::function<void(int32_t, FactionType)> callback) {
    if (engine::Ref<MatchUI> screen =
            SpawnScreen<MatchUI>(&PreCreatedUIAssets::matchUI, "matchUI", "MatchUI")) {
        // The screen takes over the callback. When the spawn fails, the callback is dropped
        // uncalled, unlike in the result screens below.
        screen->InitData(mode, map, modeType, std::move(callback));
    }
}

void FPSUIControl::ShowKillBattleResUI(GameOverState state, StateCallback callback) {
    if (engine::Ref<BattleResUI> screen = SpawnScreen<BattleResUI>(&PreCreatedUIAssets::killBattleResPrefab,
                                                                   "killBattleResPrefab", "BattleResUI")) {
        // From here the screen owns the settlement and the answer. Falling through would settle
        // the same battle a second time, and with a callback that has already been moved from.
        screen->ResetData(state, std::move(callback));
        return;
    }
    // Computed once, then used for both the settlement and the answer, so the two cannot disagree.
    CampaignResult result = BattleResSettlement::ComputeCampaign(state);
    BattleResSettlement::SettleCampaign(result);
    if (callback) {
        // The answer is rebuilt from the computed result and `state` is not passed through: a win
        // answers VBWin, everything else TERWin. The arena and tower fallbacks below answer
        // `state` unchanged.
        callback(result.isWin ? GameOverState::VBWin : GameOverState::TERWin);
    }
}

void FPSUIControl::ShowPVPBattleResUI(GameOverState state, StateCallback callback) {
    if (engine::Ref<MatchResUI> screen = SpawnScreen<MatchResUI>(&PreCreatedUIAssets::pvpBattleResPrefab,
                                                                 "pvpBattleResPrefab", "MatchResUI")) {
        screen->InitMathchRes(state, std::move(callback));
        return;
    }
    BattleResSettlement::SettleArena(BattleResSettlement::ComputeArena(state));
    if (callback) {
        callback(state);
    }
}

void FPSUIControl::ShowSkyscraperResUI(GameOverState state, StateCallback callback) {
    if (engine::Ref<SkyscraperResUI> screen = SpawnScreen<SkyscraperResUI>(
            &PreCreatedUIAssets::skyscraperResPrefab, "skyscraperResPrefab", "SkyscraperResUI")) {
        screen->ResetData(state, std::move(callback));
        return;
    }
    // The tower settles straight from the state, with no computed result in between.
    BattleResSettlement::SettleTower(state);
    if (callback) {
        callback(state);
    }
}

void FPSUIControl::ShowBattleBuffUI(Callback closeCallback) {
    if (engine::Ref<BattleBuffUI> screen = SpawnScreen<BattleBuffUI>(&PreCreatedUIAssets::battleBuffUIPrefab,
                                                                     "battleBuffUIPrefab", "BattleBuffUI")) {
        screen->SetCloseCallback(std::move(closeCallback));
        return;
    }
    // Sent before the callback, so the caller goes on only after the buff update has been
    // announced.
    vp_GlobalEvent<>::Send(EventData::MODE_UpdateBuff); // no choice: the floor starts with its debuffs
    if (closeCallback) {
        closeCallback();
    }
}

void FPSUIControl::ShowGetPropUI(FPSPropType type, Callback closeCallBack, int32_t count) {
    engine::Ref<GetPropUI> popup =
        SpawnScreen<GetPropUI>(&PreCreatedUIAssets::getPropUI, "getPropUI", "GetPropUI");
    if (!popup) {
        // Without the pop-up the close is answered at once, so a caller waiting for it does not
        // hang; `type` and `count` then go unused.
        if (closeCallBack) {
            closeCallBack();
        }
        return;
    }
    popup->InitUI(type, std::move(closeCallBack), count);
}

} // namespace game
