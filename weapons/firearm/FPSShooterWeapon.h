#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/FPSFireInputMode.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/routine/Routine.h"
#include "weapons/HeldWeaponParts.h"
#include "weapons/firearm/FirearmAmmo.h"
#include "weapons/firearm/FirearmShotMath.h"

namespace game {

class FPSBullet;
struct ShooterWeaponItem;

// The player's firearm: one on each pooled firearm object, configured from its definition when
// the weapon manager builds the loadout. Owns the clip and reserve, the fire interval, the shot
// (an instant ray or pooled projectiles), spread, the recoil hand-over to the look, reloading,
// the animation parameters of the weapon's and the arms' machines, and the muzzle, sound and
// decal effects. The variants override single operations. Lives with its pooled object.
class FPSShooterWeapon : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSShooterWeapon";

    // authored on the template
    engine::Ref<engine::Animator> weaponAnimator; // the model's machine (its own object's when unset)
    engine::Ref<engine::Animator> armAnimator;    // set at equip
    float fireAnimationTime = 1.0f;               // natural clip lengths, seconds
    float reloadAnimationTime = 1.0f;
    float readyAnimationTime = 1.0f;
    float pullBoltAnimationTime = 0.0f;
    std::string projectile; // projectile template path (isEntity)
    engine::Ref<engine::Transform> muzzleCustomTrans;
    int32_t projectilesPerShot = 1;
    engine::Ref<engine::AudioClip> fireClip;
    engine::Ref<engine::AudioClip> emptyClip;
    // The muzzle flash: the particle systems under the muzzle, gathered when the weapon wakes.
    std::vector<engine::Ref<engine::ParticleSystem>> emittShurykenParticle;
    float armorCoefficient = 0.6f;
    bool isInfinityAmmo = false;

    // copied from the definition (UpdateData)
    FPSShooterWeaponType weaponType = FPSShooterWeaponType::None;
    FPSWeaponEquipState weaponClassType = FPSWeaponEquipState::UnEquip;
    FPSFireInputMode fireMode = FPSFireInputMode::Touch;
    KillWeaponType killType = KillWeaponType::None;
    bool isIndepWeapon = false;
    bool canAutoFire = true;
    bool specialAction = false;
    FPSWeaponSpecialType fPSWeaponSpecialType = FPSWeaponSpecialType::None;
    std::string weaponAnimatorCtrl; // controller paths
    std::string armAnimatorCtrl;
    float fireTime = 0.3f;
    float fireIdleTime = 0.3f;
    float reloadTime = 2.4f;
    float readyTime = 1.0f;
    float pullBlotTime = 0.0f;
    float weaponMoveSpeed = 250.0f;
    bool hideAimPoint = false;
    float aimPointDistanceMin = 0.15f;
    float aimPointDistanceMax = 0.6f;
    float aimPointShakeSpeed = 30.0f;
    float aimPointRestoreSpeed = 2.0f;
    float dispersion = 0.0f;
    float velocity = 380.0f;
    float DropOffEnd = 50.0f;
    int32_t minDamage = 0;
    int32_t maxDamage = 0;
    float hitForce = 15.0f;
    bool isEntity = false;
    int32_t applyFouceLayer = 0;
    bool isPenetrate = false;
    bool isBeatBack = false;
    bool applyRecoil = true;
    firearm_math::RecoilRange recoil;
    float recoverSpeed = 20.0f;
    bool canThreeAmmoMode = false;
    float threeAmmoModeSingleShotFireTime = 0.3f;
    float threeAmmoFireTime = 0.1f;
    const ShooterWeaponItem* configData = nullptr;

    // set by the manager
    std::vector<std::string> ignoreTags;
    std::vector<std::string> hitTags;
    int32_t hitLayer = 1;
    std::function<void()> onShot;
    std::function<void()> onReloadEnd;
    std::function<void()> onAttackBegin;
    std::function<void()> onAttackEnd;
    std::function<void(FPSWeaponSpecialType)> onActionEnd;
    engine::Ref<engine::Camera> worldCamera;   // the player's world view (the shot's far distance)
    engine::Ref<engine::Transform> shootPoint; // the player's aim origin (the movement controller's)

    FirearmAmmo rounds; // clip and reserve

    // configuration
    virtual void UpdateData(FPSShooterWeaponType weapon, const std::string& killerName);
    virtual void UpdateAmmo(int32_t currentAmmo);
    void SetLayerAndTags(int32_t layer, std::vector<std::string> tags, std::vector<std::string> ignore);
    virtual void UpdateAnimator(const engine::Ref<engine::Animator>& arm);
    virtual void UpdateParam();
    // Dresses the model in its definition's skin (when the model has a skin component).
    void UpdateSkin();
    virtual void UpdateShotSpeed(bool updateParam);
    void UpdateReloadSpeed(bool updateParam);
    virtual void UpdateMuzzle(const engine::Ref<engine::Transform>& trans);
    // The manager's world and arm cameras, handed over once the weapon is spawned.
    virtual void SetCameras(const engine::Ref<engine::Camera>& world, const engine::Ref<engine::Camera>& arm);
    const std::string& DamageType() const { return damageType; }

    // what the manager asks
    virtual bool CanAttack() const;
    bool IsAttackBegin() const { return attackPhase.begun; }
    bool IsAttackEnd() const { return attackPhase.ended; }
    bool IsCancelAttack() const { return attackPhase.cancelled; }
    bool CanReload() const;
    bool IsReloading() const { return isReload; }
    virtual bool IsAction() const { return isDoAction; }
    bool IsShoting() const { return HasAmmo() && !isReload && !isDoAction; }
    virtual bool IsAiming() const;
    virtual bool IsValidShotTime() const;
    bool HasAmmo() const { return rounds.HasAmmo(); }
    virtual bool OnSpecial() const { return false; }

    // attack
    virtual void WeaponShoot() { Shoot(); }
    virtual void AttackBegin();
    virtual void AttackEnd();
    virtual void CancelAttack();

    // ammunition
    void UseAmmo(int32_t count);
    virtual void ReloadAmmo();

    // special action, switching
    virtual void DoAction();
    virtual void SwitchWeapon();
    virtual void ResetState() {}

    // animation parameters go to both machines
    virtual void TriggerAnimator(int32_t state);
    virtual void ResetTrigger(int32_t state);
    virtual void SetAnimatorParam(int32_t param, float num);
    virtual void ResetBool(int32_t param, bool able);

    // the weapon's animator, first layer: whether it is in the state named
    bool InAnimatorState(std::string_view state) const;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&FPSShooterWeapon::weaponAnimator>("weaponAnimator"),
                          Field<&FPSShooterWeapon::fireAnimationTime>("fireAnimationTime"),
                          Field<&FPSShooterWeapon::reloadAnimationTime>("reloadAnimationTime"),
                          Field<&FPSShooterWeapon::readyAnimationTime>("readyAnimationTime"),
                          Field<&FPSShooterWeapon::pullBoltAnimationTime>("pullBoltAnimationTime"),
                          Field<&FPSShooterWeapon::projectile>("projectile"),
                          Field<&FPSShooterWeapon::muzzleCustomTrans>("muzzleCustomTrans"),
                          Field<&FPSShooterWeapon::projectilesPerShot>("projectilesPerShot"),
                          Field<&FPSShooterWeapon::fireClip>("fireClip"),
                          Field<&FPSShooterWeapon::emptyClip>("emptyClip"),
                          Field<&FPSShooterWeapon::armorCoefficient>("armorCoefficient"),
                          Field<&FPSShooterWeapon::isInfinityAmmo>("isInfinityAmmo")};
    }

protected:
    // the shot
    virtual void SetRecoil();
    virtual void Shoot();
    // The transform named as the damage's sender.
    virtual engine::Ref<engine::Transform> ShotSender() const { return transform(); }
    virtual void HandleShot();
    virtual void ShotVirtualBullet(const engine::RaycastHit& hit);
    virtual void VirtualBulletHitTarget(const engine::RaycastHit& hit);
    virtual void ShootEntityBullet(const engine::Vector3& aimPosition);
    engine::Vector3 Dispersion(const engine::Vector3& aim, float distance, float variance) const;
    // A pooled projectile at the muzzle, looking along `direction`, set up from this firearm.
    engine::Ref<engine::GameObject> SpawnProjectile(const engine::Vector3& direction);
    // One projectile spread around the aim point with the damage bounds given, not yet launched
    // (the caller finishes its record and calls UpdateState); null without a projectile template.
    engine::Ref<FPSBullet> LaunchProjectile(const engine::Vector3& aimPosition, int32_t least, int32_t most);

    // effects
    virtual void ShotEffect(const engine::Vector3& aimPosition);
    virtual void StartEmitters();
    virtual void StopEmitters();
    void ReloadClipEffect() {}
    void ReloadClipEndEffect();
    void EmptyClipEffect();

    // The reload routine: waits the reload time (scaled), then fills the clip.
    virtual engine::Routine DelayReloadAmmo();
    void StartReload();
    void StopReloadRoutines();
    void FinishReload();
    // Attack-speed upgrade + the battle's shot-speed scale + 1: what the intervals are divided by.
    float FireTimeDivisor() const;
    // The shoot point and how far a shot reaches.
    engine::Ref<engine::Transform> ShootPoint() const;
    float FarClip() const;

    std::string damageType;
    engine::Ref<engine::Transform> shotMuzzleTrans;
    engine::Ref<engine::Transform> sender;
    bool isReload = false;
    bool isDoAction = false;
    AttackPhase attackPhase;
    bool isThreeAmmoShot = false;
    float fireTimeDt = 0.0f;         // game time from which the next shot may leave
    float effectTimeDt = -1.0e9f;    // game time of the last empty-clip sound
    float definitionFireTime = 0.3f; // before upgrades and buffs
    float definitionReloadTime = 2.4f;
    engine::Coroutine reloadCor;
    engine::Coroutine delayReloadCor;

private:
    engine::Routine DelayCheckReload();
    void WireRelay();
};

} // namespace game
