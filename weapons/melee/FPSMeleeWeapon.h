#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/FPSFireInputMode.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/kit/damage/TagList.h"
#include "weapons/HeldWeaponParts.h"
#include "weapons/melee/FPSMeleeHitBox.h"
#include "weapons/melee/PairedAnimators.h"

namespace game {

struct MeleeWeaponItem;

// The player's close-combat weapon (knives, baton, axe, katana, and the zombie claws after the
// conversion): attacks are rolled here and dealt by the hit box that the swing's animation
// events switch on and off. The weapon manager owns one pooled instance per loadout entry,
// parents it to the arms and drives it through the virtual operations below; the attack relay
// and the arms' animation events call the attack and damage-window operations.
class FPSMeleeWeapon : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSMeleeWeapon";

    // authored
    engine::Ref<engine::Animator> weaponAnimator; // its own object's (added when missing) unless set
    engine::Ref<engine::Animator> armAnimator;    // handed over by UpdateAnimator
    float attackAnimatorTime = 1.0f;              // clip lengths (s)
    float thumpAttackAnimatorTime = 1.0f;
    float idleAnimatorTime = 1.0f;
    float readyAnimatorTime = 1.0f;
    engine::Ref<FPSMeleeHitBox> hitBox;
    engine::Ref<engine::AudioClip> hitTagetClip;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> attackEffect;
    engine::Ref<engine::GameObject> thumpAttackEffect;

    // set by the weapon manager
    engine::Ref<engine::Camera> worldCamera; // the slash mark is cast from its position
    engine::Ref<engine::Camera> armCamera;   // along its forward direction
    std::function<void()> onAttack;
    std::function<void()> onAttackBegin;
    std::function<void()> onAttackEnd;
    std::function<void(FPSWeaponSpecialType)> onActionEnd;

    // from the definition (defaults for a weapon without one)
    FPSMeleeWeaponType weaponType = FPSMeleeWeaponType::None;
    FPSFireInputMode fireMode = FPSFireInputMode::Touch;
    KillWeaponType killType = KillWeaponType::None;
    bool isIndepWeapon = false;
    bool canAutoFire = false;
    bool specialAction = false;
    FPSWeaponSpecialType fPSWeaponSpecialType = FPSWeaponSpecialType::MeleeWeaponNormal;
    float weaponMoveSpeed = 250.0f;
    std::shared_ptr<const engine::RuntimeAnimatorController> weaponAnimatorCtrl;
    std::shared_ptr<const engine::RuntimeAnimatorController> armAnimatorCtrl;
    float attackTime = 0.4f;
    float thumpAttackTime = 0.4f;
    float idleTime = 3.0f;
    float readyTime = 1.0f;
    float idleStateDuration = 5.0f;
    float idleDurationFirst = 1.0f;
    int32_t attackDamageMin = 18;
    int32_t attackDamageMax = 28; // excluded
    int32_t specilaDamageMut = 3;
    float attackDistance = 1.0f;
    float hitForce = 15.0f;
    int32_t applyFouceLayer = 0;

    // state
    engine::AnimatorStateInfo weaponAnimatorState;
    float attackTimeDt = 0.0f; // game time before which no new attack starts
    AttackPhase attackPhase;
    const MeleeWeaponItem* configData = nullptr;
    float idleStateDt = 0.0f;
    bool idleAnimationAble = false;
    bool isDoAction = false;
    bool isThumpAttack = false;
    int32_t attackId = 0; // 0 normal, 1 heavy
    bool isZombieWeapon = false;

    // lifecycle
    void Awake() override; // the hit box reports to this weapon, switched off
    void Update() override;
    void OnDestroy() override;

    // set-up by the weapon manager
    virtual void UpdateData(FPSMeleeWeaponType weapon, const std::string& damageType);
    void SetCameras(const engine::Ref<engine::Camera>& world, const engine::Ref<engine::Camera>& arm);
    void SetParent(const engine::Ref<engine::Transform>& indepRoot,
                   const engine::Ref<engine::Transform>& rRoot);
    // `attackSpeedPercent` and `reachPercent` are the weapon's upgrade bonuses (0.25 for 25 %).
    void UpdateAttackSpeed(float attackSpeedPercent);
    void UpdateAttackDistance(float reachPercent);
    virtual void SetLayerAndTags(int32_t hitLayer, const kit::TagList& hitTags,
                                 const std::vector<std::string>& ignoreTags);
    virtual void SetImmoterEff(bool able);
    virtual void UpdateAnimator(const engine::Ref<engine::Animator>& arm);
    virtual void UpdateParam();

    // damage window and effects (animation events)
    virtual void EnabledDamage();
    virtual void EnabledHitEffect();
    virtual void EnabledAttackEffect();
    virtual void EnabledThumpAttackEffect();
    virtual void DisabledDamage();

    // attack (the attack relay)
    virtual void Attack();
    virtual void AttackBegin();
    virtual void AttackEnd();
    virtual void CancelAttack();
    virtual void SwitchWeapon();
    virtual void DoAction();
    virtual bool CanAttack();
    virtual bool IsAttackBegin() const { return attackPhase.begun; }
    virtual bool IsAttackEnd() const { return attackPhase.ended; }
    virtual bool IsCancelAttack() const { return attackPhase.cancelled; }
    virtual bool IsAction() const { return isDoAction; }
    virtual bool IsValidAttackTime() const;
    virtual bool IsAiming();

    // the two state machines
    virtual void TriggerAnimator(int32_t id, bool reset = false);
    virtual void SetAnimatorParam(int32_t id, float value);
    virtual void SetAnimatorParam(int32_t id, int32_t value);
    virtual void ResetAnimator();

    // The hit box's contact: sound, hit effect and the push of a loose body.
    void OnHitObject(engine::Collider& other);

    // Clip length over the wanted duration; 0 when either is 0 (a clip or a time not authored).
    static float GetAnimationSpeedScale(float animationSpeed, float weaponSpeed);

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&FPSMeleeWeapon::attackAnimatorTime>("attackAnimatorTime"),
                          Field<&FPSMeleeWeapon::thumpAttackAnimatorTime>("thumpAttackAnimatorTime"),
                          Field<&FPSMeleeWeapon::idleAnimatorTime>("idleAnimatorTime"),
                          Field<&FPSMeleeWeapon::readyAnimatorTime>("readyAnimatorTime"),
                          Field<&FPSMeleeWeapon::hitBox>("hitBox"),
                          Field<&FPSMeleeWeapon::hitTagetClip>("hitTagetClip"),
                          Field<&FPSMeleeWeapon::hitEffect>("hitEffect"),
                          Field<&FPSMeleeWeapon::attackEffect>("attackEffect"),
                          Field<&FPSMeleeWeapon::thumpAttackEffect>("thumpAttackEffect"),
                          Field<&FPSMeleeWeapon::weaponAnimator, engine::FieldUse::RunTime>("weaponAnimator"),
                          Field<&FPSMeleeWeapon::armAnimator, engine::FieldUse::RunTime>("armAnimator")};
    }
    void RemapReferences(const engine::CloneMap& map) override;
    // The animation events the weapon receives (once per run).
    static void RegisterAnimationEvents();

protected:
    PairedAnimators Animators() const { return {weaponAnimator, armAnimator, isZombieWeapon}; }
    void StopIdleClock() { idleAnimationAble = false; }
    static void ShowEffect(const engine::Ref<engine::GameObject>& effect);

private:
    static void RegisterEvents();
};

} // namespace game
