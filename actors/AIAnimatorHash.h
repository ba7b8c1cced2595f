#pragma once

#include <cstdint>

namespace game {

// The animator parameter and state ids every computer-controlled body (and the battle-ready
// model view) uses, each hashed once from its name when the table is first used. "IsDead" and
// "isDead" are two parameters.
struct AIAnimatorHash {
    int32_t IsAiming, IsCrouching, IsDead, IsGrounded, IsStrafing, IsBlocking, isDead, JumpMove, Roll,
        StrongAttack, WeakAttack, CanAim, GroundDistance, InputHorizontal, InputMagnitude, InputVertical,
        TurnOnSpotDirection, VerticalVelocity, ResetState, TriggerRecoil, FlipEquip, Jump, Ladder_SlideDown,
        QuickExitLadder, TriggerReaction, PowerCharger, FlipAnimation, Reload, Spring, UnSpring, RandomAttack,
        Dead, Fire, Attack, Shoot, Shot, Run, MoveSet_ID, Shot_ID, UpperBody_ID, AttackID, DefenseID, MeleeID,
        RecoilID, AnimSetID, ReloadID, PulseSpeed, BigHit, ResetBigHit, C4End;

    static const AIAnimatorHash& Get();
};

} // namespace game
