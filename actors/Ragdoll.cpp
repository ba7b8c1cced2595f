/*
 * Switches a body's limbs between hit boxes that follow the living body and free physical bodies.
 * Awake gathers the parts and their rest pose and puts them in the living state; ActivateRagdoll
 * sets them loose through GoLimp, and ResetRagdoll takes them back for another life. `active`
 * blocks a second activation, while `state` tells whether the limbs are limp now. The physics
 * steps share one filter, Skipped, so what one of them changes the other undoes on the same parts.
 */
#include "actors/Ragdoll.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/navigation/NavigationAgent.h"

namespace game {

void Ragdoll::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

// Skipped parts stay in `parts`, which keeps its indexes in step with `restPose`. The body's own
// object is left out so that its main rigid body is never handled as a limb.
bool Ragdoll::Skipped(const BodyPart& part) const {
    return !part.transform || !part.rigidbody || !part.collider || part.transform == transform() ||
           ignoreTags.Contains(part.transform->gameObject()->tag());
}

void Ragdoll::Awake() {
    animator = GetComponent<engine::Animator>();
    parentRigidbody = GetComponent<engine::Rigidbody>();
    // The head's body is looked up only when a push is wanted; GoLimp gives no push while it is
    // null.
    if (applyFouce && headBone) {
        headRigidbody = headBone->gameObject()->GetComponent<engine::Rigidbody>();
    }
    if (characterHips) {
        hipsParent = characterHips->parent();
        auto limb = [](const engine::Ref<engine::Transform>& t) {
            return BodyPart{t, t->gameObject()->GetComponent<engine::Rigidbody>(),
                            t->gameObject()->GetComponent<engine::Collider>(), t->localPosition(),
                            t->localRotation()};
        };
        // The hips go in first, even without a rigid body or collider, and the loop below passes
        // over them so they are not listed twice.
        parts.push_back(limb(characterHips));
        for (const auto& body :
             characterHips->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
            engine::Ref<engine::Transform> t = body->transform();
            if (t == characterHips || t == transform() || ignoreTags.Contains(t->gameObject()->tag())) {
                continue;
            }
            // Set here as well as in SetAliveState, which skips a limb without a collider; such a
            // limb would otherwise be left to fall while the body lives.
            body->SetIsKinematic(true);
            t->gameObject()->SetTag(gameObject()->tag());
            parts.push_back(limb(t));
        }
        restPose.clear();
        // A copy of its own, because ResetRagdoll rewrites the stored pose in `parts` while this
        // one must stay as it was at creation.
        for (const BodyPart& part : parts) {
            restPose.emplace_back(part.storedPosition, part.storedRotation);
        }
        SetAliveState();
    }
    // Comes last, since going limp works on the parts gathered above.
    if (autoTrigger && !active) {
        ActivateRagdoll();
    }
}

void Ragdoll::SetAliveState() {
    for (const BodyPart& part : parts) {
        if (Skipped(part)) {
            continue;
        }
        part.rigidbody->SetIsKinematic(true);
        if (disableColliders) {
            part.collider->SetEnabled(false);
        } else {
            part.collider->SetEnabled(true);
            part.collider->SetIsTrigger(true);
        }
    }
    IgnoreOwnParts(true);
}

// A living body's hit boxes ride inside its capsule and each other: the physics step need not
// pair them. Limp, they fall as separate bodies and meet each other and the capsule again.
void Ragdoll::IgnoreOwnParts(bool ignore) {
    const std::vector<engine::Ref<engine::Collider>> own = GetComponents<engine::Collider>();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (Skipped(parts[i])) {
            continue;
        }
        engine::Collider& limb = *parts[i].collider;
        for (const engine::Ref<engine::Collider>& capsule : own) {
            engine::Physics::IgnoreCollision(limb, *capsule, ignore);
        }
        // Starting at i + 1 visits each pair once: eleven usable limbs make 55 pairs.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (!Skipped(parts[j])) {
                engine::Physics::IgnoreCollision(limb, *parts[j].collider, ignore);
            }
        }
    }
}

void Ragdoll::ActivateRagdoll() {
    // A second call returns before GoLimp, so a fallen body's head is not pushed again until
    // ResetRagdoll clears the flag.
    if (active) {
        return;
    }
    active = true;
    GoLimp();
}

void Ragdoll::GoLimp() {
    if (state == 0) {
        engine::Vector3 velocity;
        // A body without a rigid body of its own takes its speed from its navigation agent.
        if (parentRigidbody) {
            velocity = parentRigidbody->velocity();
        } else if (auto navigation = GetComponent<kit::NavigationAgent>()) {
            velocity = navigation->velocity();
        }
        // With the default multipliers a velocity of (4, 2, 0) reaches the limbs as (4, 1, 0).
        const engine::Vector3 inherited(velocity.x * horizontalMultiplier, velocity.y * verticalMultiplier,
                                        velocity.z * horizontalMultiplier);
        IgnoreOwnParts(false);
        for (const BodyPart& part : parts) {
            if (Skipped(part)) {
                continue;
            }
            part.rigidbody->SetIsKinematic(false);
            part.rigidbody->SetVelocity(inherited);
            part.collider->SetEnabled(true);
            part.collider->SetIsTrigger(false);
        }
        if (animator) {
            animator->SetEnabled(false);
        }
        state = 1;
    }
    // The push must follow the loop above: a kinematic body does not respond to forces.
    if (applyFouce && headRigidbody) {
        headRigidbody->AddForce(transform()->forward() * engine::Random::Range(fouceMin, fouceMax),
                                engine::ForceMode::Impulse);
    }
}

void Ragdoll::ResetRagdoll() {
    // The rest pose is local to this parent, so the hips must hang from it again before the pose
    // is restored.
    if (characterHips && hipsParent && characterHips->parent() != hipsParent) {
        characterHips->SetParent(hipsParent, false);
    }
    // Cleared before the early return, so a body that never went limp can be activated in its next
    // life too.
    active = false;
    if (state == 0) {
        return;
    }
    SetAliveState();
    // The animator's clips pose no bones: the limbs go back to their pose by hand, animator or not.
    for (std::size_t i = 0; i < parts.size() && i < restPose.size(); ++i) {
        if (!Skipped(parts[i])) {
            // The speed of the fall must not carry over into the next life.
            parts[i].rigidbody->SetVelocity(engine::Vector3::zero());
            parts[i].transform->SetLocalPosition(restPose[i].first);
            parts[i].transform->SetLocalRotation(restPose[i].second);
        }
    }
    if (animator) {
        animator->SetEnabled(true);
    }
    state = 0;
    for (BodyPart& part : parts) {
        if (part.transform) {
            part.storedPosition = part.transform->localPosition();
            part.storedRotation = part.transform->localRotation();
        }
    }
}

// Tags every part that has a transform, including those Skipped passes over for want of a body or
// collider.
void Ragdoll::SetBodypartTag(FactionType faction) {
    const std::string tag(AIFactionTag(faction));
    for (const BodyPart& part : parts) {
        if (part.transform) {
            part.transform->gameObject()->SetTag(tag);
        }
    }
}

} // namespace game
