#pragma once

#include "actors/behaviours/WaypointPatrol.h"
#include "platform/kit/behaviour/StateAction.h"

namespace game {

// The combat actions of a soldier with a target: how it moves while it fights, and its shots
// whenever the shot rhythm allows. Mask 7; only soldiers are moved. The movement state (idle,
// reload, combat) switches once per change, running the matching switch step.
class vShooterCombatActionBase : public kit::StateAction {
public:
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) final;

    virtual void OnEnterCombat(BehaviourContext& c);
    virtual void OnExitCombat(BehaviourContext& c);
    virtual void OnUpdateCombat(BehaviourContext& c);
    virtual void HandleShotAttack(BehaviourContext& c);
    // Running to a held point while reloading.
    virtual void HandleReloadMovement(BehaviourContext& c);
    // Keeping the distance: closer in beyond 0.8 x the combat range, back off inside the minimum
    // target distance, else hold, always facing the target.
    virtual void HandleCombatMovement(BehaviourContext& c);
    // Releases a held point, then claims a random free ambush point within 25 m.
    virtual void SwitchToReloadMovement(BehaviourContext& c);
    virtual void SwitchToCombatMovement(BehaviourContext& c) { ReleaseHeldPoint(c); }
    virtual void SwitchToIdleMovement(BehaviourContext& c) { ReleaseHeldPoint(c); }

protected:
    static void ReleaseHeldPoint(BehaviourContext& c);
    // The step along the line to the target of the distance keeping (0: hold).
    static float DistanceStep(BehaviourContext& c);
    static engine::Vector3 TargetDirection(BehaviourContext& c);
    static void RunToPoint(BehaviourContext& c, const LevelCombatPointData& point);
};

// A: stand and shoot.
class vShooterCombatActionA : public vShooterCombatActionBase {
public:
    void HandleCombatMovement(BehaviourContext& c) override { c.kit.Stop(); }
    void HandleReloadMovement(BehaviourContext& c) override { c.kit.Stop(); }
};

// B: strafe at random while keeping the distance; a new side every 1 to 2 s ("CActionB").
class vShooterCombatActionB : public vShooterCombatActionBase {
public:
    float switchTimeMin = 1.0f;
    float switchTimeMax = 2.0f;
    bool alwaysStrafe = true; // off: about four draws in ten keep still sideways

    void SwitchToCombatMovement(BehaviourContext& c) override;
    void HandleCombatMovement(BehaviourContext& c) override;
    // The strafe side of a draw r of 0..99.
    int32_t StrafeSideOf(int32_t r) const;
};

// C: run to a free bunker point within 20 m that sees the target, then keep the distance.
class vShooterCombatActionC : public vShooterCombatActionBase {
public:
    void SwitchToCombatMovement(BehaviourContext& c) override;
    void HandleCombatMovement(BehaviourContext& c) override;
};

// D: go to the first free ambush point within 25 m and lie in wait there without a target.
class vShooterCombatActionD : public vShooterCombatActionBase {
public:
    void SwitchToCombatMovement(BehaviourContext& c) override;
    void HandleCombatMovement(BehaviourContext& c) override;
};

// E and F: hop between bunker points that see the target, never back to the one just left;
// E holds each for 1 to 5 s ("CActionE"), F hops on at once.
class vShooterCombatActionE : public vShooterCombatActionBase {
public:
    float randomTimeMin = 1.0f;
    float randomTimeMax = 5.0f;
    bool holdsPoints = true; // false: F

    void SwitchToCombatMovement(BehaviourContext& c) override;
    void HandleCombatMovement(BehaviourContext& c) override;
    void SwitchToNextPoint(BehaviourContext& c);
};

class vShooterCombatActionF : public vShooterCombatActionE {
public:
    vShooterCombatActionF() { holdsPoints = false; }
};

// G: keep walking the patrol path while fighting, facing the target when moving.
class vShooterCombatActionG : public vShooterCombatActionBase, public WaypointPatrol {
public:
    void OnUpdateCombat(BehaviourContext& c) override;
    void OnExitCombat(BehaviourContext& c) override;
    void GoToWaypoint(BehaviourContext& c) override;
    void StayAtWaypoint(BehaviourContext& c, float t) override;
    void GoToStartPoint(BehaviourContext& c) override;
    void GoToCustomPoint(BehaviourContext& c) override;

private:
    // Runs to `point` facing the target; false without a target.
    static bool RunFacingTarget(BehaviourContext& c, const engine::Vector3& point);
};

// Stand and shoot for any fighting body: aim, turn to the target and fire; never moves.
class vShooterDefendCombat : public kit::StateAction {
public:
    void DoAction(kit::FSMBehaviourController& fsm, kit::ExecutionType type) override;
    virtual void HandleShotAttack(BehaviourContext& c);
};

} // namespace game
