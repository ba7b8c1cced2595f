/*
 * Carries a firearm from its definition to its shots. UpdateData copies the definition's values
 * and fills the rounds; UpdateAnimator must follow it, because it loads the controllers those
 * values name. Attack commands arrive through the relay wired in Awake. Spending rounds can start
 * a delayed check that reloads an empty clip, and the reload is a timed routine of its own,
 * guarded by `isReload`. Both routines are kept in handles so that a weapon switch or new data can
 * stop them.
 */
#include "weapons/firearm/FPSShooterWeapon.h"
#include "weapons/firearm/ShotTally.h"

#include "battle/BattleData.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/ConstData.h"
#include "data/global/GlobalData.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "weapons/firearm/FPSAttackControl.h"
#include "weapons/firearm/FPSWeaponSkin.h"
#include "weapons/firearm/WeaponAnimatorStates.h"
#include "weapons/upgrade/BattleWeaponAttributes.h"

namespace game {

namespace {

// The definition of `weapon`, or none (no definition, or no weapon asset loaded).
const ShooterWeaponItem* DefinitionOf(FPSShooterWeaponType weapon) {
    const auto& assets = GlobalData::assets;
    return assets && assets->weaponData ? assets->weaponData->GetWeaponData(weapon) : nullptr;
}

} // namespace

void FPSShooterWeapon::Awake() {
    UseOwnAnimator(*this, weaponAnimator);
    if (muzzleCustomTrans) {
        emittShurykenParticle =
            muzzleCustomTrans->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
    }
    // Without a custom muzzle or a camera this picks the weapon's own transform; SetCameras
    // chooses again later.
    UpdateMuzzle(muzzleCustomTrans);
    WireRelay();
}

void FPSShooterWeapon::WireRelay() {
    engine::Ref<FPSAttackControl> relay = GetComponent<FPSAttackControl>();
    if (!relay) {
        return;
    }
    // The handlers capture this component, so each weapon has to wire its own relay: a copied
    // handler would drive the weapon it was copied from.
    relay->onAttack = [this] { WeaponShoot(); };
    relay->onAttackBegin = [this] { AttackBegin(); };
    relay->onAttackEnd = [this] { AttackEnd(); };
    relay->onActiveWeapon = [this] { gameObject()->SetActive(true); };
    relay->onDisableWeapon = [this] { gameObject()->SetActive(false); };
}

void FPSShooterWeapon::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSShooterWeapon::UpdateMuzzle(const engine::Ref<engine::Transform>& trans) {
    shotMuzzleTrans = trans ? trans : (worldCamera ? worldCamera->transform() : transform());
}

void FPSShooterWeapon::SetCameras(const engine::Ref<engine::Camera>& world,
                                  const engine::Ref<engine::Camera>& arm) {
    (void)arm;
    worldCamera = world;
    // The muzzle may fall back to the world camera, so it is chosen again whenever that camera
    // changes.
    UpdateMuzzle(muzzleCustomTrans);
}

// Without a definition the values of the previous weapon stay, but the reload, attack phase and
// reserve are still reset below.
void FPSShooterWeapon::UpdateData(FPSShooterWeaponType weapon, const std::string& killerName) {
    weaponType = weapon;
    configData = DefinitionOf(weapon);
    if (const ShooterWeaponItem* def = configData) {
        weaponClassType = def->state;
        fireMode = def->fireMode;
        killType = def->weaponKillType;
        isIndepWeapon = def->isIndepWeapon;
        canAutoFire = def->autoFire;
        specialAction = def->specialAction;
        fPSWeaponSpecialType = def->fPSWeaponSpecialType;
        weaponAnimatorCtrl = def->weaponAnimator.path;
        armAnimatorCtrl = def->armAnimator.path;
        // The definition's time is kept beside the working one, so a speed-up is always computed
        // from the unscaled value.
        fireTime = definitionFireTime = def->fireTime;
        fireIdleTime = def->fireIdleTime;
        reloadTime = definitionReloadTime = def->reloadTime;
        readyTime = def->readyTime;
        pullBlotTime = def->pullBlotTime;
        weaponMoveSpeed = def->weaponMoveSpeed;
        hideAimPoint = def->isHideAimPoint;
        aimPointDistanceMin = def->aimPointDistanceMin;
        aimPointDistanceMax = def->aimPointDistanceMax;
        aimPointShakeSpeed = def->aimPointShakeSpeed;
        aimPointRestoreSpeed = def->aimPointRestoreSpeed;
        dispersion = static_cast<float>(def->dispersion);
        velocity = def->velocity;
        DropOffEnd = static_cast<float>(def->dropOffEnd);
        minDamage = def->damageMin;
        maxDamage = def->damageMax;
        hitForce = def->hitForce;
        isEntity = def->isEntity;
        applyFouceLayer = def->applyFouceLayer;
        isPenetrate = def->isPenetrate;
        isBeatBack = def->isBeatBack;
        applyRecoil = def->applyRecoil;
        recoil = {def->recoilLeft, def->recoilRight, def->recoilBottom, def->recoilTop};
        recoverSpeed = def->recoilRecoverSpeed;
        canThreeAmmoMode = def->canThreeAmmoMode;
        threeAmmoModeSingleShotFireTime = def->threeAmmoModeSingleShotFireTime;
        threeAmmoFireTime = def->threeAmmoModeSingleAmmoFireTime;
        // Must come before UpdateAmmo, which multiplies the reserve from this clip size.
        rounds.clipSize = firearm_math::ClipSize(
            def->clipSize, BattleWeaponAttributes::Percent(killType, WeaponAttributeType::CartridgeMax),
            BattleData::GetTalentAdd(CharacterAttributeType::ClipSize));
        UpdateAmmo(rounds.clipSize);
    }
    isReload = isDoAction = false;
    attackPhase = AttackPhase{};
    rounds.totalAmmo = rounds.totalAmmoDefault;
    damageType = killerName;
    isThreeAmmoShot = false;
    // A reload begun under the earlier data would otherwise finish later and refill the new
    // weapon's clip.
    StopReloadRoutines();
}

void FPSShooterWeapon::UpdateAmmo(int32_t currentAmmo) {
    if (configData == nullptr) {
        return;
    }
    rounds.ammo = currentAmmo;
    // A clip size of 30 and an `ammoCount` of 4 give 120 for both totals, whatever `currentAmmo`
    // is.
    rounds.totalAmmo = rounds.totalAmmoDefault = rounds.clipSize * configData->ammoCount;
}

void FPSShooterWeapon::SetLayerAndTags(int32_t layer, std::vector<std::string> tags,
                                       std::vector<std::string> ignore) {
    hitLayer = layer;
    hitTags = std::move(tags);
    ignoreTags = std::move(ignore);
}

void FPSShooterWeapon::UpdateAnimator(const engine::Ref<engine::Animator>& arm) {
    armAnimator = arm;
    // An empty path leaves the animator with the controller it already has.
    if (armAnimator && !armAnimatorCtrl.empty()) {
        armAnimator->SetRuntimeAnimatorController(AnimatorControllerDocuments::Load(armAnimatorCtrl));
    }
    if (weaponAnimator && !weaponAnimatorCtrl.empty()) {
        weaponAnimator->SetRuntimeAnimatorController(AnimatorControllerDocuments::Load(weaponAnimatorCtrl));
    }
    UpdateSkin();
    // Comes after the controllers are set, because SetAnimatorParam skips a machine that has none.
    UpdateParam();
}

void FPSShooterWeapon::UpdateSkin() {
    if (engine::Ref<FPSWeaponSkin> skin = GetComponent<FPSWeaponSkin>()) {
        skin->InitShotSkin(weaponType);
    }
}

// Derives each playback speed from the animation's own length and the time the action should take,
// so it has to run again whenever one of those times changes.
void FPSShooterWeapon::UpdateParam() {
    using firearm_math::AnimationSpeed;
    SetAnimatorParam(ConstData::PullBoltSpeed, AnimationSpeed(pullBoltAnimationTime, pullBlotTime));
    SetAnimatorParam(ConstData::FireSpeed, AnimationSpeed(fireAnimationTime, fireTime));
    SetAnimatorParam(ConstData::ReloadSpeed, AnimationSpeed(reloadAnimationTime, reloadTime));
    SetAnimatorParam(ConstData::ReadySpeed, AnimationSpeed(readyAnimationTime, readyTime));
}

void FPSShooterWeapon::UpdateShotSpeed(bool updateParam) {
    if (configData == nullptr) {
        return;
    }
    // A definition time of 0.2 s with a divisor of 1.25 gives 0.16 s, and a second call gives 0.16
    // again because the scaled value is not fed back.
    fireTime = definitionFireTime / FireTimeDivisor();
    if (updateParam) {
        UpdateParam();
    }
}

float FPSShooterWeapon::FireTimeDivisor() const {
    // The added 1 makes the divisor neutral when there is neither an upgrade nor a buff.
    return BattleWeaponAttributes::Percent(killType, WeaponAttributeType::AttackSpeed) +
           BattleData::Player.GetShotSpeedScale() + 1.0f;
}

void FPSShooterWeapon::UpdateReloadSpeed(bool updateParam) {
    if (configData == nullptr) {
        return;
    }
    // Starts from the definition's time as well, so repeated updates do not compound.
    reloadTime = BattleData::Player.GetReloadSpeedScale(definitionReloadTime);
    if (updateParam) {
        UpdateParam();
    }
}

bool FPSShooterWeapon::CanAttack() const {
    // Ammunition is not part of this answer; it covers only the reload, the animator state and the
    // shot interval.
    return !isReload && IsAiming() && IsValidShotTime();
}

bool FPSShooterWeapon::CanReload() const {
    if (InAnimatorState(weapon_states::ReadyState) || isReload) {
        return false;
    }
    return rounds.ammo < rounds.clipSize;
}

bool FPSShooterWeapon::IsAiming() const {
    return !InAnimatorState(weapon_states::ReadyState) && !InAnimatorState(weapon_states::ReloadState) &&
           !InAnimatorState(weapon_states::PullBlotState);
}

bool FPSShooterWeapon::IsValidShotTime() const {
    // Despite its name, `fireTimeDt` is compared with the clock as a point in time, and the shot
    // is allowed only once that moment has passed.
    return fireTimeDt < engine::Time::time();
}

bool FPSShooterWeapon::InAnimatorState(std::string_view state) const {
    // No animator or controller means no state is active, so such a weapon counts as aiming and
    // its reload is not held back by the ready state.
    if (!weaponAnimator || !weaponAnimator->runtimeAnimatorController()) {
        return false;
    }
    return weaponAnimator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void FPSShooterWeapon::AttackBegin() {
    // Begin is evaluated first, so the phase advances even when nobody listens; the callback runs
    // only if Begin answers true.
    if (attackPhase.Begin() && onAttackBegin) {
        onAttackBegin();
    }
}

void FPSShooterWeapon::AttackEnd() {
    if (attackPhase.End() && onAttackEnd) {
        onAttackEnd();
    }
}

void FPSShooterWeapon::CancelAttack() {
    // Unlike AttackEnd, this raises no callback.
    attackPhase.Cancel();
}

void FPSShooterWeapon::UseAmmo(int32_t count) {
    // Read before the rounds are spent, so the clip's last round is still tallied while a try on
    // an empty clip is not.
    if (rounds.ammo > 0) {
        ShotTally::fired += count;
    }
    if (rounds.UseAmmo(count)) {
        // Replaces a check still waiting from an earlier shot, so only the latest one can trigger
        // a reload.
        StopCoroutine(delayReloadCor);
        delayReloadCor = StartCoroutine(DelayCheckReload());
    }
}

engine::Routine FPSShooterWeapon::DelayCheckReload() {
    // Ends after one shot interval, or when the weapon is switched, reloaded or put away.
    co_await engine::WaitForSeconds(firearm_math::ShotInterval(fireTime, pullBlotTime, fireIdleTime));
    // Tested again after the wait, since the clip may have been filled meanwhile. ReloadAmmo is
    // virtual, so a scoped rifle closes its scope on this path too.
    if (!rounds.HasAmmo()) {
        ReloadAmmo();
    }
}

void FPSShooterWeapon::ReloadAmmo() {
    // An explicit reload takes the place of the waiting check, even if it is refused below.
    StopCoroutine(delayReloadCor);
    if (rounds.IsClipFull() || isReload) {
        return;
    }
    // Reached only with room in the clip and no reload running, so the empty sound means the
    // reserve is gone.
    if (rounds.totalAmmo <= 0) {
        EmptyClipEffect();
        return;
    }
    // Set before the routine starts, so CanAttack refuses shots from this moment and a second call
    // returns early.
    isReload = true;
    AttackEnd();
    StartReload();
}

void FPSShooterWeapon::StartReload() {
    StopCoroutine(reloadCor);
    reloadCor = StartCoroutine(DelayReloadAmmo());
}

engine::Routine FPSShooterWeapon::DelayReloadAmmo() {
    TriggerAnimator(ConstData::Reload);
    ReloadClipEffect();
    // The wait takes `reloadTime` as it is now; a later speed change affects the next reload, not
    // this one.
    co_await engine::WaitForSeconds(reloadTime);
    FinishReload();
}

void FPSShooterWeapon::FinishReload() {
    rounds.Reload(isInfinityAmmo);
    // Cleared before the callback at the end, so a listener sees a filled clip and a weapon no
    // longer reloading.
    isReload = false;
    // A trigger stays set until a transition consumes it, so one left over from the reload could
    // play a fire animation without a shot.
    ResetTrigger(ConstData::Fire);
    ReloadClipEndEffect();
}

void FPSShooterWeapon::StopReloadRoutines() {
    StopCoroutine(reloadCor);
    StopCoroutine(delayReloadCor);
    // Empty handles keep a later stop from referring to routines that have already ended.
    reloadCor = delayReloadCor = engine::Coroutine();
}

void FPSShooterWeapon::DoAction() {
    if (onActionEnd) {
        onActionEnd(fPSWeaponSpecialType);
    }
}

void FPSShooterWeapon::SwitchWeapon() {
    // An interrupted reload adds no rounds, because FinishReload is not reached. Its trigger is
    // cleared so that the animation does not start later.
    if (isReload) {
        isReload = false;
        ResetTrigger(ConstData::Reload);
        StopCoroutine(reloadCor);
    }
    StopCoroutine(delayReloadCor);
}

// Sends the trigger to the weapon and arm animators together so they stay in step; a machine
// without a controller is skipped.
void FPSShooterWeapon::TriggerAnimator(int32_t state) {
    for (const auto& machine : {weaponAnimator, armAnimator}) {
        if (machine && machine->runtimeAnimatorController()) {
            machine->SetTrigger(state);
        }
    }
}

void FPSShooterWeapon::ResetTrigger(int32_t state) {
    for (const auto& machine : {weaponAnimator, armAnimator}) {
        if (machine && machine->runtimeAnimatorController()) {
            machine->ResetTrigger(state);
        }
    }
}

void FPSShooterWeapon::SetAnimatorParam(int32_t param, float num) {
    for (const auto& machine : {weaponAnimator, armAnimator}) {
        if (machine && machine->runtimeAnimatorController()) {
            machine->SetFloat(param, num);
        }
    }
}

void FPSShooterWeapon::ResetBool(int32_t param, bool able) {
    for (const auto& machine : {weaponAnimator, armAnimator}) {
        if (machine && machine->runtimeAnimatorController()) {
            machine->SetBool(param, able);
        }
    }
}

void FPSShooterWeapon::ReloadClipEndEffect() {
    if (onReloadEnd) {
        onReloadEnd();
    }
}

void FPSShooterWeapon::EmptyClipEffect() {
    const float now = engine::Time::time();
    // Limits how often the sound plays: with a fire time of 0.1 s and an idle time of 0.2 s, a
    // sound at 5.0 s blocks others through 5.3 s.
    if (now - effectTimeDt <= fireTime + fireIdleTime) {
        return;
    }
    effectTimeDt = now;
    PlayWeaponClip(emptyClip);
}

engine::Ref<engine::Transform> FPSShooterWeapon::ShootPoint() const {
    // An assigned point comes first, then the world camera, then the weapon itself, so the result
    // does not depend on a camera being set.
    if (shootPoint) {
        return shootPoint;
    }
    return worldCamera ? worldCamera->transform() : transform();
}

float FPSShooterWeapon::FarClip() const {
    // The fixed distance stands in until a world camera is set.
    return worldCamera ? worldCamera->farClipPlane : 1000.0f;
}

} // namespace game
