#include "ui/battle/BattleScreensStandIn.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/singletons/Game.h"
#include "core/framework/utils/EnumNames.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/results/BattleResSettlement.h"

#include <utility>

namespace game {

BattleScreensStandIn& BattleScreensStandIn::Installed() {
    static BattleScreensStandIn screens;
    return screens;
}

void BattleScreensStandIn::CloseLater(CloseCallback onClose, GameOverState state) const {
    Game::DelayedCall([onClose = std::move(onClose), state] { onClose(state); }, closeSeconds);
}

void BattleScreensStandIn::ShowBattleInputUI() {
    battleInputShown = true;
    FPSUIControl::ShowBattleInputUI();
}

void BattleScreensStandIn::HideBattleInputUI() {
    battleInputShown = false;
    FPSUIControl::HideBattleInputUI();
}

void BattleScreensStandIn::SetBattleInputUIActive(bool able) {
    battleInputActive = able;
    FPSUIControl::SetBattleInputUIActive(able);
}

void BattleScreensStandIn::ShowBattleFollowUI() {
    FPSUIControl::ShowBattleFollowUI();
}

void BattleScreensStandIn::HideBattleFollowUI() {
    FPSUIControl::HideBattleFollowUI();
}

void BattleScreensStandIn::ShowKillBattleResUI(CloseCallback onClose) {
    FPSUIControl::OpenScreen("KillBattleResUI");
    CampaignResult result = BattleResSettlement::ComputeCampaign(BattleData::Mode.state);
    BattleResSettlement::SettleCampaign(result);
    CloseLater(std::move(onClose), result.isWin ? GameOverState::NextLevel : GameOverState::SettingHome);
}

void BattleScreensStandIn::ShowSkyscraperResUI(CloseCallback onClose) {
    FPSUIControl::OpenScreen("SkyscraperResUI");
    const TowerResult result = BattleResSettlement::SettleTower(BattleData::Mode.state);
    CloseLater(std::move(onClose), result.isWin ? GameOverState::NextLevel : GameOverState::SettingHome);
}

void BattleScreensStandIn::ShowPVPBattleResUI(CloseCallback onClose) {
    FPSUIControl::OpenScreen("PVPBattleResUI");
    BattleResSettlement::SettleArena(BattleResSettlement::ComputeArena(BattleData::Mode.state));
    CloseLater(std::move(onClose), GameOverState::SettingHome);
}

void BattleScreensStandIn::ShowConfirmUI(std::function<void(bool)> onClose) {
    FPSUIControl::OpenScreen("ConfirmUI");
    const bool answer = reviveAnswer.value_or(false);
    const float wait = reviveAnswer.has_value() ? closeSeconds : reviveSeconds;
    Game::DelayedCall([onClose = std::move(onClose), answer] { onClose(answer); }, wait);
}

void BattleScreensStandIn::ShowBattleBuffUI(std::function<void()> onClose) {
    FPSUIControl::OpenScreen("BattleBuffUI");
    Game::DelayedCall(std::move(onClose), closeSeconds);
}

void BattleScreensStandIn::ShowPVPSelectWeaponUI() {
    HidePVPSelectWeaponUI();
    FPSUIControl::OpenScreen("MatchSelectWeaponUI");
    weaponPick = Game::DelayedCall(
        [] {
            GameLog::Step("weapon pick: " + EnumName(MatchData::CurrentMainWeapon) + " " +
                          EnumName(MatchData::CurrentSniperWeapon) + " " +
                          EnumName(MatchData::CurrentShotGunWeapon) + " " +
                          EnumName(MatchData::CurrentMeleeWeapon));
            FPSPlayerControl& player = *FPSPlayerControl::Instance();
            player.playerWeaponMgr->PvpSelectWeapon();
            player.SetImmortal(true);
        },
        static_cast<float>(MatchData::SelectWepaponTime));
}

void BattleScreensStandIn::HidePVPSelectWeaponUI() {
    Game::CancelCall(weaponPick);
    weaponPick = {};
}

void BattleScreensStandIn::TryShowInterstitialAd(LogAdType type) {
    FPSUIControl::TryShowInterstitialAd(type, nullptr, false);
}

} // namespace game
