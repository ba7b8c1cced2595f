#pragma once

#include <cstdint>
#include <string>

#include "platform/kit/controller/AIControllerBase.h"

namespace kit {

class FollowTargetComponent;

// How a fighting body moves: standing its ground, reloading, or fighting (strafing).
enum class CombatMovement : int32_t { Idle = 0, Reload = 1, Combat = 2 };

// The kit's combat AI controller: in-combat state, the attack rhythm (a first wait, then a wait
// between attacks), the distances it fights at, aiming at the target for a time, attacks and
// blocks, and following a team mate (the companion component).
class CombatAIControllerBase : public AIControllerBase {
public:
    // rhythm, seconds
    float minAttackWaitingFirst = 0.5f;
    float maxAttackWaitingFirst = 1.5f;
    float mintAttackTime = 1.0f;
    float maxAttackTime = 2.0f;
    // distances, metres
    float attackDistance = 40.0f;
    float combatDistance = 40.0f;
    float minTargetDistance = 2.0f; // closer than this the body backs off
    CombatMovement combatMovement = CombatMovement::Combat;
    int32_t strafeSide = 1; // 1 right, -1 left

    static constexpr auto Fields() {
        using C = CombatAIControllerBase;
        return std::tuple_cat(AIControllerBase::Fields(),
                              std::tuple{engine::Field<&C::minAttackWaitingFirst>("minAttackWaitingFirst"),
                                         engine::Field<&C::maxAttackWaitingFirst>("maxAttackWaitingFirst"),
                                         engine::Field<&C::mintAttackTime>("mintAttackTime"),
                                         engine::Field<&C::maxAttackTime>("maxAttackTime"),
                                         engine::Field<&C::attackDistance>("attackDistance"),
                                         engine::Field<&C::combatDistance>("combatDistance"),
                                         engine::Field<&C::minTargetDistance>("minTargetDistance")});
    }

    void ResetData() override;

    // combat
    bool isInCombat() const { return inCombat; }
    void SetInCombat(bool value) { inCombat = value; }
    // First attack no earlier than now + a first wait.
    virtual void InitAttackTime();
    // Next attack no earlier than now + an attack wait.
    virtual void ResetAttackTime();
    float nextAttackTime() const { return attackTimer; }
    // Aims at the target for `seconds`.
    void AimTo(float seconds);
    bool isAiming() const;
    // A living, seen target within attack distance, and the attack wait over.
    virtual bool CanAttack() const;
    // Triggers "StrongAttack" or "WeakAttack" with "AttackID"; forced ignores CanAttack.
    // True when it attacked.
    bool Attack(bool strong, int32_t attackId, bool forced);
    // Blocks for `seconds`.
    void Block(float seconds);
    bool isBlocking() const;

    // following a team mate
    void InitFollowTarget(const std::string& friendTag);
    void FindFollowTarget();
    void FollowTarget();
    bool HasFollowTarget() const;
    const engine::Ref<FollowTargetComponent>& followTarget() const { return follower; }

protected:
    virtual void OnAttack(bool strong, int32_t attackId) { (void)strong, (void)attackId; }

private:
    bool inCombat = false;
    float attackTimer = 0.0f;
    float aimUntil = -1.0f;
    float blockUntil = -1.0f;
    engine::Ref<FollowTargetComponent> follower;
};

} // namespace kit
