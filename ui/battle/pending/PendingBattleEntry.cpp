// The arena weapon pick until it is built: a pending screen that answers as a player who does
// not touch it.
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/utils/EnumNames.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"
#include "weapons/FPSWeaponManager.h"

namespace game {

namespace {

void ConfirmMatchLoadout() {
    GameLog::Step("weapon pick: " + EnumName(MatchData::CurrentMainWeapon) + " " +
                  EnumName(MatchData::CurrentSniperWeapon) + " " + EnumName(MatchData::CurrentShotGunWeapon) +
                  " " + EnumName(MatchData::CurrentMeleeWeapon));
    FPSPlayerControl& player = *FPSPlayerControl::Instance();
    player.playerWeaponMgr->PvpSelectWeapon();
    player.SetImmortal(true);
}

} // namespace

// The pick confirms the match's loadout after its 15 s: the player is armed with it and his
// spawn protection starts.
void FPSUIControl::ShowPVPSelectWeaponUI() {
    HidePVPSelectWeaponUI();
    selectWeaponUI =
        PendingScreen::Open("MatchSelectWeaponUI", &PreCreatedUIAssets::pvpSelectPrefab, "pvpSelectPrefab");
    selectWeaponUI->AnswerAfter(static_cast<float>(MatchData::SelectWepaponTime), ConfirmMatchLoadout);
}

void FPSUIControl::HidePVPSelectWeaponUI() {
    if (selectWeaponUI && selectWeaponUI->isOpen()) {
        selectWeaponUI->Close();
    }
    selectWeaponUI = nullptr;
}

} // namespace game
