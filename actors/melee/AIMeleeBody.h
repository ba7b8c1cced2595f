#pragma once

#include <string>
#include <vector>

#include "actors/AICombatBody.h"
#include "platform/kit/combat/MeleeAIControllerBase.h"

namespace game {

// What the melee fighter and the zombie share on the kit's melee controller: the side's layer
// and tag, the set-up of sight and of the layers and tags it fights, the hit reaction and
// forced facing. Pooled like every body: the kinds' InitAI, DelayReleaseAI and ResetData build
// on the steps here and on AIBody's.
class AIMeleeBody : public kit::MeleeAIControllerBase, public AICombatBody {
public:
    void Awake() override;
    // Lets go of everything that can lead back to it: the components beside it, its home, the
    // spawner's callbacks and its damage listeners.
    void OnDestroy() override;

    // life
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
    // The tags its strikes may hit.
    void SetMeleeHitTags(const std::vector<std::string>& tags);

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
};

} // namespace game
