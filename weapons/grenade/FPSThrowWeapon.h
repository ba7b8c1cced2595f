#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/FPSFireInputMode.h"
#include "data/enums/FPSThrowWeaponType.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/kit/damage/TagList.h"
#include "weapons/HeldWeaponParts.h"
#include "weapons/melee/PairedAnimators.h"

namespace game {

// The player's hand grenade, equipped in the throw slot: the pin is pulled and the grenade thrown
// by the arms' animation, and at the release it spawns a pooled explosive at the eye and flings
// it along the view. The weapon manager owns one pooled instance per loadout entry and drives it
// through the operations below; the throw animation's events call OnThrowWeapon and
// OnThrowWeaponEnd.
class FPSThrowWeapon : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSThrowWeapon";

    // authored
    engine::Ref<engine::Animator> weaponAnimator; // its own object's (added when missing) unless set
    engine::Ref<engine::Animator> armAnimator;    // handed over by UpdateAnimator
    float throwAnimationTime = 1.0f;              // clip lengths (s)
    float readyAnimationime = 1.0f;
    engine::Ref<engine::GameObject> throwObjRender; // its rotation is given to the thrown body
    engine::Ref<engine::GameObject> throwBombObj;
    engine::Ref<engine::GameObject> throwBlotObj;
    std::string explosive; // template of the thrown explosive
    engine::Ref<engine::AudioClip> pullpinClip;
    engine::Ref<engine::AudioClip> throwClip;

    // damage filters, handed to each explosive
    int32_t hitLayer = 0;
    kit::TagList hitTags;
    std::vector<std::string> ignoreTags;

    // from the definition (defaults for a weapon without one)
    float triggerTime = 3.0f; // fuse, s
    float throwForce = 1.0f;  // launch speed, m/s
    int32_t weaponDamage = 50;
    std::shared_ptr<const engine::RuntimeAnimatorController> weaponAnimatorCtrl;
    std::shared_ptr<const engine::RuntimeAnimatorController> armAnimatorCtrl;
    FPSThrowWeaponType weaponType = FPSThrowWeaponType::None;
    FPSFireInputMode fireMode = FPSFireInputMode::Touch;
    KillWeaponType killType = KillWeaponType::None;
    bool isIndepWeapon = false;
    bool canAutoFire = false;
    bool specialAction = false;
    float attackDistance = 30.0f;
    float weaponMoveSpeed = 250.0f;
    float throwTime = 2.0f; // s from one throw to the next
    float readyTime = 0.4f;

    // set by the weapon manager
    std::function<void()> onThrow;
    std::function<void()> onThrowEnd;
    std::function<void()> onAttackBegin;
    std::function<void()> onAttackEnd;
    std::function<void(FPSWeaponSpecialType)> onActionEnd;

    // state
    std::string damageType;
    float attackTimeDt = 0.0f; // game time before which no new throw starts
    engine::AnimatorStateInfo weaponAnimatorState;
    engine::Ref<engine::Transform> playerCamera; // the eye the explosive leaves from
    bool isDoAction = false;
    FPSWeaponSpecialType fPSWeaponSpecialType = FPSWeaponSpecialType::None;
    AttackPhase attackPhase;

    // Its own state machine and the player's camera (the main camera), unless they were given.
    void Awake() override;
    // The manager's callbacks may lead back to this weapon: they are let go of.
    void OnDestroy() override;

    // set-up by the weapon manager
    virtual void UpdateData(FPSThrowWeaponType weapon, const std::string& type);
    virtual void SetLayerAndTags(int32_t layer, const kit::TagList& tags,
                                 const std::vector<std::string>& ignore);
    void SetWeaponRoot(const engine::Ref<engine::Transform>& indepRoot,
                       const engine::Ref<engine::Transform>& rRoot);
    virtual void SetImmoterEff(bool able);
    virtual void UpdateAnimator(const engine::Ref<engine::Animator>& arm);
    virtual void UpdateParam();

    // animation events
    virtual void OnThrowWeapon();
    virtual void OnThrowWeaponEnd();

    // the throw (the weapon manager and the attack relay)
    virtual void Attack();
    virtual void AttackBegin();
    virtual void AttackEnd();
    virtual void CancelAttack();
    virtual void SwitchWeapon();
    virtual void DoAction();
    // Spawns and launches the explosive; it is returned for the caller to watch.
    virtual engine::Ref<engine::GameObject> SpawnBullet();
    virtual bool CanAttack();
    virtual bool IsAttackBegin() const { return attackPhase.begun; }
    virtual bool IsAttackEnd() const { return attackPhase.ended; }
    virtual bool IsCancelAttack() const { return attackPhase.cancelled; }
    virtual bool IsAction() const { return isDoAction; }
    virtual bool IsValidShotTime() const;
    virtual bool IsAiming();

    // both state machines
    virtual void TriggerAnimator(int32_t id, bool reset = false);
    virtual void ResetAnimator();
    virtual void SetAnimatorParam(int32_t id, float value);

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&FPSThrowWeapon::throwAnimationTime>("throwAnimationTime"),
                          Field<&FPSThrowWeapon::readyAnimationime>("readyAnimationime"),
                          Field<&FPSThrowWeapon::throwObjRender>("throwObjRender"),
                          Field<&FPSThrowWeapon::throwBombObj>("throwBombObj"),
                          Field<&FPSThrowWeapon::throwBlotObj>("throwBlotObj"),
                          Field<&FPSThrowWeapon::explosive>("explosive"),
                          Field<&FPSThrowWeapon::pullpinClip>("pullpinClip"),
                          Field<&FPSThrowWeapon::throwClip>("throwClip"),
                          Field<&FPSThrowWeapon::weaponAnimator, engine::FieldUse::RunTime>("weaponAnimator"),
                          Field<&FPSThrowWeapon::armAnimator, engine::FieldUse::RunTime>("armAnimator"),
                          Field<&FPSThrowWeapon::playerCamera, engine::FieldUse::RunTime>("playerCamera")};
    }
    void RemapReferences(const engine::CloneMap& map) override;
    // The animation events the grenade receives (once per run).
    static void RegisterAnimationEvents();

private:
    PairedAnimators Animators() const { return {weaponAnimator, armAnimator, false}; }
    void ShowHand(bool show);
};

} // namespace game
