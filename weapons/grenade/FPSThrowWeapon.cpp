/*
 * Drives a throwable held in the hand, from its definition to the released projectile. UpdateData
 * loads the numbers and controllers first; SetWeaponRoot and UpdateAnimator then rely on them.
 * AttackBegin, Attack, CancelAttack and AttackEnd move the attack phase and fire animator
 * triggers, while the throw itself happens when the animation event calls OnThrowWeapon.
 * SpawnBullet then hands the layer, tags and damage to the explosive, launches it and hides the
 * held model.
 */
#include "weapons/grenade/FPSThrowWeapon.h"

#include "core/framework/pool/PoolManager.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/config/ConstData.h"
#include "data/global/GlobalData.h"
#include "data/weapons/ThrowWeaponItem.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Resources.h"
#include "weapons/firearm/FPSWeaponSkin.h"
#include "weapons/grenade/FPSBulletExplode.h"
#include "weapons/melee/FPSMeleeWeapon.h"

namespace game {

void FPSThrowWeapon::OnDestroy() {
    onThrow = nullptr;
    onThrowEnd = nullptr;
    onAttackBegin = nullptr;
    onAttackEnd = nullptr;
    onActionEnd = nullptr;
}

void FPSThrowWeapon::Awake() {
    UseOwnAnimator(*this, weaponAnimator);
    // An assigned camera is kept; the main camera is only the fallback. With neither, SpawnBullet
    // spawns nothing.
    if (!playerCamera) {
        if (engine::Ref<engine::Camera> eye = engine::Camera::main()) {
            playerCamera = eye->transform();
        }
    }
}

void FPSThrowWeapon::UpdateData(FPSThrowWeaponType weapon, const std::string& type) {
    weaponType = weapon;
    // Without loaded assets or a definition the fields keep their present values, but the attack
    // state below is still reset.
    const ThrowWeaponItem* def = GlobalData::assets ? GlobalData::GetWeaponCfg(weapon) : nullptr;
    if (def) {
        weaponAnimatorCtrl = AnimatorControllerDocuments::Load(def->weaponAnimator.path);
        armAnimatorCtrl = AnimatorControllerDocuments::Load(def->armAnimator.path);
        weaponDamage = def->damageMin;
        isIndepWeapon = def->isIndepWeapon;
        fireMode = def->fireMode;
        canAutoFire = def->autoFire;
        specialAction = def->specialAction;
        triggerTime = def->triggerTime;
        throwForce = def->throwForce;
        throwTime = def->throwTime;
        readyTime = def->readyTime;
        weaponMoveSpeed = def->weaponMoveSpeed;
        killType = def->weaponKillType;
        attackDistance = def->attackDistance;
        fPSWeaponSpecialType = def->fPSWeaponSpecialType;
    }
    attackPhase = AttackPhase{};
    ShowHand(true);
    damageType = type;
    isDoAction = false;
}

void FPSThrowWeapon::SetLayerAndTags(int32_t layer, const kit::TagList& tags,
                                     const std::vector<std::string>& ignore) {
    hitLayer = layer;
    hitTags = tags;
    ignoreTags = ignore;
}

void FPSThrowWeapon::SetWeaponRoot(const engine::Ref<engine::Transform>& indepRoot,
                                   const engine::Ref<engine::Transform>& rRoot) {
    // Depends on `isIndepWeapon` from UpdateData, so it must be called after it. Passing false
    // keeps the local pose, so the weapon takes its place relative to the new parent.
    transform()->SetParent(isIndepWeapon ? indepRoot : rRoot, false);
}

void FPSThrowWeapon::SetImmoterEff(bool able) {
    (void)able; // a grenade shows nothing while the player is invulnerable
}

void FPSThrowWeapon::UpdateAnimator(const engine::Ref<engine::Animator>& arm) {
    armAnimator = arm;
    if (armAnimator && armAnimatorCtrl) {
        armAnimator->SetRuntimeAnimatorController(armAnimatorCtrl);
    }
    if (weaponAnimator && weaponAnimatorCtrl) {
        weaponAnimator->SetRuntimeAnimatorController(weaponAnimatorCtrl);
    }
    if (engine::Ref<FPSWeaponSkin> skin = GetComponent<FPSWeaponSkin>()) {
        skin->InitThrowSkin(weaponType);
    }
    // Comes last because the speed parameters belong to the controllers assigned above.
    UpdateParam();
}

void FPSThrowWeapon::UpdateParam() {
    // The playback speed is derived from the authored clip time and the configured time, so the
    // animation fits `throwTime`.
    SetAnimatorParam(ConstData::ThrowAttackSpeed,
                     FPSMeleeWeapon::GetAnimationSpeedScale(throwAnimationTime, throwTime));
    SetAnimatorParam(ConstData::ReadySpeed,
                     FPSMeleeWeapon::GetAnimationSpeedScale(readyAnimationime, readyTime));
}

void FPSThrowWeapon::OnThrowWeapon() {
    // The projectile is spawned before listeners hear of the throw, so they run with the hand
    // already hidden if the spawn succeeded.
    SpawnBullet();
    if (onThrow) {
        onThrow();
    }
}

void FPSThrowWeapon::OnThrowWeaponEnd() {
    if (onThrowEnd) {
        onThrowEnd();
    }
}

void FPSThrowWeapon::AttackBegin() {
    // When the phase refuses to begin, no sound, trigger or listener follows.
    if (!attackPhase.Begin()) {
        return;
    }
    PlayWeaponClip(pullpinClip);
    TriggerAnimator(ConstData::ThrowReady);
    if (onAttackBegin) {
        onAttackBegin();
    }
}

void FPSThrowWeapon::Attack() {
    // In Touch mode one press covers the whole throw, so the ready trigger is sent together with
    // the attack trigger.
    if (fireMode == FPSFireInputMode::Touch) {
        TriggerAnimator(ConstData::ThrowReady);
    }
    TriggerAnimator(ConstData::ThrowAttack);
}

void FPSThrowWeapon::CancelAttack() {
    // Cancel() stands first so the phase is cancelled in every fire mode; only TouchUp has a
    // cancel animation to trigger.
    if (attackPhase.Cancel() && fireMode == FPSFireInputMode::TouchUp) {
        TriggerAnimator(ConstData::ThrowCancel);
    }
}

void FPSThrowWeapon::AttackEnd() {
    // Read before End() touches the phase, so it describes the attack that is ending. A cancelled
    // attack still ends and tells its listeners, but plays no throw sound.
    const bool thrown = !attackPhase.cancelled;
    if (!attackPhase.End()) {
        return;
    }
    if (thrown) {
        PlayWeaponClip(throwClip);
    }
    // Resets the ready trigger; left pending, it could start another wind-up by itself.
    TriggerAnimator(ConstData::ThrowReady, true);
    if (onAttackEnd) {
        onAttackEnd();
    }
}

void FPSThrowWeapon::SwitchWeapon() {
    ShowHand(true);
    isDoAction = false;
}

void FPSThrowWeapon::DoAction() {
    if (onActionEnd) {
        onActionEnd(fPSWeaponSpecialType);
    }
}

engine::Ref<engine::GameObject> FPSThrowWeapon::SpawnBullet() {
    // Earliest time of the next attack: a throw at 12.0 s with a `throwTime` of 0.8 blocks attacks
    // until after 12.8 s. It is set even when nothing can be spawned.
    attackTimeDt = engine::Time::time() + throwTime;
    engine::Ref<engine::GameObject> prefab =
        explosive.empty() ? nullptr : engine::Resources::Load<engine::GameObject>(explosive);
    if (!prefab || !playerCamera) {
        return {};
    }
    // The projectile takes the rotation of the model in the hand when there is one, so the swap
    // from held to thrown object doesn't show a turn.
    const engine::Quaternion rotation =
        throwObjRender ? throwObjRender->transform()->rotation() : transform()->rotation();
    engine::Ref<engine::GameObject> thrown =
        PoolManager::SpawnObject(prefab, playerCamera->position(), rotation);
    if (auto bomb = thrown->GetComponent<FPSBulletExplode>()) {
        bomb->applyDamageLayer = hitLayer;
        bomb->applyDamageTags = hitTags;
        bomb->ignoreTags = ignoreTags;
        bomb->timeToExplode = triggerTime;
        bomb->damage.value = weaponDamage;
        bomb->damage.killWeapon = static_cast<int32_t>(killType);
        bomb->damage.attacker = kit::Attacker::Player();
        // Must follow the assignments above: it can start the fuse straight away, and the blast
        // uses these fields.
        bomb->InitBullet(damageType);
    }
    const engine::Vector3 eye = playerCamera->position();
    // Aims at a point 10 m ahead of the eye; after normalising, only the camera's forward
    // direction is left, so the 10 doesn't affect the speed.
    const engine::Vector3 direction = (eye + playerCamera->forward() * 10.0f - eye).normalized();
    if (auto body = thrown->GetComponent<engine::Rigidbody>()) {
        // VelocityChange ignores mass, so `throwForce` acts as a launch speed in m/s. A body that
        // was stopped before its release to the pool leaves at exactly that speed.
        body->AddForce(direction * throwForce, engine::ForceMode::VelocityChange);
    }
    // The held parts stay hidden until UpdateData or SwitchWeapon shows them again.
    ShowHand(false);
    return thrown;
}

bool FPSThrowWeapon::CanAttack() {
    return IsValidShotTime() && IsAiming() && !IsAction();
}

bool FPSThrowWeapon::IsValidShotTime() const {
    // Strict comparison: an attack at exactly the stored time is still refused.
    return attackTimeDt < engine::Time::time();
}

bool FPSThrowWeapon::IsAiming() {
    // Without an animator or a controller there is no state to ask about, so the weapon counts as
    // not ready to attack.
    if (!weaponAnimator || !weaponAnimator->runtimeAnimatorController()) {
        return false;
    }
    weaponAnimatorState = weaponAnimator->GetCurrentAnimatorStateInfo(0);
    if (weaponAnimatorState.IsName("Aim")) {
        return true;
    }
    // The hold-style modes may also attack from the wind-up states; Touch must be back in "Aim"
    // first.
    return fireMode != FPSFireInputMode::Touch &&
           (weaponAnimatorState.IsName("AttackAim") || weaponAnimatorState.IsName("AttackReady"));
}

void FPSThrowWeapon::TriggerAnimator(int32_t id, bool reset) {
    Animators().Trigger(id, reset);
}

void FPSThrowWeapon::ResetAnimator() {
    // Clears all three throw triggers, so none left unconsumed fires later.
    for (int32_t id : {ConstData::ThrowReady, ConstData::ThrowAttack, ConstData::ThrowCancel}) {
        TriggerAnimator(id, true);
    }
}

void FPSThrowWeapon::SetAnimatorParam(int32_t id, float value) {
    Animators().SetFloat(id, value);
}

void FPSThrowWeapon::ShowHand(bool show) {
    for (const engine::Ref<engine::GameObject>& part : {throwBombObj, throwBlotObj}) {
        if (part) {
            part->SetActive(show);
        }
    }
}

void FPSThrowWeapon::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSThrowWeapon::RegisterAnimationEvents() {
    // The static initialiser runs once, so repeated calls don't register the events twice. The
    // strings must match the event names stored in the animation clips, or the throw would never
    // spawn its projectile.
    static const bool registered = [] {
        using engine::AnimationEventRegistry;
        AnimationEventRegistry::Register<FPSThrowWeapon>("OnThrowWeapon", &FPSThrowWeapon::OnThrowWeapon);
        AnimationEventRegistry::Register<FPSThrowWeapon>("OnThrowWeaponEnd",
                                                         &FPSThrowWeapon::OnThrowWeaponEnd);
        return true;
    }();
    (void)registered;
}

} // namespace game
