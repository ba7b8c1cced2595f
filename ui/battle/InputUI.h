#pragma once

#include "battle/player/FPSController.h"
#include "battle/player/FPSInputData.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/battle/pads/ButtonHandle.h"
#include "ui/battle/pads/JoystickPad.h"
#include "ui/battle/pads/TouchPad.h"
#include "weapons/FPSWeaponManager.h"

#include <string_view>

namespace game {

// The battle's touch overlay. Each frame it is enabled for input it copies its pads into the
// input record (movement, then fire) and advances a plant or defuse in progress; its buttons
// call the player's controller, the weapon manager and the bomb controller. One instance at a
// time, spawned by the screen opener, which links it to the player rig and hands it the saved
// look settings.
class InputUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "InputUI";
    static constexpr float BombSeconds = 7.0f; // a plant or defuse bar fills in this time
    // Before the player's controller and weapon manager, which read the input record it writes.
    static constexpr int32_t executionOrder = -100;

    // pads and buttons (set in the template)
    engine::Ref<JoystickPad> movementCtrl;
    engine::Ref<TouchPad> rotationCtrl;
    engine::Ref<ButtonHandle> btnLeftFire;
    engine::Ref<engine::Button> btnPause;
    engine::Ref<engine::Button> btnJump;
    engine::Ref<engine::Toggle> btnCrouch;
    engine::Ref<engine::Button> btnReload;
    engine::Ref<engine::Button> btnGrenade;
    engine::Ref<engine::Button> slotMain;
    engine::Ref<engine::Button> slotSniper;
    engine::Ref<engine::Button> slotHandgun;
    engine::Ref<engine::Button> slotMelee;
    engine::Ref<engine::Button> btnC4Install;
    engine::Ref<engine::Button> btnC4Cancel;
    engine::Ref<engine::Slider> installSlider;
    engine::Ref<engine::Slider> uninstallSlider;

    // the player (set by the opener)
    engine::Ref<FPSController> playerMgr;
    engine::Ref<FPSWeaponManager> playerWeaponMgr;
    FPSInputSettings savedSettings;

    bool clickedC4Btn = false;
    float sliderSpeed = 0.0f; // bar progress of this frame
    bool inputAble = false;

    // Right after spawning: the input record and the pads back to rest, the bomb buttons hidden.
    void ResetData();
    // Input on or off; with resetState the record is reset and one movement and fire step run.
    void SetActive(bool able, bool resetState);

    // the per-frame steps, in order
    void SetMovement();
    void SetButtonsData();
    void UpdateBombProgress();

    // buttons
    void OnJump();
    void OnCrouch(bool isOn);
    void OnReload();
    void OnSlotSwitch(FPSWeaponEquipState slot);
    void OnGrenade() { OnSlotSwitch(FPSWeaponEquipState::Equip2ThrowSlot); }
    void OnBombButton();
    // On "MODE_EnterInstallBombArea": which bomb button the player may use where he stands.
    void OnEnterInstallBombArea(bool inside);

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CancelBomb();
    void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    bool PlayerIsDefender() const;
};

} // namespace game
