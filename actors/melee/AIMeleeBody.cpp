/*
 * Supplies the steps melee bodies share at the start of a life, on a hit and at death. JoinSide
 * reads the faction, so that must be set before it runs; it gives the root the layer and tag of
 * its side, while SetSightAndTargets settles whom the body strikes. TriggerDamageRection turns a
 * damage record into animator parameters, and the listener added in Awake calls ActiveAIRagdoll on
 * death.
 */
#include "actors/melee/AIMeleeBody.h"

#include "actors/AIAnimatorHash.h"
#include "core/framework/utils/Utils.h"
#include "data/physics/FPSLayerController.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/kit/combat/MeleeManager.h"

namespace game {

namespace {

int32_t HitDirectionHash() {
    static const int32_t id = engine::Animator::StringToHash("HitDirection");
    return id;
}

int32_t ReactionIDHash() {
    static const int32_t id = engine::Animator::StringToHash("ReactionID");
    return id;
}

// Degrees on the ground from the body's facing to the sender, -180..180 (positive: to the right).
int32_t HitAngle(const engine::Transform& body, const engine::Transform& sender) {
    engine::Vector3 toSender = sender.position() - body.position();
    // Height is dropped from both vectors so that a sender above or below does not tilt the angle:
    // for a body facing +z, a sender offset by (5, 3, 0) counts as (5, 0, 0) and gives 90.
    toSender.y = 0.0f;
    engine::Vector3 forward = body.forward();
    forward.y = 0.0f;
    return engine::Mathf::RoundToInt(engine::Vector3::SignedAngle(forward, toSender, engine::Vector3::up()));
}

} // namespace

void AIMeleeBody::Awake() {
    MeleeAIControllerBase::Awake();
    SetUpBody();
    onDead.AddListener([this](const engine::Ref<engine::GameObject>&) { ActiveAIRagdoll(); });
}

void AIMeleeBody::OnDestroy() {
    ReleaseBodyLinks();
    MeleeAIControllerBase::OnDestroy();
}

// life

void AIMeleeBody::JoinSide() {
    switch (faction) {
    case FactionType::Zombie:
        gameObject()->SetLayer(FPSLayerController::ZombierMask);
        break;
    case FactionType::VB:
        gameObject()->SetLayer(FPSLayerController::CompanionAIMask);
        break;
    default:
        gameObject()->SetLayer(FPSLayerController::EnemyMask);
        break;
    }
    gameObject()->SetTag(FPSLayerController::GetFirendTag(faction));
}

void AIMeleeBody::ResetHome() {
    const engine::Vector3 position = transform()->position();
    kit::AIControllerBase::startPosition = customStartPoint() ? customStartingPoint->position() : position;
    TurnTo(transform()->forward());
    // The goal is the spot it stands on, even when the start position is a custom point, so a new
    // life does not set off for the last one's goal.
    moveGoal = position;
}

void AIMeleeBody::SetSightAndTargets(const AISingleBaseData& mould) {
    ApplyMould(mould);
    SetMeleeHitTags(FPSLayerController::GetDamageTags(DetectDamageTargets()));
}

// damage

void AIMeleeBody::TriggerDamageRection(const kit::DamageInfo& damage) {
    if (isRolling() || !animator || !animator->enabled() || currentHealth <= 0.0f) {
        return;
    }
    const AIAnimatorHash& hash = AIAnimatorHash::Get();
    // Written before the hitReaction test, so the direction is updated even for a hit that asks
    // for no reaction. Without a sender the parameter keeps its last value.
    if (damage.sender) {
        animatorParams.SetInteger(HitDirectionHash(), HitAngle(*transform(), *damage.sender));
    }
    if (!damage.hitReaction) {
        return;
    }
    // A big hit has its own trigger and angle and returns early, so ReactionID keeps its old
    // value.
    if (damage.isBigHit) {
        animatorParams.SetTrigger(hash.ResetBigHit);
        if (damage.sender) {
            animatorParams.SetFloat(hash.BigHit, Utils::GetHitAnale(*damage.sender, *transform()));
        }
        return;
    }
    animatorParams.SetInteger(ReactionIDHash(), damage.reaction_id);
    animatorParams.SetTrigger(hash.TriggerReaction);
    animatorParams.SetTrigger(hash.ResetState);
}

void AIMeleeBody::SetMeleeHitTags(const std::vector<std::string>& tags) {
    if (const auto& melee = meleeManager()) {
        melee->SetHitTags(tags);
    }
}

// orders

void AIMeleeBody::InitFollowTarget() {
    // The tag is the one JoinSide puts on the root, so the body looks for its own side to follow.
    MeleeAIControllerBase::InitFollowTarget(FPSLayerController::GetFirendTag(faction));
}

} // namespace game
