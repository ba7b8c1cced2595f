/*
 * Runs a melee weapon from set-up to hit. UpdateData copies the definition and resets the attack
 * state; UpdateAnimator must follow, as it installs the controllers loaded there and starts the
 * idle clock. For an attack, the caller asks CanAttack, then Attack writes the damage into the hit
 * box's record and triggers the swing. Animation events open and close the box through
 * EnabledDamage and DisabledDamage, and an accepted contact comes back through onHit to
 * OnHitObject.
 */
#include "weapons/melee/FPSMeleeWeapon.h"

#include "data/assets/AnimatorControllerDocuments.h"
#include "data/config/ConstData.h"
#include "data/global/GlobalData.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/physics/Rigidbody.h"
#include "weapons/effects/DecalManager.h"
#include "weapons/firearm/FPSWeaponSkin.h"
#include "weapons/firearm/FirearmShotMath.h"

namespace game {

void FPSMeleeWeapon::Awake() {
    UseOwnAnimator(*this, weaponAnimator);
    if (hitBox) {
        // The callback captures a bare this, which is why OnDestroy clears it: a box that outlived
        // the weapon would otherwise call into a dead object.
        hitBox->onHit = [this](engine::Collider& other) { OnHitObject(other); };
        hitBox->SetBoxEnabled(false);
    }
}

void FPSMeleeWeapon::OnDestroy() {
    if (hitBox) {
        hitBox->onHit = nullptr;
    }
    worldCamera = nullptr;
    armCamera = nullptr;
    onAttack = nullptr;
    onAttackBegin = nullptr;
    onAttackEnd = nullptr;
    onActionEnd = nullptr;
}

void FPSMeleeWeapon::Update() {
    if (!idleAnimationAble) {
        return;
    }
    idleStateDt -= engine::Time::deltaTime();
    // The first wait after set-up is idleDurationFirst, loaded by UpdateData; each later one is
    // idleStateDuration.
    if (idleStateDt <= 0.0f) {
        idleStateDt = idleStateDuration;
        TriggerAnimator(ConstData::MeleeIdle);
    }
}

void FPSMeleeWeapon::SetCameras(const engine::Ref<engine::Camera>& world,
                                const engine::Ref<engine::Camera>& arm) {
    worldCamera = world;
    armCamera = arm;
}

void FPSMeleeWeapon::UpdateData(FPSMeleeWeaponType weapon, const std::string& damageType) {
    weaponType = weapon;
    // Without loaded assets or a definition the tuning fields keep the values they had, while the
    // attack state below is still reset.
    configData = GlobalData::assets ? GlobalData::GetWeaponCfg(weapon) : nullptr;
    isZombieWeapon = configData && configData->state == FPSWeaponEquipState::Equip2ZombieSlot;
    if (const MeleeWeaponItem* def = configData) {
        weaponAnimatorCtrl = AnimatorControllerDocuments::Load(def->weaponAnimator.path);
        armAnimatorCtrl = AnimatorControllerDocuments::Load(def->armAnimator.path);
        attackDamageMin = def->damageMin;
        attackDamageMax = def->damageMax;
        fireMode = def->fireMode;
        canAutoFire = def->autoFire;
        specialAction = def->specialAction;
        attackTime = def->attackTime;
        thumpAttackTime = def->thumpAttackTime;
        specilaDamageMut = def->thumpAttackMut;
        attackDistance = def->attackDistance;
        idleTime = def->idleTime;
        idleStateDuration = def->idleDuration;
        idleDurationFirst = def->idleDurationFirst;
        readyTime = def->readyTime;
        weaponMoveSpeed = def->weaponMoveSpeed;
        isIndepWeapon = def->isIndepWeapon;
        killType = def->weaponKillType;
        fPSWeaponSpecialType = def->fPSWeaponSpecialType;
        applyFouceLayer = def->applyFouceLayer;
        hitForce = def->hitForce;
    }
    if (hitBox) {
        hitBox->SetBoxEnabled(false);
        // These parts of the record hold for the weapon's whole time in hand; the damage value is
        // written anew by each Attack.
        hitBox->damage.damageType = damageType;
        hitBox->damage.killWeapon = static_cast<int32_t>(killType);
        hitBox->damage.attacker = kit::Attacker::Player();
    }
    attackPhase = AttackPhase{};
    isThumpAttack = false;
    attackId = 0;
    // The idle clock stays off until UpdateAnimator has given the machines their controllers.
    idleAnimationAble = false;
    idleStateDt = idleDurationFirst;
    isDoAction = false;
}

void FPSMeleeWeapon::SetParent(const engine::Ref<engine::Transform>& indepRoot,
                               const engine::Ref<engine::Transform>& rRoot) {
    transform()->SetParent(isIndepWeapon ? indepRoot : rRoot, false);
}

void FPSMeleeWeapon::UpdateAttackSpeed(float attackSpeedPercent) {
    // Starting from the definition keeps repeated calls from compounding: 0.6 s at 0.2 gives 0.5 s
    // however often it is applied. The swing's animation speed follows only when UpdateParam runs
    // again.
    const float base = configData ? configData->attackTime : attackTime;
    attackTime = base / (1.0f + attackSpeedPercent);
}

void FPSMeleeWeapon::UpdateAttackDistance(float reachPercent) {
    const float base = configData ? configData->attackDistance : attackDistance;
    // A reach of 2.0 at 0.25 becomes 2.5.
    attackDistance = base * (1.0f + reachPercent);
}

void FPSMeleeWeapon::SetLayerAndTags(int32_t hitLayer, const kit::TagList& hitTags,
                                     const std::vector<std::string>& ignoreTags) {
    if (hitBox) {
        hitBox->SetLayerAndTags(hitLayer, hitTags, ignoreTags);
    }
}

void FPSMeleeWeapon::SetImmoterEff(bool able) {
    (void)able; // melee weapons show nothing while the player is invulnerable
}

void FPSMeleeWeapon::UpdateAnimator(const engine::Ref<engine::Animator>& arm) {
    armAnimator = arm;
    if (armAnimator && armAnimatorCtrl) {
        armAnimator->SetRuntimeAnimatorController(armAnimatorCtrl);
    }
    // A zombie weapon is animated by the arms alone, so its own machine gets no controller here;
    // IsAiming reads the arm machine to match.
    if (!isZombieWeapon && weaponAnimator && weaponAnimatorCtrl) {
        weaponAnimator->SetRuntimeAnimatorController(weaponAnimatorCtrl);
    }
    if (engine::Ref<FPSWeaponSkin> skin = GetComponent<FPSWeaponSkin>()) {
        skin->InitMeleeSkin(weaponType);
    }
    // The speeds are parameters of the controllers, so they are written after those are installed.
    UpdateParam();
    idleAnimationAble = true;
}

void FPSMeleeWeapon::UpdateParam() {
    // Each speed pairs a clip's time with the weapon's own time, so this must run again after
    // either changes.
    SetAnimatorParam(ConstData::MeleeAttackSpeed, GetAnimationSpeedScale(attackAnimatorTime, attackTime));
    SetAnimatorParam(ConstData::MeleeThumpAttackSpeed,
                     GetAnimationSpeedScale(thumpAttackAnimatorTime, thumpAttackTime));
    SetAnimatorParam(ConstData::MeleeIdleSpeed, GetAnimationSpeedScale(idleAnimatorTime, idleTime));
    SetAnimatorParam(ConstData::MeleeReadySpeed, GetAnimationSpeedScale(readyAnimatorTime, readyTime));
}

float FPSMeleeWeapon::GetAnimationSpeedScale(float animationSpeed, float weaponSpeed) {
    return firearm_math::AnimationSpeed(animationSpeed, weaponSpeed);
}

// Opens the damaging part of the swing, called by the animation. The idle clock is stopped so no
// idle animation is triggered during it; DisabledDamage starts it again.
void FPSMeleeWeapon::EnabledDamage() {
    if (hitBox) {
        hitBox->SetBoxEnabled(true);
    }
    // The decal starts at the world camera but points along the arm camera, so both are needed;
    // without either, the swing still deals damage.
    if (worldCamera && armCamera) {
        DecalManager::Instance()->CreateMeleeDecal(worldCamera->transform()->position(),
                                                   armCamera->transform()->forward(), weaponType,
                                                   isThumpAttack);
    }
    StopIdleClock();
}

void FPSMeleeWeapon::DisabledDamage() {
    if (hitBox) {
        hitBox->SetBoxEnabled(false);
    }
    idleAnimationAble = true;
    // A full idle wait begins after each swing, whatever was left of the previous one.
    idleStateDt = idleStateDuration;
}

void FPSMeleeWeapon::EnabledHitEffect() {
    ShowEffect(hitEffect);
}
void FPSMeleeWeapon::EnabledAttackEffect() {
    ShowEffect(attackEffect);
}
void FPSMeleeWeapon::EnabledThumpAttackEffect() {
    ShowEffect(thumpAttackEffect);
}

void FPSMeleeWeapon::ShowEffect(const engine::Ref<engine::GameObject>& effect) {
    if (effect) {
        effect->SetActive(true);
    }
}

// Starts a swing without checking whether one is allowed; that is CanAttack's part. The cooldown
// counts from here, in game time, not from the end of the animation.
void FPSMeleeWeapon::Attack() {
    attackTimeDt = engine::Time::time() + attackTime;
    int32_t value = engine::Random::Range(attackDamageMin, attackDamageMax);
    // A thump scales the rolled value: 40 with a multiplier of 2 becomes 80.
    if (isThumpAttack) {
        value *= specilaDamageMut;
    }
    // Written before the swing opens the box, so every contact of that swing deals the same rolled
    // damage.
    if (hitBox) {
        hitBox->damage.value = value;
    }
    StopIdleClock();
    // The id selects the normal or thump swing, so it has to be in place before the trigger fires.
    SetAnimatorParam(ConstData::MeleeAttackId, attackId);
    TriggerAnimator(ConstData::MeleeAttack);
    if (onAttack) {
        onAttack();
    }
}

void FPSMeleeWeapon::AttackBegin() {
    // Begin stands on the left so that the phase advances even when nobody listens; the callback
    // runs only if it answers true.
    if (attackPhase.Begin() && onAttackBegin) {
        onAttackBegin();
    }
}

void FPSMeleeWeapon::AttackEnd() {
    if (attackPhase.End() && onAttackEnd) {
        onAttackEnd();
    }
}

void FPSMeleeWeapon::CancelAttack() {
    attackPhase.Cancel();
}

void FPSMeleeWeapon::SwitchWeapon() {
    StopIdleClock();
}

// Toggles between the normal and thump attack. From the normal state, one call gives id 1 and
// MeleeWeaponSpecial, the next id 0 and MeleeWeaponNormal. All of it is settled before onActionEnd
// runs, so the listener sees the new mode.
void FPSMeleeWeapon::DoAction() {
    isThumpAttack = !isThumpAttack;
    attackId = isThumpAttack ? 1 : 0;
    isDoAction = false;
    fPSWeaponSpecialType =
        isThumpAttack ? FPSWeaponSpecialType::MeleeWeaponSpecial : FPSWeaponSpecialType::MeleeWeaponNormal;
    if (onActionEnd) {
        onActionEnd(fPSWeaponSpecialType);
    }
}

bool FPSMeleeWeapon::CanAttack() {
    return IsValidAttackTime() && IsAiming() && !IsAction();
}

bool FPSMeleeWeapon::IsValidAttackTime() const {
    // Strictly later: an attack at 10.0 s with an attack time of 0.5 s blocks the next one up to
    // and including 10.5 s.
    return attackTimeDt < engine::Time::time();
}

bool FPSMeleeWeapon::IsAiming() {
    const engine::Ref<engine::Animator>& machine = isZombieWeapon ? armAnimator : weaponAnimator;
    // With no machine or no controller there is no state to read, and the false answer makes
    // CanAttack refuse.
    if (!machine || !machine->runtimeAnimatorController()) {
        return false;
    }
    weaponAnimatorState = machine->GetCurrentAnimatorStateInfo(0);
    // The weapon counts as ready in either resting state, so an idle animation does not hold up an
    // attack.
    return weaponAnimatorState.IsName("Aim") || weaponAnimatorState.IsName("Idle");
}

void FPSMeleeWeapon::TriggerAnimator(int32_t id, bool reset) {
    Animators().Trigger(id, reset);
}

void FPSMeleeWeapon::SetAnimatorParam(int32_t id, float value) {
    Animators().SetFloat(id, value);
}
// The argument's type picks the overload: 0 sets an integer parameter, 0.0f a float one, so a
// literal must match the parameter's kind.
void FPSMeleeWeapon::SetAnimatorParam(int32_t id, int32_t value) {
    Animators().SetInteger(id, value);
}

void FPSMeleeWeapon::ResetAnimator() {
    // Drops pending triggers so that none fires later; the speed parameters are left as they are.
    for (int32_t id : {ConstData::MeleeIdle, ConstData::MeleeAttack, ConstData::MeleeInstallEnd,
                       ConstData::MeleeCancelInstall}) {
        TriggerAnimator(id, true);
    }
}

// The hit box calls this after it has delivered the damage. Sound and effect play for each
// accepted hit, while the push is kept to the layers in applyFouceLayer and to bodies that physics
// moves.
void FPSMeleeWeapon::OnHitObject(engine::Collider& other) {
    PlayWeaponClip(hitTagetClip);
    ShowEffect(hitEffect);
    const engine::Ref<engine::GameObject> target = other.gameObject();
    if (!engine::LayerMask::Contains(applyFouceLayer, target->layer())) {
        return;
    }
    engine::Ref<engine::Rigidbody> body = other.attachedRigidbody();
    if (body && !body->isKinematic()) {
        // A thump doubles the push regardless of its damage multiplier: a force of 5 becomes 10.
        const float push = isThumpAttack ? hitForce * 2.0f : hitForce;
        // The push follows the facing of the topmost parent, not the weapon's own orientation,
        // which turns with the swing.
        body->AddForce(transform()->root()->forward() * push, engine::ForceMode::Impulse);
    }
}

void FPSMeleeWeapon::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSMeleeWeapon::RegisterAnimationEvents() {
    // A function-local static is initialised once, so repeated calls register nothing twice.
    static const bool registered = [] {
        RegisterEvents();
        return true;
    }();
    (void)registered;
}

void FPSMeleeWeapon::RegisterEvents() {
    using engine::AnimationEventRegistry;
    // Events are found by these strings, not by the method names, so renaming a method must leave
    // its string unchanged.
    AnimationEventRegistry::Register<FPSMeleeWeapon>("EnabledDamage", &FPSMeleeWeapon::EnabledDamage);
    AnimationEventRegistry::Register<FPSMeleeWeapon>("DisabledDamage", &FPSMeleeWeapon::DisabledDamage);
    AnimationEventRegistry::Register<FPSMeleeWeapon>("EnabledHitEffect", &FPSMeleeWeapon::EnabledHitEffect);
    AnimationEventRegistry::Register<FPSMeleeWeapon>("EnabledAttackEffect",
                                                     &FPSMeleeWeapon::EnabledAttackEffect);
    AnimationEventRegistry::Register<FPSMeleeWeapon>("EnabledThumpAttackEffect",
                                                     &FPSMeleeWeapon::EnabledThumpAttackEffect);
}

} // namespace game
