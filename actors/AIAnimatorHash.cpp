/*
 * Hashes a fixed list of animator names into one shared table on the first request, then hands out
 * the same constant reference on later calls. Callers pay for the string hashing once and
 * afterwards only read integers.
 */
#include "actors/AIAnimatorHash.h"

#include "platform/engine/animation/Animator.h"

namespace game {

namespace {

int32_t H(const char* name) {
    return engine::Animator::StringToHash(name);
}

// The braces fill the struct by position, so this list must keep the field order of the header.
// Two swapped entries are both int32_t and would still compile, but each field would then address
// the other's parameter.
AIAnimatorHash Make() {
    return {H("IsAiming"),
            H("IsCrouching"),
            H("IsDead"),
            H("IsGrounded"),
            H("IsStrafing"),
            H("IsBlocking"),
            H("isDead"),
            H("JumpMove"),
            H("Roll"),
            H("StrongAttack"),
            H("WeakAttack"),
            H("CanAim"),
            H("GroundDistance"),
            H("InputHorizontal"),
            H("InputMagnitude"),
            H("InputVertical"),
            H("TurnOnSpotDirection"),
            H("VerticalVelocity"),
            H("ResetState"),
            H("TriggerRecoil"),
            H("FlipEquip"),
            H("Jump"),
            H("Ladder_SlideDown"),
            H("QuickExitLadder"),
            H("TriggerReaction"),
            H("PowerCharger"),
            H("FlipAnimation"),
            H("Reload"),
            H("Spring"),
            H("UnSpring"),
            H("RandomAttack"),
            H("Dead"),
            H("Fire"),
            H("Attack"),
            H("Shoot"),
            H("Shot"),
            H("Run"),
            H("MoveSet_ID"),
            H("Shot_ID"),
            H("UpperBody_ID"),
            H("AttackID"),
            H("DefenseID"),
            H("MeleeID"),
            H("RecoilID"),
            H("AnimSetID"),
            H("ReloadID"),
            H("PulseSpeed"),
            H("BigHit"),
            H("ResetBigHit"),
            H("C4End")};
}

} // namespace

const AIAnimatorHash& AIAnimatorHash::Get() {
    static const AIAnimatorHash table = Make();
    return table;
}

// Adding or removing a field changes the size from 50 * 4 = 200 bytes and stops the build here.
// The order of the names is not checked.
static_assert(sizeof(AIAnimatorHash) == 50 * sizeof(int32_t), "AIAnimatorHash holds its 50 ids");

} // namespace game
