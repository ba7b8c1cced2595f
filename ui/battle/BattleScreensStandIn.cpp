/*
 * Serves the battle's screen requests in three ways. Touch overlay and drag pad calls go on to
 * FPSUIControl, with flags noting what was asked for. Result screens and the buff choice are
 * spawned from their own template paths, with a fallback that settles or announces first and then
 * answers. The revive offer and the weapon pick have no screen here and are played out by delayed
 * calls. The battle's outcome is read from BattleData::Mode at the time of each call, since
 * callers pass only a callback.
 */
#include "ui/battle/BattleScreensStandIn.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/singletons/Game.h"
#include "core/framework/utils/EnumNames.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/prepare/BattleBuffUI.h"
#include "ui/battle/results/BattleResSettlement.h"
#include "ui/battle/results/BattleResUI.h"
#include "ui/battle/results/MatchResUI.h"
#include "ui/battle/results/ScreenSpawn.h"
#include "ui/battle/results/SkyscraperResUI.h"

#include <utility>

namespace game {

BattleScreensStandIn& BattleScreensStandIn::Installed() {
    // Built on the first call and shared by all later ones, so the flags and the running pick are
    // the same for whoever asks.
    static BattleScreensStandIn screens;
    return screens;
}

void BattleScreensStandIn::ShowBattleInputUI() {
    // The flag records the request: it is set even if the overlay then cannot be spawned.
    battleInputShown = true;
    FPSUIControl::ShowBattleInputUI();
}

void BattleScreensStandIn::HideBattleInputUI() {
    battleInputShown = false;
    FPSUIControl::HideBattleInputUI();
}

void BattleScreensStandIn::SetBattleInputUIActive(bool able) {
    // Kept apart from `battleInputShown`: hiding the overlay does not reset this flag.
    battleInputActive = able;
    FPSUIControl::SetBattleInputUIActive(able);
}

void BattleScreensStandIn::ShowBattleFollowUI() {
    FPSUIControl::ShowBattleFollowUI();
}

void BattleScreensStandIn::HideBattleFollowUI() {
    FPSUIControl::HideBattleFollowUI();
}

// Without its template a result screen cannot show: the battle is paid, settled and left at once.
void BattleScreensStandIn::ShowKillBattleResUI(CloseCallback onClose) {
    FPSUIControl::OpenScreen("BattleResUI");
    if (engine::Ref<BattleResUI> screen = SpawnScreen<BattleResUI>(BattleResUI::TemplatePath)) {
        screen->ResetData(BattleData::Mode.state, std::move(onClose));
        return;
    }
    CampaignResult result = BattleResSettlement::ComputeCampaign(BattleData::Mode.state);
    BattleResSettlement::SettleCampaign(result);
    // Answered last, after the settlement. `onClose` must hold a function, as calling an empty
    // std::function throws std::bad_function_call.
    onClose(result.isWin ? GameOverState::VBWin : GameOverState::TERWin);
}

void BattleScreensStandIn::ShowSkyscraperResUI(CloseCallback onClose) {
    FPSUIControl::OpenScreen("SkyscraperResUI");
    if (engine::Ref<SkyscraperResUI> screen = SpawnScreen<SkyscraperResUI>(SkyscraperResUI::TemplatePath)) {
        screen->ResetData(BattleData::Mode.state, std::move(onClose));
        return;
    }
    BattleResSettlement::SettleTower(BattleData::Mode.state);
    onClose(BattleData::Mode.state);
}

void BattleScreensStandIn::ShowPVPBattleResUI(CloseCallback onClose) {
    FPSUIControl::OpenScreen("MatchResUI");
    if (engine::Ref<MatchResUI> screen = SpawnScreen<MatchResUI>(MatchResUI::TemplatePath)) {
        screen->InitMathchRes(BattleData::Mode.state, std::move(onClose));
        return;
    }
    BattleResSettlement::SettleArena(BattleResSettlement::ComputeArena(BattleData::Mode.state));
    onClose(BattleData::Mode.state);
}

void BattleScreensStandIn::ShowConfirmUI(std::function<void(bool)> onClose) {
    FPSUIControl::OpenScreen("ConfirmUI");
    const bool answer = reviveAnswer.value_or(false);
    // With the defaults, an unset answer declines after 5 s, as if the offer ran out; an answer
    // set to true accepts after 1 s, as if a button were pressed.
    const float wait = reviveAnswer.has_value() ? closeSeconds : reviveSeconds;
    // The answer is captured by value, so changing `reviveAnswer` later affects the next offer,
    // not the one already waiting.
    Game::DelayedCall([onClose = std::move(onClose), answer] { onClose(answer); }, wait);
}

void BattleScreensStandIn::ShowBattleBuffUI(std::function<void()> onClose) {
    FPSUIControl::OpenScreen("BattleBuffUI");
    if (engine::Ref<BattleBuffUI> screen = SpawnScreen<BattleBuffUI>(BattleBuffUI::TemplatePath)) {
        screen->SetCloseCallback(std::move(onClose));
        return;
    }
    vp_GlobalEvent<>::Send(EventData::MODE_UpdateBuff); // no choice: the floor starts with its debuffs
    onClose();
}

void BattleScreensStandIn::ShowPVPSelectWeaponUI() {
    // Cancels a pick still waiting, so two timers cannot both arm the player.
    HidePVPSelectWeaponUI();
    FPSUIControl::OpenScreen("MatchSelectWeaponUI");
    // The handle is kept so that hiding can cancel the pick and `isWeaponPickOpen` can report it.
    weaponPick = Game::DelayedCall(
        [] {
            GameLog::Step("weapon pick: " + EnumName(MatchData::CurrentMainWeapon) + " " +
                          EnumName(MatchData::CurrentSniperWeapon) + " " +
                          EnumName(MatchData::CurrentShotGunWeapon) + " " +
                          EnumName(MatchData::CurrentMeleeWeapon));
            // Looked up when the timer fires, not when the pick opens, so a player must exist at
            // that later moment.
            FPSPlayerControl& player = *FPSPlayerControl::Instance();
            player.playerWeaponMgr->PvpSelectWeapon();
            // Switched on only now, so the protection begins when the pick ends and none of it is
            // spent while choosing.
            player.SetImmortal(true);
        },
        static_cast<float>(MatchData::SelectWepaponTime));
}

void BattleScreensStandIn::HidePVPSelectWeaponUI() {
    // Cancelling leaves the loadout unconfirmed: the delayed arming and protection do not run.
    Game::CancelCall(weaponPick);
    weaponPick = {};
}

void BattleScreensStandIn::TryShowInterstitialAd(LogAdType type) {
    // No callback and no pause: the battle does not wait for the advertisement to end.
    FPSUIControl::TryShowInterstitialAd(type, nullptr, false);
}

} // namespace game
