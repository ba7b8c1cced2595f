#pragma once

#include <cstdint>
#include <string>

#include "actors/AIRandomActionData.h"
#include "actors/AIWaypointAreaRunTime.h"
#include "data/level/AICombatPointType.h"
#include "data/level/LevelCombatPointData.h"
#include "data/level/vAIBattleActionType.h"
#include "data/level/vAIPatrolActionType.h"
#include "platform/engine/math/Vector3.h"
#include "platform/kit/combat/CombatAIControllerBase.h"
#include "platform/kit/perception/Noise.h"

namespace kit {
class FSMBehaviourController;
}

namespace game {

// What the game's behaviours and decisions ask of a body beyond the kit's AIBodyInterface: its
// kind, behaviour kinds, patrol area, home, combat points, follow target, combat state and the
// soldier's and zombie's hooks. The AI kinds implement it; tests implement it on a fake body.
// Questions a kind has no meaning for answer false (a body without the combat layer holds no
// point and is never in combat).
class AIBehaviourBody {
public:
    virtual ~AIBehaviourBody() = default;

    // kind
    virtual bool IsShooterBody() const { return false; } // a soldier
    virtual bool IsCombatBody() const { return false; }  // has the combat layer
    virtual bool IsMeleeBody() const { return false; }   // a melee fighter or a zombie
    // The id waypoints and combat points know the body by (its instance id).
    virtual int32_t VisitorID() const = 0;

    // behaviour kinds
    virtual vAIPatrolActionType patrolAction() const = 0;
    virtual void SetPatrolAction(vAIPatrolActionType value) = 0;
    virtual vAIBattleActionType battleAction() const = 0;
    virtual void SetBattleAction(vAIBattleActionType value) = 0;

    // patrol area (the level keeps the areas for the battle)
    virtual RuntimeWaypointArea* waypointArea() = 0;
    virtual RuntimeWaypoint* targetWaypoint() = 0;
    // The next valid waypoint in list order, or a random valid one when the body patrols at random.
    virtual void NextWaypoint() = 0;
    virtual void ClearVisitedWaypoints() = 0;
    // Extra margin around a waypoint that still counts as reaching it, metres.
    virtual float ChangeWaypointDistance() const = 0;
    virtual void OpenJumpTrigger() = 0;
    virtual void OpenRollTrigger() = 0;

    // home
    virtual bool selfStartingPoint() const = 0;
    virtual engine::Vector3 startPosition() const = 0;
    virtual bool customStartPoint() const = 0;
    virtual engine::Vector3 customStartPosition() const = 0;

    // combat points
    virtual LevelCombatPointData* combatPoint() { return nullptr; }
    virtual LevelCombatPointData* GetCombatPoint(AICombatPointType type, bool randomFind, float maxDistance,
                                                 int32_t excludePointID) {
        (void)type, (void)randomFind, (void)maxDistance, (void)excludePointID;
        return nullptr;
    }
    virtual LevelCombatPointData* GetCombatPoint(AICombatPointType type, const engine::Vector3& targetPos,
                                                 bool targetInRange, bool randomFind, float maxDistance,
                                                 int32_t excludePointID) {
        (void)type, (void)targetPos, (void)targetInRange, (void)randomFind, (void)maxDistance,
            (void)excludePointID;
        return nullptr;
    }
    virtual void ResetLastCombatPoint() {}
    virtual void RelaseCombatPoint() {}
    virtual bool HasCombatPoint(AICombatPointType type) {
        (void)type;
        return false;
    }
    virtual bool IsInCombatPoint(AICombatPointType type) {
        (void)type;
        return false;
    }

    // following a team mate
    virtual void InitFollowTarget() {}
    virtual void FindFollowTarget() {}
    virtual void FollowTarget() {}
    virtual bool HasFollowTarget() const { return false; }

    // combat
    virtual void InitAttackTime() {}
    virtual void ResetAttackTime() {}
    virtual bool InCombat() const { return false; }
    virtual void SetInCombatState(bool value) { (void)value; }
    virtual kit::CombatMovement CombatMovementState() const { return kit::CombatMovement::Idle; }
    virtual void SetCombatMovementState(kit::CombatMovement value) { (void)value; }
    virtual int32_t StrafeSide() const { return 0; }
    virtual void SetStrafeSide(int32_t value) { (void)value; }
    virtual bool Reloading() const { return false; }
    virtual void AimTo(float seconds) { (void)seconds; }
    virtual bool CanAttack() const { return false; }
    virtual bool Attack(bool strong, int32_t attackId, bool forced) {
        (void)strong, (void)attackId, (void)forced;
        return false;
    }
    // The combat layer's distances, metres.
    virtual float CombatRange() const { return 0.0f; }
    virtual float MinTargetDistance() const { return 0.0f; }
    virtual engine::Vector3 BodyRight() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsJumping() const = 0;
    virtual engine::Vector3 Destination() const = 0;
    virtual void CheckJumpTo(const engine::Vector3& point) = 0;
    virtual void CheckStrafeJumpTo(const engine::Vector3& point, const engine::Vector3& direction) = 0;
    // The target's health says dead (false without a target).
    virtual bool IsTargetDead() const { return false; }
    // The target's object is active in the scene.
    virtual bool IsTargetActive() const { return false; }
    // The random combat action the random-action behaviour runs, or null.
    virtual AIRandomActionData* currentAction() { return nullptr; }
    virtual void SetCurrentAction(const AIRandomActionData* value) { (void)value; }

    // The last noise the body's ears heard, or null (no ears, nothing heard).
    virtual const kit::Noise* LastNoise() const { return nullptr; }
    // The heard noise nearest to the body (of one of `types` when given), or null.
    virtual const kit::Noise* NearestNoise(const std::vector<kit::NoiseType>* types) const {
        (void)types;
        return nullptr;
    }

    // health, 0..max
    virtual float HealthValue() const = 0;
    virtual float MaxHealthValue() const = 0;

    // the soldier's hooks
    virtual bool HasWeapon() const { return false; }
    virtual void FindWeapon() {}
    virtual void FindTimeBomb() {}
    virtual bool CanFindTimeBomb() { return false; }
    virtual void RunInstallBombArea() {}
    virtual bool CanRunInstallBombArea() { return false; }
    virtual void AIInstallBomb() {}
    virtual bool AICanInstallTimeBomb() { return false; }
    virtual bool AIInstallTimeBombEnd() { return false; }
    virtual void AIUnInstallBomb() {}
    virtual bool AICanUnInstallTimeBomb() { return false; }
    virtual bool AIFindTimeBombEnd() { return false; }
    virtual bool IsAIDealingWithTimeBomb() { return false; }
    virtual bool RunInstallBombAreaEnd() { return false; }
    // Starts a throw of the named throwable (nothing without a thrower or while it is busy).
    virtual void ThrowGrenade(const std::string& throwable) { (void)throwable; }

    // the zombie's skill
    virtual bool ZombieSkillUsed() const { return false; }
    virtual void ZombieSkill() {}
};

// The game body of the runner's body, or null when the body is not one of the game's kinds.
AIBehaviourBody* GameBody(kit::FSMBehaviourController& fsm);

} // namespace game
