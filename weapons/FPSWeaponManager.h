#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/utils/ExecutionOrder.h"
#include "data/ai/AIDropWeaponData.h"
#include "data/enums/FPSFireInputMode.h"
#include "data/enums/FPSLevelWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/FPSWeaponType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "services/analytics/LogAdType.h"
#include "weapons/arms/FPSArmController.h"
#include "weapons/arms/FPSWeaponSight.h"
#include "weapons/firearm/FPSAttackControl.h"
#include "weapons/firearm/FPSShooterWeapon.h"
#include "weapons/manager/FireInputRoutine.h"
#include "weapons/manager/WeaponReturnSlot.h"

namespace game {

class FPSController;
class FPSMeleeWeapon;
class FPSThrowWeapon;

// The battle-time owner of the player's weapons, on the player's rig. At each spawn it takes the
// loadout from the battle's player record, takes one pooled weapon object per entry and equips
// one at a time; once a frame it reads the Fire button by the weapon's fire-input mode and drives
// the weapon through its relay. The overlay calls its discrete operations and hears what to show
// through the "INPUT_" events. Weapon objects go back to their pools at the next build.
class FPSWeaponManager : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSWeaponManager";
    static constexpr int32_t executionOrder = ExecutionOrder::Weapons;

    // One spawned weapon of this life.
    struct FPSWeapon {
        std::string weaponName; // the member name of its type ("AK47", "Dagger", "M67")
        int32_t index = 0;      // position within its kind
        FPSWeaponType weaponType = FPSWeaponType::None;
        FPSWeaponEquipState equipType = FPSWeaponEquipState::UnEquip;
        engine::Ref<FPSAttackControl> attackControl;
        engine::Ref<engine::GameObject> weaponObj;
        engine::Ref<FPSShooterWeapon> shooter;
        engine::Ref<FPSMeleeWeapon> melee;
        engine::Ref<FPSThrowWeapon> thrower;
    };

    // authored on the rig
    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::Camera> armCamera;
    engine::Ref<FPSController> controller;       // the player's movement (shoot point, speed, look clamp)
    engine::Ref<engine::Transform> weaponRoot;   // where a weapon hangs that the arms give no mount
    engine::Ref<FPSWeaponSight> sightController; // the crosshair
    engine::Ref<FPSArmController> armController; // the arms and their weapon mounts
    int32_t checkFrameDuration = 1;              // the auto-fire ray runs every n + 1 frames
    // The player's refill offer for a dry firearm without the prop (the player character sets it).
    std::function<void(FPSPropType, LogAdType)> offerAmmo;

    // set at each spawn
    int32_t damageLayer = 0;
    int32_t obstacleLayer = 1;
    std::vector<std::string> hitTags;
    std::vector<std::string> ignoreTags;
    std::vector<FPSWeapon> weapons;
    engine::Ref<FPSShooterWeapon> currentShotWeapon;
    engine::Ref<FPSMeleeWeapon> currentMeleeWeapon;
    engine::Ref<FPSThrowWeapon> currentThrowWeapon;
    FPSWeaponType currentWeaponType = FPSWeaponType::None;

    // the player
    void ResetData();
    void SetActive(bool able);
    void SetImmortal(bool able);
    void AddWeaponAmmo(bool addProp);
    void CheckAmmoAndSwitchWeapon();
    void UpdateShotSpeed();
    void UpdateReloadSpeed();
    void UpdateWeaponBuff();

    // queries
    bool IsShotWeapon() const { return currentWeaponType == FPSWeaponType::Shooter; }
    const FPSWeapon* CurrentWeapon() const;
    FPSWeaponType GetCurrentWeaponType() const { return currentWeaponType; }
    float CurrentMoveSpeed() const;
    KillWeaponType KillType() const;
    FPSFireInputMode FireMode() const;
    bool CanAutoAttack() const;
    bool SpecialAction() const;
    FPSWeaponSpecialType SpecialType() const;
    bool IsOnSpecial() const;
    // The current gun's class (its definition's), None for other weapons or a gun without one.
    FPSLevelWeaponType LevelWeaponType() const;
    FPSWeaponEquipState ThrowLastSlot() const { return returnSlot.ThrowLastSlot(); }

    // the overlay
    void WeaponSwitch(FPSWeaponEquipState type);
    void WeaponReload();
    void WeaponAction();
    void CancelAtttack();
    void WeaponPickUp(const AIDropWeaponData& data);
    void EquipChangelessGatling(const AIDropWeaponData& data);
    void ExitChangelessGatling();
    void PvpSelectWeapon();

    // level triggers
    void TriggerPickUpWeapon(bool isShow, const AIDropWeaponData& data);
    void TriggerChangelessGatling(bool isShow, const AIDropWeaponData& data);

    // loadout
    void ResetWeapon();
    void EquipWeapon(const std::string& weaponName);

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using S = FPSWeaponManager;
        return std::tuple{engine::Field<&S::worldCamera>("worldCamera"),
                          engine::Field<&S::armCamera>("armCamera"),
                          engine::Field<&S::controller>("controller"),
                          engine::Field<&S::weaponRoot>("weaponRoot"),
                          engine::Field<&S::sightController>("sightController"),
                          engine::Field<&S::armController>("armController"),
                          engine::Field<&S::checkFrameDuration>("checkFrameDuration")};
    }

    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    class InputPort;

    FPSWeapon* Current();
    FPSWeapon* FirstWithSlot(FPSWeaponEquipState slot);
    void ReleaseWeapons();
    void OnShooterWeaponInit(const std::string& playerName);
    void OnMeleeWeaponInit(const std::string& playerName);
    void OnThrowWeaponInit(const std::string& playerName);
    engine::Ref<engine::GameObject> SpawnWeapon(const std::string& prefab);
    // The pooled weapon of `type`'s definition and the definition's slot; null without either.
    template <class Weapon, class Type>
    engine::Ref<Weapon> SpawnWeaponOf(Type type, FPSWeaponEquipState& slot);
    void EquipShooter(FPSWeapon& record);
    void EquipMelee(FPSWeapon& record);
    void EquipThrow(FPSWeapon& record);
    void OnWeaponSwitchEnd();
    // The arms' state machine, handed to the weapon in hand; null without arms.
    engine::Ref<engine::Animator> ArmAnimator() const;
    // The crosshair reset to a weapon's spread (bar offsets at rest and fully open), shake and
    // restore speeds, then shown or hidden.
    void ResetSight(float min, float max, float speed, float restore, bool shown);
    // Whether the weapon in hand shows the crosshair: melee and throw always, a firearm unless it
    // hides its aim point.
    bool SightShown() const;
    void SendAmmo() const;
    // The player's refill offer for a dry firearm in hand.
    void CheckAmmoNone();
    void ReturnToLastSlot(FPSWeaponEquipState slot);
    void DropFirearm(FPSShooterWeaponType type, const engine::Vector3& pos);

    // callbacks on the equipped weapon
    void OnWeaponAttackBegin();
    void OnWeaponAttackEnd();
    void OnWeaponActionEnd(FPSWeaponSpecialType type);
    void OnThrowWeaponEnd();
    void OnUpdateAmmo();

    // attack primitives
    void Attack();
    void StopAttack();
    void AttackBegin();
    void AttackEnd();
    void RelayAttackPhase(bool begin);
    bool CanAttack() const;
    bool CastAutoFireRay();

    bool isActive = false;
    int32_t current = -1; // index into weapons
    WeaponReturnSlot returnSlot;
    GatlingSeat gatlingSeat;
    FireInputRoutine fireInput{1};
    engine::Vector3 playerLastPos;
    engine::Vector3 playerLastDirt;
};

} // namespace game
