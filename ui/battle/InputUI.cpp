#include "ui/battle/InputUI.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

namespace game {

namespace {

constexpr std::string_view EnterInstallBombArea = "MODE_EnterInstallBombArea";

} // namespace

void InputUI::Awake() {
    if (btnJump) {
        btnJump->onClick.AddListener(this, &InputUI::OnJump);
    }
    if (btnCrouch) {
        btnCrouch->onValueChanged.AddListener(this, &InputUI::OnCrouch);
    }
    if (btnReload) {
        btnReload->onClick.AddListener(this, &InputUI::OnReload);
    }
    if (btnGrenade) {
        btnGrenade->onClick.AddListener(this, &InputUI::OnGrenade);
    }
    const std::pair<engine::Ref<engine::Button>, FPSWeaponEquipState> slots[] = {
        {slotMain, FPSWeaponEquipState::Equip2MainSlot},
        {slotSniper, FPSWeaponEquipState::Equip2SniperSlot},
        {slotHandgun, FPSWeaponEquipState::Equip2ShotgunSlot},
        {slotMelee, FPSWeaponEquipState::Equip2MeleeSlot},
    };
    for (const auto& [button, slot] : slots) {
        if (button) {
            FPSWeaponEquipState chosen = slot;
            button->onClick.AddListener([this, chosen] { OnSlotSwitch(chosen); });
        }
    }
    for (const engine::Ref<engine::Button>& bomb : {btnC4Install, btnC4Cancel}) {
        if (bomb) {
            bomb->onClick.AddListener(this, &InputUI::OnBombButton);
        }
    }
}

void InputUI::OnEnable() {
    vp_GlobalEvent<bool>::Register(EnterInstallBombArea, {this, &InputUI::OnEnterInstallBombArea});
}

void InputUI::OnDisable() {
    vp_GlobalEvent<bool>::Unregister(EnterInstallBombArea, {this, &InputUI::OnEnterInstallBombArea});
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
        btnCrouch->SetIsOnWithoutNotify(false);
    }
    SetShown(btnC4Install, false);
    SetShown(btnC4Cancel, false);
    CancelBomb();
}

void InputUI::SetActive(bool able, bool resetState) {
    inputAble = able;
    if (resetState) {
        FPSInputData::ResetData(savedSettings);
        SetMovement();
        SetButtonsData();
    }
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
    FPSInputData::SetButtonState(ButtonInputType::Fire, BattleData::Player.IsRightFireDown || leftDown);
}

bool InputUI::PlayerIsDefender() const {
    return MatchData::currentFactionType == FactionType::VB;
}

void InputUI::UpdateBombProgress() {
    if (!clickedC4Btn || !installSlider || !uninstallSlider) {
        return;
    }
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
        uninstallSlider->SetValue(uninstallSlider->value() + sliderSpeed);
        if (uninstallSlider->value() >= 1.0f) {
            bomb->playerIsUninstall = false;
            CancelBomb();
            bomb->StopBombCountDown(false);
        }
    } else {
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
    if (installSlider) {
        installSlider->SetValue(0.0f);
    }
    if (uninstallSlider) {
        uninstallSlider->SetValue(0.0f);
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
        bool planted = bomb->currentBombState == TimeBombState::Settlement ||
                       bomb->currentBombState == TimeBombState::Uninstalling;
        SetShown(btnC4Cancel, planted && bomb->IsInUninstallBombArea(position));
    } else {
        SetShown(btnC4Install, bomb->currentBombState == TimeBombState::Hold && bomb->holdBombObj == 1);
    }
}

void InputUI::OnBombButton() {
    clickedC4Btn = true;
    if (playerWeaponMgr) {
        playerWeaponMgr->WeaponSwitch(FPSWeaponEquipState::Equip2C4Slot);
    }
    vp_GlobalEvent<>::Send("INPUT_InstallC4");
}

void InputUI::OnJump() {
    if (playerMgr) {
        playerMgr->TriggerJump();
    }
    CancelBomb();
}

void InputUI::OnCrouch(bool isOn) {
    FPSInputData::SetButtonState(ButtonInputType::Crouch, isOn);
}

void InputUI::OnReload() {
    if (playerWeaponMgr) {
        playerWeaponMgr->WeaponReload();
    }
    CancelBomb();
}

void InputUI::OnSlotSwitch(FPSWeaponEquipState slot) {
    if (playerWeaponMgr) {
        playerWeaponMgr->WeaponSwitch(slot);
    }
    CancelBomb();
}

void InputUI::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->gameObject()->SetActive(shown);
    }
}

void InputUI::RemapReferences(const engine::CloneMap& map) {
    movementCtrl = map.Find(movementCtrl);
    rotationCtrl = map.Find(rotationCtrl);
    btnLeftFire = map.Find(btnLeftFire);
    btnPause = map.Find(btnPause);
    btnJump = map.Find(btnJump);
    btnCrouch = map.Find(btnCrouch);
    btnReload = map.Find(btnReload);
    btnGrenade = map.Find(btnGrenade);
    slotMain = map.Find(slotMain);
    slotSniper = map.Find(slotSniper);
    slotHandgun = map.Find(slotHandgun);
    slotMelee = map.Find(slotMelee);
    btnC4Install = map.Find(btnC4Install);
    btnC4Cancel = map.Find(btnC4Cancel);
    installSlider = map.Find(installSlider);
    uninstallSlider = map.Find(uninstallSlider);
}

} // namespace game
