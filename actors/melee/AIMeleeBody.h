#pragma once

#include <string>
#include <vector>

#include "actors/AICombatBody.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/combat/MeleeAIControllerBase.h"

namespace game {

class AutoLockTarget;

// What the melee fighter and the zombie share on the kit's melee controller: the set-up of
// sight, layers and tags for a side, spawn immortality, the release wait, the hit reaction,
// home and chase orders, and the ragdoll at death. Pooled like every body: the kinds' InitAI,
// DelayReleaseAI and ResetData build on the steps here.
class AIMeleeBody : public kit::MeleeAIControllerBase, public AICombatBody {
public:
    static constexpr float ReleaseWait = 4.0f;  // seconds from death to the hand-back
    static constexpr float ImmortalWait = 3.0f; // seconds of spawn immortality

    void Awake() override;
    // Lets go of everything that can lead back to it: the components beside it, its home, the
    // spawner's callbacks and its damage listeners.
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // life
    void ActiveImmortal();
    // Sight, distances and the layers and tags it looks for and strikes, from the template and
    // the side.
    void SetSightAndTargets(const AISingleBaseData& mould);
    // The root capsule takes the side's layer and tag, so the other side's sight and strikes find it.
    void JoinSide();
    // Start position, directions and destination for a new life.
    void ResetHome();

    // damage
    // The animator's hit reaction: a big hit, or the record's reaction id; none while rolling,
    // without an enabled animator or at 0 health.
    void TriggerDamageRection(const kit::DamageInfo& damage) override;
    void ActiveAIRagdoll();
    // The tags its strikes may hit.
    void SetMeleeHitTags(const std::vector<std::string>& tags);

    // home and orders
    void SetCustomPoint(const engine::Ref<engine::Transform>& point);
    void SetChaseAction(bool forceFollow);
    // Faces the direction (flattened to the ground) for 2 s.
    void FouceRotateTo(const engine::Vector3& direction);

    // AIBehaviourBody
    kit::CombatAIControllerBase& Combat() override { return *this; }
    bool IsMeleeBody() const override { return true; }
    void InitFollowTarget() override;
    bool CanAttack() const override { return MeleeAIControllerBase::CanAttack(); }
    bool Attack(bool strong, int32_t attackId, bool forced) override {
        return MeleeAIControllerBase::Attack(strong, attackId, forced);
    }
    void InitAttackTime() override { MeleeAIControllerBase::InitAttackTime(); }
    void ResetAttackTime() override { MeleeAIControllerBase::ResetAttackTime(); }

protected:
    // The aim-assist target reset; active only when `active`.
    void ResetAutoLock(bool active);
    // The release callback after `seconds` (0: the next frame).
    void StartRelease(ReleaseCallback releaseCallback, float seconds);
    // Stops the release and immortality routines.
    void StopLifeRoutines();
    // The damage-target mask of its side in this battle's mode.
    int32_t DamageTargetMask() const;

private:
    engine::Routine ReleaseAfter(float seconds);
    engine::Routine ImmortalFor(float seconds);

    engine::Ref<AutoLockTarget> autoLockHandle;
    engine::Coroutine delayRelease;
    engine::Coroutine delayImmortal;
};

} // namespace game
