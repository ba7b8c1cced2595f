/*
 * Runs the overlay's lifecycle, its per-frame input step and the progress of planting or defusing
 * the bomb. Update does nothing until SetActive turns input on; it then writes movement, writes
 * the fire flag and lastly advances the bomb bar, which reads that flag to cancel itself.
 * clickedC4Btn carries a bomb action from frame to frame: a tap on a bomb button sets it, and
 * CancelBomb clears it whether the action finished or was given up. Template links are tested
 * before use here, so a missing part is skipped.
 */
#include "ui/battle/InputUI.h"

#include "ui/battle/FPSUIControl.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/enums/ModeFunctionType.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "ui/battle/FPSUIControl.h"

namespace game {

// Button listeners are added here, outside OnEnable, so switching the overlay off and on adds no
// second handler to a button.
void InputUI::Awake() {
    WireButtons();
}

void InputUI::OnEnable() {
    WireEvents(true);
}

void InputUI::OnDisable() {
    WireEvents(false);
    // Clears zombieSkillAble too; left set, it would make OnZombieSkill refuse every later tap.
    StopZombieSkill();
}

void InputUI::OnDestroy() {
    // The rig lives outside this tree; let it go with the overlay.
    playerMgr = nullptr;
    playerWeaponMgr = nullptr;
}

void InputUI::ResetData() {
    FPSInputData::ResetData(savedSettings);
    if (btnLeftFire) {
        btnLeftFire->ResetData();
    }
    if (movementCtrl) {
        movementCtrl->ResetData();
    }
    if (rotationCtrl) {
        rotationCtrl->ResetData();
        rotationCtrl->ResetFireButtonData();
    }
    if (btnCrouch) {
        // Set without notifying, so OnCrouch does not write to the record that was just reset.
        btnCrouch->SetIsOnWithoutNotify(false);
    }
    SetShown(btnC4Install, false);
    SetShown(btnC4Cancel, false);
    SetShown(btnCancelGatling, false);
    SetShown(btnCancel, false);
    SetShown(btnPause, true);
    SetShown(btnPVPBattleInfo, BattleData::Mode.IsPVPMode);
    OnUpdateDropWeaponAble(false, {});
    StopZombieSkill();
    if (zombieTryUseUI) {
        zombieTryUseUI->Close();
    }
    ShowModeButtons();
    // With a bomb action still flagged this also switches the weapon and sends the cancel event;
    // otherwise it only empties and hides the bars.
    CancelBomb();
    UpdatePropCounts();
}

void InputUI::ShowModeButtons() {
    const bool zombie = BattleData::Settlement.PlayerIsZombie;
    // The switches of the mode being played; without the player asset (tests) every button is there.
    const bool known = GlobalData::assets && GlobalData::assets->playerData;
    const LevelType mode = BattleData::Mode.playMode;
    auto enabled = [known, mode](ModeFunctionType function) {
        return !known || GlobalData::IsFunEnabled(function, mode);
    };
    SetShown(btnJump, enabled(ModeFunctionType::PlayerJump));
    if (btnCrouch) {
        btnCrouch->gameObject()->SetActive(enabled(ModeFunctionType::PlayerCrouch));
    }
    SetShown(btnHealth, enabled(ModeFunctionType::PropHealth));
    SetShown(btnGrenade, !zombie && enabled(ModeFunctionType::PropGrenade));
    SetShown(btnRPG, !zombie && enabled(ModeFunctionType::PropRPG));
    SetShown(btnReload, !zombie && enabled(ModeFunctionType::PropAmmo));
    // A zombie whose melee weapon is Zombie1 gets no skill button; the other zombie kinds do.
    SetShown(skillBtn, zombie && BattleData::Player.MeleeWeapon != FPSMeleeWeaponType::Zombie1);
    for (const engine::Ref<engine::Button>& slot : {slotMain, slotSniper, slotHandgun, slotMelee}) {
        SetShown(slot, !zombie);
    }
}

// Turning input off stops the work in Update, so a running bomb action is held rather than
// cancelled: clickedC4Btn and the bar keep their values. The pick-up offer is withdrawn whether
// input goes on or off.
void InputUI::SetActive(bool able, bool resetState) {
    inputAble = able;
    if (resetState) {
        FPSInputData::ResetData(savedSettings);
        // The pads are read again right after the reset, so a stick or fire button still held is
        // in the record at once instead of at the next Update.
        SetMovement();
        SetButtonsData();
    }
    if (!able) {
        FPSUIControl::Instance()->HideSettingUI(SettingCloseType::None);
        StopZombieSkill();
    }
    OnUpdateBuff();
    OnUpdateDropWeaponAble(false, {});
    if (movementCtrl) {
        movementCtrl->SetEnabled(able);
    }
    if (rotationCtrl) {
        rotationCtrl->SetEnabled(able);
    }
}

void InputUI::Update() {
    if (!inputAble) {
        return;
    }
    SetMovement();
    SetButtonsData();
    UpdateBombProgress();
}

void InputUI::SetMovement() {
    if (movementCtrl) {
        FPSInputData::MovementX = movementCtrl->horizontalVirtualAxis;
        FPSInputData::MovementY = movementCtrl->verticalVirtualAxis;
    }
}

void InputUI::SetButtonsData() {
    // Under automatic fire the weapon manager owns the fire flag.
    if (FPSInputData::GetButtonDown(ButtonInputType::AutoFire)) {
        return;
    }
    bool leftDown = btnLeftFire && btnLeftFire->isDown;
    // Either fire button is enough: with the left one released and the right one held, the flag
    // stays true. It is rewritten on each call, so letting go of both clears it.
    FPSInputData::SetButtonState(ButtonInputType::Fire, BattleData::Player.IsRightFireDown || leftDown);
}

bool InputUI::PlayerIsDefender() const {
    return MatchData::currentFactionType == FactionType::VB;
}

// Adds one frame's share to the bar of the player's side and finishes the action when it reaches
// 1. A frame of 0.02 s adds 0.02 / 7, about 0.0029, so a full bar takes some 350 such frames.
void InputUI::UpdateBombProgress() {
    if (!clickedC4Btn || !installSlider || !uninstallSlider) {
        return;
    }
    // Relies on SetButtonsData having run earlier in the same Update, so a press of fire cancels
    // in the frame it is made.
    if (FPSInputData::GetButtonDown(ButtonInputType::Fire)) {
        CancelBomb();
        return; // a cancelled bar takes no step in the frame of the cancel
    }
    // Each frame's own step, so a paused first frame or a long one neither stalls nor completes it.
    sliderSpeed = engine::Time::deltaTime() / BombSeconds;
    auto bomb = FPSTimeBombControl::Instance();
    engine::Vector3 position = playerMgr ? playerMgr->transform()->position() : engine::Vector3();
    if (PlayerIsDefender()) {
        bomb->currentBombState = TimeBombState::Uninstalling;
        bomb->playerIsUninstall = true;
        uninstallSlider->gameObject()->SetActive(true);
        uninstallSlider->SetValue(uninstallSlider->value() + sliderSpeed);
        if (uninstallSlider->value() >= 1.0f) {
            // Cleared before CancelBomb, which would otherwise treat the finished defuse as one
            // given up and put the bomb's state back to Settlement.
            bomb->playerIsUninstall = false;
            CancelBomb();
            bomb->StopBombCountDown(false);
        }
    } else {
        installSlider->gameObject()->SetActive(true);
        installSlider->SetValue(installSlider->value() + sliderSpeed);
        if (installSlider->value() >= 1.0f) {
            CancelBomb();
            if (playerWeaponMgr) {
                playerWeaponMgr->WeaponSwitch(FPSWeaponEquipState::Equip2MainSlot);
            }
            bomb->InstallBomb(position);
        }
    }
}

// May be called at any time. The weapon switch, the event and the bomb state are touched only
// while an action is flagged; without one, just the bars are reset.
void InputUI::CancelBomb() {
    if (clickedC4Btn) {
        if (playerWeaponMgr) {
            playerWeaponMgr->WeaponSwitch(FPSWeaponEquipState::Equip2MainSlot);
        }
        vp_GlobalEvent<>::Send("INPUT_CancelInstallC4");
        // A defuse given up leaves the bomb planted and nobody defusing it.
        auto bomb = FPSTimeBombControl::Instance();
        if (bomb->playerIsUninstall) {
            bomb->playerIsUninstall = false;
            bomb->currentBombState = TimeBombState::Settlement;
        }
    }
    clickedC4Btn = false;
    // The bars show only while a plant or defuse runs.
    for (const engine::Ref<engine::Slider>& bar : {installSlider, uninstallSlider}) {
        if (bar) {
            bar->SetValue(0.0f);
            bar->gameObject()->SetActive(false);
        }
    }
}

void InputUI::OnEnterInstallBombArea(bool inside) {
    if (!inside) {
        CancelBomb();
        SetShown(btnC4Install, false);
        SetShown(btnC4Cancel, false);
        return;
    }
    auto bomb = FPSTimeBombControl::Instance();
    engine::Vector3 position = playerMgr ? playerMgr->transform()->position() : engine::Vector3();
    if (PlayerIsDefender()) {
        // Uninstalling counts as planted as well, so the defuse button stays available while a
        // defuse is under way.
        bool planted = bomb->currentBombState == TimeBombState::Settlement ||
                       bomb->currentBombState == TimeBombState::Uninstalling;
        SetShown(btnC4Cancel, planted && bomb->IsInUninstallBombArea(position));
    } else {
        SetShown(btnC4Install, bomb->currentBombState == TimeBombState::Hold && bomb->holdBombObj == 1);
    }
}

void InputUI::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->gameObject()->SetActive(shown);
    }
}

} // namespace game
