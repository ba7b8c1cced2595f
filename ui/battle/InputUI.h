#pragma once

#include "battle/player/FPSController.h"
#include "core/framework/utils/ExecutionOrder.h"
#include "data/ai/AIDropWeaponData.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/input/FPSInputData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/battle/ZombieTryUseUI.h"
#include "ui/battle/pads/ButtonHandle.h"
#include "ui/battle/pads/JoystickPad.h"
#include "ui/battle/pads/TouchPad.h"
#include "weapons/FPSWeaponManager.h"

#include <functional>
#include <optional>
#include <string_view>

namespace game {

// The battle's touch overlay ("UI/KillInputUIPrefab"). Each frame it is enabled for input it
// copies its pads into the input record (movement, then fire) and advances a plant or defuse in
// progress; its buttons call the player's controller and character, the weapon manager and the
// bomb controller, and the weapon manager's "INPUT_" events say what it shows. One instance at a
// time, spawned by the screen opener, which links it to the player rig and hands it the saved
// look settings. It holds no link to anything outside its own tree past OnDestroy.
class InputUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "InputUI";
    static constexpr std::string_view TemplatePath = "UI/KillInputUIPrefab"; // the catalogue entry
    static constexpr float BombSeconds = 7.0f; // a plant or defuse bar fills in this time
    // the zombie skill: on for the first 5 s of 20, then cooling down
    static constexpr float SkillSeconds = 20.0f;
    static constexpr float SkillOffSeconds = 15.0f; // time left when the effect ends
    // Before the player's controller and weapon manager, which read the input record it writes.
    static constexpr int32_t executionOrder = ExecutionOrder::Input;

    // pads and buttons (set in the template)
    engine::Ref<JoystickPad> movementCtrl;
    engine::Ref<TouchPad> rotationCtrl;
    engine::Ref<ButtonHandle> btnLeftFire;
    engine::Ref<engine::Button> btnPause;
    engine::Ref<engine::Button> btnPVPBattleInfo; // the arena scoreboard
    engine::Ref<engine::Button> btnJump;
    engine::Ref<engine::Toggle> btnCrouch;
    engine::Ref<engine::Button> btnGrenade;
    engine::Ref<engine::Button> btnRPG;
    engine::Ref<engine::Button> btnHealth;
    engine::Ref<engine::Button> btnReload;
    engine::Ref<engine::Button> skillBtn;
    engine::Ref<engine::Button> slotMain;
    engine::Ref<engine::Button> slotSniper;
    engine::Ref<engine::Button> slotHandgun;
    engine::Ref<engine::Button> slotMelee;
    engine::Ref<engine::Button> btnC4Install;
    engine::Ref<engine::Button> btnC4Cancel;
    engine::Ref<engine::Button> btnSpecial;
    engine::Ref<engine::Button> btnPickUpWeapon;
    engine::Ref<engine::Button> btnCancelGatling;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Text> throwPropTxt;
    engine::Ref<engine::Text> rpgPropTxt;
    engine::Ref<engine::Text> healthPropTxt;
    engine::Ref<engine::Text> ammoPropTxt;
    engine::Ref<engine::Text> slotMainAmmoTxt;
    engine::Ref<engine::Text> slotMainTotalTxt;
    engine::Ref<engine::Text> slotSniperAmmoTxt;
    engine::Ref<engine::Text> slotSniperTotalTxt;
    engine::Ref<engine::Text> slotHandgunAmmoTxt;
    engine::Ref<engine::Text> slotHandgunTotalTxt;
    engine::Ref<engine::Image> slotMainSelect;
    engine::Ref<engine::Image> slotSniperSelect;
    engine::Ref<engine::Image> slotHandgunSelect;
    engine::Ref<engine::Image> slotMeleeSelect;
    engine::Ref<engine::Image> zombieSkillMask;
    engine::Ref<engine::Image> slotMainBan;
    engine::Ref<engine::Image> slotSniperBan;
    engine::Ref<engine::Image> slotHandgunBan;
    engine::Ref<engine::Image> slotMeleeBan;
    engine::Ref<engine::Image> propGrenadeBan;
    engine::Ref<engine::Image> propHealthBan;
    engine::Ref<engine::Image> propRPGBan;
    engine::Ref<engine::Image> propAmmoBan;
    engine::Ref<engine::Slider> installSlider;
    engine::Ref<engine::Slider> uninstallSlider;
    engine::Ref<ZombieTryUseUI> zombieTryUseUI;

    // icons and tints (set in the template)
    engine::Ref<engine::Image> leftFireImg;
    engine::Ref<engine::Image> rightFireImg;
    engine::Ref<engine::Image> specialImg;
    engine::Ref<engine::Image> pickUpImg; // the gun that can be picked up
    engine::Ref<engine::Image> slotMainImg;
    engine::Ref<engine::Image> slotSniperImg;
    engine::Ref<engine::Image> slotHandgunImg;
    engine::Ref<engine::Image> slotMeleeImg;
    engine::Ref<engine::Sprite> shotSpr;   // fire buttons: a gun
    engine::Ref<engine::Sprite> aimSpr;    // a rifle
    engine::Ref<engine::Sprite> throwSpr;  // a grenade
    engine::Ref<engine::Sprite> meleeSpr;  // a melee weapon
    engine::Ref<engine::Sprite> zombieSpr; // the claws of a zombie player
    engine::Color selectWeaponColor = engine::Color::white();
    engine::Color unSelectWeaponColor = engine::Color::white();
    engine::Color grenadeColor = engine::Color::white();
    engine::Color otherWeaponColor = engine::Color::white();
    engine::Color meleeSpecialColor = engine::Color::white();

    // the player (set by the opener)
    engine::Ref<FPSController> playerMgr;
    engine::Ref<FPSWeaponManager> playerWeaponMgr;
    FPSInputSettings savedSettings;

    bool clickedC4Btn = false;
    float sliderSpeed = 0.0f; // bar progress of this frame
    bool inputAble = false;
    std::optional<AIDropWeaponData> triggerWeaponData; // what the pick-up button acts on
    bool triggerAble = false;                          // the pick-up button is offered
    float delaySeconds = 0.0f;                         // zombie skill time left, 20 down to 0
    bool zombieSkillAble = false;                      // the skill is running or cooling down

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using S = InputUI;
        using engine::Field;
        return std::tuple{Field<&S::movementCtrl>("movementCtrl"),
                          Field<&S::rotationCtrl>("rotationCtrl"),
                          Field<&S::btnLeftFire>("btnLeftFire"),
                          Field<&S::btnPause>("btnPause"),
                          Field<&S::btnPVPBattleInfo>("btnPVPBattleInfo"),
                          Field<&S::btnJump>("btnJump"),
                          Field<&S::btnCrouch>("btnCrouch"),
                          Field<&S::btnGrenade>("btnGrenade"),
                          Field<&S::btnRPG>("btnRPG"),
                          Field<&S::btnHealth>("btnHealth"),
                          Field<&S::btnReload>("btnReload"),
                          Field<&S::skillBtn>("skillBtn"),
                          Field<&S::slotMain>("slotMain"),
                          Field<&S::slotSniper>("slotSniper"),
                          Field<&S::slotHandgun>("slotHandgun"),
                          Field<&S::slotMelee>("slotMelee"),
                          Field<&S::btnC4Install>("btnC4Install"),
                          Field<&S::btnC4Cancel>("btnC4Cancel"),
                          Field<&S::btnSpecial>("btnSpecial"),
                          Field<&S::btnPickUpWeapon>("btnPickUpWeapon"),
                          Field<&S::btnCancelGatling>("btnCancelGatling"),
                          Field<&S::btnCancel>("btnCancel"),
                          Field<&S::throwPropTxt>("throwPropTxt"),
                          Field<&S::rpgPropTxt>("rpgPropTxt"),
                          Field<&S::healthPropTxt>("healthPropTxt"),
                          Field<&S::ammoPropTxt>("ammoPropTxt"),
                          Field<&S::slotMainAmmoTxt>("slotMainAmmoTxt"),
                          Field<&S::slotMainTotalTxt>("slotMainTotalTxt"),
                          Field<&S::slotSniperAmmoTxt>("slotSniperAmmoTxt"),
                          Field<&S::slotSniperTotalTxt>("slotSniperTotalTxt"),
                          Field<&S::slotHandgunAmmoTxt>("slotHandgunAmmoTxt"),
                          Field<&S::slotHandgunTotalTxt>("slotHandgunTotalTxt"),
                          Field<&S::slotMainSelect>("slotMainSelect"),
                          Field<&S::slotSniperSelect>("slotSniperSelect"),
                          Field<&S::slotHandgunSelect>("slotHandgunSelect"),
                          Field<&S::slotMeleeSelect>("slotMeleeSelect"),
                          Field<&S::zombieSkillMask>("zombieSkillMask"),
                          Field<&S::slotMainBan>("slotMainBan"),
                          Field<&S::slotSniperBan>("slotSniperBan"),
                          Field<&S::slotHandgunBan>("slotHandgunBan"),
                          Field<&S::slotMeleeBan>("slotMeleeBan"),
                          Field<&S::propGrenadeBan>("propGrenadeBan"),
                          Field<&S::propHealthBan>("propHealthBan"),
                          Field<&S::propRPGBan>("propRPGBan"),
                          Field<&S::propAmmoBan>("propAmmoBan"),
                          Field<&S::installSlider>("installSlider"),
                          Field<&S::uninstallSlider>("uninstallSlider"),
                          Field<&S::zombieTryUseUI>("zombieTryUseUI"),
                          Field<&S::leftFireImg>("leftFireImg"),
                          Field<&S::rightFireImg>("rightFireImg"),
                          Field<&S::specialImg>("specialImg"),
                          Field<&S::pickUpImg>("pickUpImg"),
                          Field<&S::slotMainImg>("slotMainImg"),
                          Field<&S::slotSniperImg>("slotSniperImg"),
                          Field<&S::slotHandgunImg>("slotHandgunImg"),
                          Field<&S::slotMeleeImg>("slotMeleeImg"),
                          Field<&S::shotSpr>("shotSpr"),
                          Field<&S::aimSpr>("aimSpr"),
                          Field<&S::throwSpr>("throwSpr"),
                          Field<&S::meleeSpr>("meleeSpr"),
                          Field<&S::zombieSpr>("zombieSpr"),
                          Field<&S::selectWeaponColor>("selectWeaponColor"),
                          Field<&S::unSelectWeaponColor>("unSelectWeaponColor"),
                          Field<&S::grenadeColor>("grenadeColor"),
                          Field<&S::otherWeaponColor>("otherWeaponColor"),
                          Field<&S::meleeSpecialColor>("meleeSpecialColor")};
    }

    // Right after spawning: the input record and the pads back to rest, the bomb, gatling and
    // cancel buttons hidden, the pick-up offer withdrawn.
    void ResetData();
    // Input on or off; with resetState the record is reset and one movement and fire step run.
    void SetActive(bool able, bool resetState);

    // the per-frame steps, in order
    void SetMovement();
    void SetButtonsData();
    void UpdateBombProgress();

    // buttons
    void OnJump();
    void OnPause();
    void OnBattleInfo();
    void OnCrouch(bool isOn);
    void OnReload();
    void OnSpecial();
    void OnCancel();
    void OnSlotSwitch(FPSWeaponEquipState slot);
    void OnGrenade();
    void OnRocket();
    void OnHealth();
    void OnPickUp();
    void OnCancelGatling();
    void OnZombieSkill();
    void OnBombButton();

    // events
    // "MODE_EnterInstallBombArea": which bomb button the player may use where he stands.
    void OnEnterInstallBombArea(bool inside);
    void OnUpdateAttackBtnAble();
    void OnUpdateCancelBtnAble(bool able);
    void OnUpdateSpecialBtnAble();
    // Slots 1-4: that slot's frame shown and icon tinted selected, the others unselected; any
    // other slot: all unselected.
    void OnUpdateSlotSelect(FPSWeaponEquipState slot);
    // The fire buttons' icon and tint for the weapon now held (a zombie player also gets the
    // zombie type panel); `isShotWeapon` is false for a throwing weapon.
    void OnUpdateAttackBtnIcon(bool isShotWeapon);
    // The special button's icon for `type`, tinted for the heavy melee attack.
    void OnUpdateSpecialBtnIcon(FPSWeaponSpecialType type, bool onSpecial);
    void OnUpdateDropWeaponAble(bool able, AIDropWeaponData data);
    // Only the gun slots of the loadout can be tapped.
    void OnUpdateSlotAble();
    // A gun slot's clip and reserve ("∞" for a negative number); the rocket's refreshes the props.
    void OnUpdateAmmo(FPSShooterWeaponType gun, int32_t ammo, int32_t total);
    // "MODE_UpdateBuff": the tower floor's ban marks on the slots and props, then the prop counts.
    void OnUpdateBuff();
    // The prop counts: battle grant (negative: unlimited, "∞") plus the saved count.
    void UpdatePropCounts();

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void WireButtons();
    // Which buttons the mode has (the mode's function switches) and a zombie player keeps.
    void ShowModeButtons();
    void WireEvents(bool on);
    void CancelBomb();
    void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    void ShowPickUpIcon(FPSShooterWeaponType gun);
    bool PlayerIsDefender() const;
    // A prop button's gate: false (and a tip) when the prop is banned; false (and the reward
    // offer, with `tip` when given) when none is left or, with `lockCounts`, it is locked.
    bool PropReady(FPSPropType prop, bool lockCounts, int32_t tip, std::function<void(bool)> onGranted);
    void StopZombieSkill();
    static int32_t SavedPropCount(FPSPropType prop);
    engine::Routine DelaySkill();

    engine::Coroutine delaySkillCor;
};

} // namespace game
